/*
 * Fills one curve point from the element's contents through ElementParseOps and notes, per value
 * name, whether time or thrust failed to convert and whether a mass or a CG was given. At the
 * element's end, a point lacking time or thrust is taken out of its curve and deleted. A point
 * that stays has its mass and CG flags ORed into the shared CurvePointsHeld. With a null point
 * every call does nothing and reports success.
 */
#include "CEngineDataPoint_ParseState.h"

#include "CEngineDataPoint.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

CEngineDataPoint_ParseState::CEngineDataPoint_ParseState(const QString& elementName,
                                                         CEngineDataPoint* point,
                                                         ZelXml_ParseManager_Base* manager,
                                                         QList<CEngineDataPoint*>* curve,
                                                         CurvePointsHeld* held)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pPoint(point)
    , m_pCurve(curve)
    , m_pHeld(held)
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
    // taken starts true, so the value counts as read unless the call sets it false.
    bool taken = true;
    const bool known = ElementParseOps::ProcessContent<CEngineDataPoint>(
        *m_pPoint, m_ElementName, "CEngineDataPoint", m_pParseManager, name, text, nullptr, &taken);
    // Entries 0 and 1 set their flag from the latest text, so a later good value for the same name
    // clears an earlier failure; entries 2 and 3 only mark that the name appeared, converted or
    // not.
    if (name == QLatin1String(CEngineDataPoint::m_CEngineDataPoint_ElementNames[0]))
        m_bTimeUnread = !taken;
    else if (name == QLatin1String(CEngineDataPoint::m_CEngineDataPoint_ElementNames[1]))
        m_bThrustUnread = !taken;
    else if (name == QLatin1String(CEngineDataPoint::m_CEngineDataPoint_ElementNames[2]))
        m_bCarriesMass = true;
    else if (name == QLatin1String(CEngineDataPoint::m_CEngineDataPoint_ElementNames[3]))
        m_bCarriesCG = true;
    return known;
}

bool CEngineDataPoint_ParseState::EndElement(const QString&)
{
    if (!m_pPoint)
        return true;
    // Without a curve there is no list to leave, so the point stays even when time or thrust is
    // unread.
    if ((m_bTimeUnread || m_bThrustUnread) && m_pCurve) {
        // The value is told as not read; a point at 0 s or 0 N in its place would bend the curve
        // (back in time, or down to 0 N in the middle of the burn).
        m_pCurve->removeOne(m_pPoint);
        delete m_pPoint;
        // The point is deleted here, so the caller's pointer to it dangles; nulling it makes any
        // later call a no-op.
        m_pPoint = nullptr;
        return true;
    }
    // Only kept points get here. If points 1 and 2 carry no mass and point 3 does, held->mass
    // turns true and stays true.
    if (m_pHeld) {
        m_pHeld->mass = m_pHeld->mass || m_bCarriesMass;
        m_pHeld->cg = m_pHeld->cg || m_bCarriesCG;
    }
    return true;
}
