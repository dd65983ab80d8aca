#ifndef GPOINTINDEX_H
#define GPOINTINDEX_H

// Finds the graph points at a position within a small tolerance in both
// coordinates without scanning the whole point list: points are kept in
// square cells of a ten-thousandth, so a match lies in one of the few cells
// that the tolerance around the position touches.
//
// The points are not the index's own: whoever holds one may move it. A
// match is therefore always checked against the point's position now, and
// the index remembers where it filed each point, so that one pass tells
// whether any point has moved since (and the index must be built again).

#include <QHash>
#include <QPair>
#include <QVarLengthArray>
#include <QVector>

#include "GPoint.h"

class GPointIndex
{
public:
    void Clear();
    void Reserve(int points);
    void Insert(GPoint* p);
    // Appends to found the points within the tolerance of (x, y), in no
    // particular order. False when the position lies too far out for the
    // cells to answer (then the caller has to scan). A point that moved
    // away from (x, y) is not found there; one that moved to it from
    // elsewhere is not found either until the index is built again.
    bool Matches(double x, double y, double tolerance, QVector<GPoint*>& found) const;
    // Whether any point filed since the last Clear is no longer where it was filed.
    bool AnyMoved() const;

private:
    using Cell = QPair<qint64, qint64>;
    static qint64 CellOf(double v);

    struct Filed
    {
        const GPoint* point;
        double x;
        double y;
    };

    QHash<Cell, QVarLengthArray<GPoint*, 1>> m_Cells;
    QVector<Filed> m_Filed;
};

#endif // GPOINTINDEX_H
