#ifndef CENGINEDATAPOINT_PARSESTATE_H
#define CENGINEDATAPOINT_PARSESTATE_H

// Parse state of an "eng-data" element of the XML motor format: fills one curve point from the
// element's attributes (or from child elements of the same names). A point whose time or thrust
// does not convert is taken out of its curve again at the element's end.

#include <QList>

#include "ZelXml_ParseState_Base.h"

class CEngineDataPoint;

// Which values the points of one curve carried, gathered while the curve is read; only points
// that stay in the curve count.
struct CurvePointsHeld {
    bool mass = false; // some point carried "m"
    bool cg = false;   // some point carried "cg"
};

class CEngineDataPoint_ParseState : public ZelXml_ParseState_Base
{
public:
    // The point is filled, not owned. curve, when given, is the list that holds the point: a point
    // whose time or thrust does not convert leaves it and is deleted. held, when given, learns
    // whether the point carried a mass and a CG.
    CEngineDataPoint_ParseState(const QString& elementName, CEngineDataPoint* point,
                                ZelXml_ParseManager_Base* manager,
                                QList<CEngineDataPoint*>* curve = nullptr,
                                CurvePointsHeld* held = nullptr);

    bool CanHandleElement(const QString& child) override;
    // Any other child is skipped with its subtree.
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

private:
    CEngineDataPoint* m_pPoint;
    QList<CEngineDataPoint*>* m_pCurve;
    CurvePointsHeld* m_pHeld;
    // Whether the last time or thrust text failed to convert, so that the point holds none.
    bool m_bTimeUnread = false;
    bool m_bThrustUnread = false;
    bool m_bCarriesMass = false;
    bool m_bCarriesCG = false;
};

#endif // CENGINEDATAPOINT_PARSESTATE_H
