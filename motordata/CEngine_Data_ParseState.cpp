/*
 * Collects a motor curve's points. Each "eng-data" child becomes a new point, which is appended to
 * the list the motor owns and handed, together with the list and the held flags, to a point state
 * that fills it. This state handles no child content itself and passes its own attributes and text
 * to the skip account.
 */
#include "CEngine_Data_ParseState.h"

#include "CEngineDataPoint.h"
#include "CEngineDataPoint_ParseState.h"
#include "CEngineDatabase_ParseManager.h"
#include "ElementParseOps.h"

CEngine_Data_ParseState::CEngine_Data_ParseState(const QString& elementName,
                                                 QList<CEngineDataPoint*>* points,
                                                 ZelXml_ParseManager_Base* manager,
                                                 CurvePointsHeld* held)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pPoints(points)
    , m_pHeld(held)
    , m_pReader(CEngineDatabase_ParseManager::Of(manager))
{
}

bool CEngine_Data_ParseState::CanHandleElement(const QString&)
{
    return false;
}

ZelXml_ParseState_Base* CEngine_Data_ParseState::GetNextState(const QString& child)
{
    // Any other child, or a missing list, returns a null state, which ends the parse.
    if (!m_pPoints || child != QLatin1String(CEngineDataPoint::m_CEngineDataPoint_ElementName))
        return nullptr;
    // The point joins the curve before its values arrive, so that a parse stopped inside it
    // leaves nothing unowned.
    auto* point = new CEngineDataPoint;
    m_pPoints->append(point);
    return new CEngineDataPoint_ParseState(child, point, m_pParseManager, m_pPoints, m_pHeld);
}

bool CEngine_Data_ParseState::ProcessContent(const QString& name, const QString& text)
{
    ElementParseOps::SkipListContent(m_pReader, m_ElementName, name, text);
    return true;
}

bool CEngine_Data_ParseState::EndElement(const QString&)
{
    return true;
}
