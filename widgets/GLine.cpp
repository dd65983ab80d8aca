/*
 * Measures a line segment held as two borrowed GPoint pointers. Length, midpoint and slope are
 * computed afresh from the points' world coordinates on each call, while RecalculateMetrics
 * refreshes the cached copies that the header's getters read. Every method first checks for a
 * missing end point, then returns a neutral value or leaves its outputs untouched.
 * GetNormalDistance builds a perpendicular through a helper point and intersects it with the line
 * to find both the distance and whether its foot falls on the segment.
 */
#include "GLine.h"

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.295779;
// Left in d whenever no intersection is found, standing for no usable distance.
constexpr double kNoDistance = 1e24;
// How far the helper point of the perpendicular lies from the point measured from.
constexpr double kPerpendicularOffset = 10.0;

DPOINT worldOf(const GPoint* p)
{
    DPOINT d;
    d.x = p->x;
    d.y = p->y;
    return d;
}

} // namespace

GLine::GLine()
    : m_bShowAsSelected(false), m_AngleComplement(0.0), m_Slope(0.0), m_Color(Qt::black), m_nPenWidth(1),
      m_nPenStyle(1), m_Angle(0.0), m_Length(0.0), m_pStart(nullptr), m_pEnd(nullptr)
{
}

GLine::GLine(GPoint* start, GPoint* end) : GLine()
{
    m_pStart = start;
    m_pEnd = end;
    // -1 has every bit set, so length, slope and angle are all filled in at construction.
    RecalculateMetrics(-1);
}

GLine::~GLine() = default;

double GLine::GetLength()
{
    if (!m_pStart || !m_pEnd)
        return 0.0;
    return LineLength(worldOf(m_pStart), worldOf(m_pEnd));
}

void GLine::GetMidPoint(double& x, double& y)
{
    if (!m_pStart || !m_pEnd)
        return;
    DPOINT m;
    LineMidPoint(worldOf(m_pStart), worldOf(m_pEnd), m);
    x = m.x;
    y = m.y;
}

double GLine::GetSlope()
{
    if (!m_pStart || !m_pEnd)
        return 0.0;
    return LineSlope(worldOf(m_pStart), worldOf(m_pEnd));
}

void GLine::Get(mathlib_DLINE* line)
{
    if (!line || !m_pStart || !m_pEnd)
        return;
    line->start = worldOf(m_pStart);
    line->end = worldOf(m_pEnd);
}

void GLine::SetShowAsSelected(bool on)
{
    m_bShowAsSelected = on;
}

bool GLine::GetNormalDistance(GPoint p, double& d)
{
    d = kNoDistance;
    if (!m_pStart || !m_pEnd)
        return false;
    const DPOINT a = worldOf(m_pStart);
    const DPOINT b = worldOf(m_pEnd);
    const DPOINT from = worldOf(&p);
    // The helper point is offset from p rather than scaled from it, so that a
    // point at x = 0 or y = 0 still gives a perpendicular of non-zero length.
    DPOINT q = from;
    // A horizontal line's perpendicular is vertical and a vertical line's is horizontal. Only
    // other lines use the slope, which keeps a zero or undefined slope out of the division.
    if (a.y == b.y) {
        q.y = from.y + kPerpendicularOffset;
    } else if (a.x == b.x) {
        q.x = from.x + kPerpendicularOffset;
    } else {
        q.x = from.x + kPerpendicularOffset;
        // The perpendicular takes the negative reciprocal of the slope: with a LineSlope of 2 the
        // helper point lies at (from.x + 10, from.y - 5).
        q.y = from.y + (-1.0 / LineSlope(a, b)) * kPerpendicularOffset;
    }
    DPOINT foot;
    if (!LineIntersect(a, b, from, q, foot))
        return false;
    d = LineLength(from, foot);
    return PointOnLine(a, b, foot);
}

GPoint* GLine::GetOtherPoint(GPoint* p)
{
    if (!p)
        return nullptr;
    if (p == m_pStart)
        return m_pEnd;
    if (p == m_pEnd)
        return m_pStart;
    return nullptr;
}

bool GLine::ContainsPoint(GPoint* p)
{
    return p && (p == m_pStart || p == m_pEnd);
}

void GLine::RecalculateMetrics(int flags)
{
    if (!m_pStart || !m_pEnd)
        return;
    if (flags & Length)
        m_Length = LineLength(worldOf(m_pStart), worldOf(m_pEnd));
    if (flags & Slope)
        m_Slope = LineSlope(worldOf(m_pStart), worldOf(m_pEnd));
    // The angle needs Length in the same call because it divides by the freshly stored length; a
    // zero length gives angle 0. For example, with a rise of 4 and a stored length of 5, asin(0.8)
    // is about 0.927 radians, so the angle is about 53.13 degrees and its complement about 36.87.
    // asin keeps the angle between -90 and 90.
    if ((flags & Length) && (flags & Angle)) {
        if (m_Length == 0.0) {
            m_Angle = 0.0;
        } else {
            m_Angle = std::asin((m_pEnd->y - m_pStart->y) / m_Length) * kDegreesPerRadian;
            m_AngleComplement = 90.0 - m_Angle;
        }
    }
}
