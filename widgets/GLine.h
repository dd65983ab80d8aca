#ifndef GLINE_H
#define GLINE_H

// A straight line between two points of a graph paper's point list. The line
// does not own its points; it keeps its length, slope and angle as of the
// last RecalculateMetrics.

#include <QColor>

#include "GPoint.h"
#include "mathlib_geometry.h"

class GLine
{
public:
    // RecalculateMetrics flags.
    enum MetricsFlags { Length = 1, Slope = 2, Angle = 4 };

    GLine();
    GLine(GPoint* start, GPoint* end);
    virtual ~GLine();

    virtual double GetLength();
    virtual void GetMidPoint(double& x, double& y);
    virtual double GetSlope();
    virtual void Get(mathlib_DLINE* line);
    virtual void SetShowAsSelected(bool on);
    // Distance from p along the perpendicular; true when its foot lies within
    // the segment's bounding box.
    virtual bool GetNormalDistance(GPoint p, double& d);
    virtual GPoint* GetOtherPoint(GPoint* p);
    virtual bool ContainsPoint(GPoint* p);
    virtual void RecalculateMetrics(int flags);

    GPoint* GetStart() const { return m_pStart; }
    GPoint* GetEnd() const { return m_pEnd; }
    bool IsShownAsSelected() const { return m_bShowAsSelected; }
    // The values as of the last RecalculateMetrics.
    double GetStoredLength() const { return m_Length; }
    double GetStoredSlope() const { return m_Slope; }
    double GetAngle() const { return m_Angle; }
    double GetAngleComplement() const { return m_AngleComplement; }

protected:
    bool m_bShowAsSelected;
    double m_AngleComplement;
    double m_Slope;
    QColor m_Color;
    int m_nPenWidth;
    int m_nPenStyle;
    double m_Angle;
    double m_Length;
    GPoint* m_pStart;
    GPoint* m_pEnd;
};

#endif // GLINE_H
