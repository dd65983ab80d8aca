#pragma once

// Finds a graph point at a position within a millionth in both coordinates
// without scanning the whole point list: points are kept in square cells of
// ten millionths, so a match lies in the cell of the position or next to it.

#include <QHash>
#include <QPair>
#include <QVector>

#include "GPoint.h"

class GPointIndex
{
public:
    void Clear();
    void Insert(GPoint* p);
    // The points that lie within the tolerance of (x, y), in no particular order.
    QVector<GPoint*> Matches(double x, double y, double tolerance) const;

private:
    using Cell = QPair<qint64, qint64>;
    static qint64 CellOf(double v);

    QHash<Cell, QVector<GPoint*>> m_Cells;
};
