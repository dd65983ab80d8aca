#ifndef GPOINTINDEX_H
#define GPOINTINDEX_H

// Finds the graph points at a position within a small tolerance in both
// coordinates without scanning the whole point list: points are kept in
// square cells of a ten-thousandth, so a match lies in one of the few cells
// that the tolerance around the position touches.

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
    // cells to answer (then the caller has to scan).
    bool Matches(double x, double y, double tolerance, QVector<GPoint*>& found) const;

private:
    using Cell = QPair<qint64, qint64>;
    static qint64 CellOf(double v);

    QHash<Cell, QVarLengthArray<GPoint*, 1>> m_Cells;
};

#endif // GPOINTINDEX_H
