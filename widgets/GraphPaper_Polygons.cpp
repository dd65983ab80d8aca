// Closed polygons on the graph paper: the polygon settings, the lines rebuilt through the point
// list (closed when asked), the lines attached to a point, and rounding a corner into an arc.

#include "GraphPaper.h"
#include "GraphPaper_p.h"

#include "mathlib_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A chamfer needs a corner: the sine of half its angle must be clear of 0 and 1.
constexpr double kCornerTolerance = 1e-9;

DPOINT dpoint(double x, double y)
{
    DPOINT d;
    d.x = x;
    d.y = y;
    return d;
}

DPOINT dpoint(const GPoint& p)
{
    return dpoint(p.x, p.y);
}

} // namespace

using GraphPaperPrivate::kTwoPi;

void GraphPaper::SetClosedPolygonMode(bool on)
{
    m_bClosedPolygonMode = on;
}

bool GraphPaper::GetClosedPolygonMode()
{
    return m_bClosedPolygonMode;
}

void GraphPaper::SetAutoClosePolygons(bool on)
{
    m_bAutoClosePolygons = on;
}

void GraphPaper::RegeneratePolygonLines()
{
    m_Lines.clear();
    // The selected line was one of the released lines.
    m_pSelectedLine.reset();
    for (int i = 0; i + 1 < m_Points.size(); ++i)
        m_Lines.append(std::make_shared<GLine>(m_Points.at(i).get(), m_Points.at(i + 1).get()));
    if (m_bAutoClosePolygons && !m_Points.isEmpty())
        m_Lines.append(std::make_shared<GLine>(m_Points.last().get(), m_Points.first().get()));
}

bool GraphPaper::FindAttachedLines(GPoint* p, GLine** first, GLine** second)
{
    int found = 0;
    for (const LineRef& line : m_Lines) {
        if (!line->ContainsPoint(p))
            continue;
        if (found == 0 && first)
            *first = line.get();
        else if (found == 1 && second)
            *second = line.get();
        if (++found == 2)
            break;
    }
    return found >= 2;
}

bool GraphPaper::ChamferAtPoint(double radius, double segments)
{
    if (segments <= 1.0 || !m_pSelectedPoint || m_pSelectedPoint->IsLockedX() || m_pSelectedPoint->IsLockedY())
        return false;
    // A radius or count that is no finite number would put NaN points into the
    // outline, and a count beyond the int range cannot be counted out.
    if (!std::isfinite(radius) || !std::isfinite(segments) || segments > double(std::numeric_limits<int>::max()))
        return false;
    GLine* firstLine = nullptr;
    GLine* secondLine = nullptr;
    if (!FindAttachedLines(m_pSelectedPoint.get(), &firstLine, &secondLine))
        return false;
    const PointRef corner = m_pSelectedPoint;
    const DPOINT p = dpoint(*corner);
    DPOINT a = dpoint(*firstLine->GetOtherPoint(corner.get()));
    const DPOINT b = dpoint(*secondLine->GetOtherPoint(corner.get()));
    const double pb = LineLength(p, b);
    if (LineLength(p, a) == 0.0 || pb == 0.0)
        return false;
    ExtendLine(p, a, pb);
    DPOINT m;
    LineMidPoint(a, b, m);
    const double pa = LineLength(p, a);
    const double am = LineLength(a, m);
    const double pm = LineLength(p, m);
    const double sinBeta = am / pa;
    // A straight corner has no arc centre and a folded one no tangent points.
    if (!(sinBeta > kCornerTolerance) || !(sinBeta < 1.0 - kCornerTolerance) || !(pm > 0.0))
        return false;

    PushUndoList();
    const double beta = std::asin(std::min(1.0, sinBeta));
    const double g = radius / std::sin(beta);
    const DPOINT c = dpoint(p.x + (m.x - p.x) / pm * g, p.y + (m.y - p.y) / pm * g);
    const double tangent = g * std::cos(beta);
    const DPOINT t1 = dpoint(p.x + (a.x - p.x) / pa * tangent, p.y + (a.y - p.y) / pa * tangent);
    const DPOINT t2 = dpoint(p.x + (b.x - p.x) / pb * tangent, p.y + (b.y - p.y) / pb * tangent);
    double r = 0.0;
    double theta1 = 0.0;
    double theta2 = 0.0;
    RtoP(t1.x - c.x, t1.y - c.y, r, theta1, true);
    RtoP(t2.x - c.x, t2.y - c.y, r, theta2, true);

    // The shorter way round from theta1 to theta2, in steps of equal angle.
    double sweep = theta2 - theta1;
    if (sweep > kTwoPi / 2.0)
        sweep -= kTwoPi;
    else if (sweep < -kTwoPi / 2.0)
        sweep += kTwoPi;
    const int count = static_cast<int>(segments);
    const double step = sweep / segments;

    int at = IndexOfPoint(corner.get());
    m_Points.insert(at++, std::make_shared<GPoint>(t1.x, t1.y));
    // The points strictly between the tangent points: one per whole step that
    // stays at least one step short of theta2, counted rather than compared,
    // so that rounding of the step cannot add or drop the last one.
    for (int i = 1; i < count && i * std::fabs(step) <= std::fabs(sweep) - std::fabs(step) + 1e-12; ++i) {
        const double theta = theta1 + i * step;
        m_Points.insert(at++, std::make_shared<GPoint>(c.x + radius * std::cos(theta), c.y + radius * std::sin(theta)));
    }
    m_Points.insert(at++, std::make_shared<GPoint>(t2.x, t2.y));
    m_Points.removeAt(at);
    PointsChanged();
    ForgetSelection();
    RegeneratePolygonLines();
    CalculateWorldMetrics();
    SignalChanges(GraphPaperChamferDone);
    SignalChanges(GraphPaperPointMoved);
    emit chamferDone();
    return true;
}
