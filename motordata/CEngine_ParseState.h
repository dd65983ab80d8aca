#ifndef CENGINE_PARSESTATE_H
#define CENGINE_PARSESTATE_H

// Parse state of an "engine" element of the XML motor format: fills one motor from the element's
// attributes and from its "comments" child, and hands the "data" child to a curve state. At the
// element's end, the derived values that the element did not hold are derived from the curve, and
// so are the mass and CG curves whose automatic switch is on when no point held masses or CGs.

#include "CEngineDataPoint_ParseState.h"
#include "ZelXml_ParseState_Base.h"

class CEngine;

class CEngine_ParseState : public ZelXml_ParseState_Base
{
public:
    // The motor is filled, not owned.
    CEngine_ParseState(const QString& elementName, CEngine* engine, ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& child) override;
    // "data" gets a curve state; any other child is skipped with its subtree.
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

private:
    CEngine* m_pEngine;
    // The motor's derived-value elements (avgThrust, peakThrust, Itot, burn-time, massFrac,
    // Isp) that the file held, one bit each, in that order.
    quint32 m_HeldDerivedValues = 0;
    // Whether the points read carried masses and CGs.
    CurvePointsHeld m_CurveHeld;
};

#endif // CENGINE_PARSESTATE_H
