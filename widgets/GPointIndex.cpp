#include "GPointIndex.h"

#include "mathlib_numeric.h"

#include <cmath>

namespace {

constexpr double kCellSize = 1e-5;
// Far beyond any real coordinate; keeps the neighbouring cells representable.
constexpr double kCellLimit = 4.0e18;

} // namespace

void GPointIndex::Clear()
{
    m_Cells.clear();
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
}

QVector<GPoint*> GPointIndex::Matches(double x, double y, double tolerance) const
{
    QVector<GPoint*> found;
    const qint64 cx = CellOf(x);
    const qint64 cy = CellOf(y);
    for (qint64 i = cx - 1; i <= cx + 1; ++i) {
        for (qint64 j = cy - 1; j <= cy + 1; ++j) {
            const auto cell = m_Cells.constFind(Cell(i, j));
            if (cell == m_Cells.constEnd())
                continue;
            for (GPoint* p : *cell) {
                if (DoubleEquals(p->x, x, tolerance) && DoubleEquals(p->y, y, tolerance))
                    found.append(p);
            }
        }
    }
    return found;
}
