#include "GPointIndex.h"

#include "mathlib_numeric.h"

#include <cmath>

namespace {

constexpr double kCellSize = 1e-4;
// Far beyond any real coordinate; keeps the neighbouring cells representable.
constexpr double kCellLimit = 4.0e18;
// More cells than this on one axis: the position is too large for the cells.
constexpr qint64 kMaxCellsPerAxis = 4;

// How far around a position to look: twice the tolerance, plus the rounding
// of the position itself, which grows with its size.
double searchMargin(double v, double tolerance)
{
    return 2.0 * tolerance + std::fabs(v) * 1e-15;
}

// Bit for bit where it was: a NaN coordinate that stays NaN has not moved.
bool samePlace(double now, double filed)
{
    return now == filed || (std::isnan(now) && std::isnan(filed));
}

} // namespace

void GPointIndex::Clear()
{
    m_Cells.clear();
    m_Filed.clear();
}

void GPointIndex::Reserve(int points)
{
    m_Cells.reserve(points);
    m_Filed.reserve(points);
}

qint64 GPointIndex::CellOf(double v)
{
    double c = std::floor(v / kCellSize);
    // NaN fails both comparisons and lands in the lowest cell; it never matches anyway.
    if (!(c > -kCellLimit))
        c = -kCellLimit;
    if (c > kCellLimit)
        c = kCellLimit;
    return static_cast<qint64>(c);
}

void GPointIndex::Insert(GPoint* p)
{
    m_Cells[Cell(CellOf(p->x), CellOf(p->y))].append(p);
    m_Filed.append({p, p->x, p->y});
}

bool GPointIndex::AnyMoved() const
{
    for (const Filed& f : m_Filed) {
        if (!samePlace(f.point->x, f.x) || !samePlace(f.point->y, f.y))
            return true;
    }
    return false;
}

bool GPointIndex::Matches(double x, double y, double tolerance, QVector<GPoint*>& found) const
{
    const double mx = searchMargin(x, tolerance);
    const double my = searchMargin(y, tolerance);
    const qint64 x0 = CellOf(x - mx);
    const qint64 x1 = CellOf(x + mx);
    const qint64 y0 = CellOf(y - my);
    const qint64 y1 = CellOf(y + my);
    if (x1 - x0 >= kMaxCellsPerAxis || y1 - y0 >= kMaxCellsPerAxis || x1 < x0 || y1 < y0)
        return false;
    for (qint64 i = x0; i <= x1; ++i) {
        for (qint64 j = y0; j <= y1; ++j) {
            const auto cell = m_Cells.constFind(Cell(i, j));
            if (cell == m_Cells.constEnd())
                continue;
            for (GPoint* p : *cell) {
                if (DoubleEquals(p->x, x, tolerance) && DoubleEquals(p->y, y, tolerance))
                    found.append(p);
            }
        }
    }
    return true;
}
