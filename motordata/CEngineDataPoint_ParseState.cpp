#include "CEngineDataPoint_ParseState.h"

#include "CEngineDataPoint.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

CEngineDataPoint_ParseState::CEngineDataPoint_ParseState(const QString& elementName,
                                                         CEngineDataPoint* point,
                                                         ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pPoint(point)
{
}

bool CEngineDataPoint_ParseState::CanHandleElement(const QString& child)
{
    return m_pPoint && ElementParseOps::CanHandleElement(*m_pPoint, child);
}

ZelXml_ParseState_Base* CEngineDataPoint_ParseState::GetNextState(const QString& child)
{
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngineDataPoint_ParseState::ProcessContent(const QString& name, const QString& text)
{
    if (!m_pPoint)
        return true;
    return ElementParseOps::ProcessContent(*m_pPoint, m_ElementName, "CEngineDataPoint",
                                           m_pParseManager, name, text);
}

bool CEngineDataPoint_ParseState::EndElement(const QString&)
{
    return true;
}
