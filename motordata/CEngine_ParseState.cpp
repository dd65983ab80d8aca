#include "CEngine_ParseState.h"

#include "CEngine.h"
#include "CEngine_Data_ParseState.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

CEngine_ParseState::CEngine_ParseState(const QString& elementName, CEngine* engine,
                                       ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pEngine(engine)
{
}

bool CEngine_ParseState::CanHandleElement(const QString& child)
{
    return m_pEngine && ElementParseOps::CanHandleElement(*m_pEngine, child);
}

ZelXml_ParseState_Base* CEngine_ParseState::GetNextState(const QString& child)
{
    if (m_pEngine && child == QLatin1String(CEngine::m_CEngine_ElementNames[30]))
        return new CEngine_Data_ParseState(child, &m_pEngine->GetData(), m_pParseManager);
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngine_ParseState::ProcessContent(const QString& name, const QString& text)
{
    if (!m_pEngine)
        return true;
    return ElementParseOps::ProcessContent(*m_pEngine, m_ElementName, "CEngine", m_pParseManager,
                                           name, text);
}

bool CEngine_ParseState::EndElement(const QString&)
{
    return true;
}
