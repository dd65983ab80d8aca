// Undo on the graph paper: snapshots of the point list taken before each change that the graph
// makes itself, and restoring the last one.

#include "GraphPaper.h"

void GraphPaper::PushUndoList()
{
    QList<GPoint*> points;
    points.reserve(m_Points.size());
    for (const PointRef& p : m_Points)
        points.append(p.get());
    m_UndoStack.PushPoints(points);
}

void GraphPaper::PopUndoList()
{
    if (m_UndoStack.GetCount() == 0)
        return;
    ForgetSelection();
    QList<GPoint*> restored;
    m_UndoStack.PopPoints(restored);
    m_Points.clear();
    for (GPoint* p : restored)
        m_Points.append(PointRef(p));
    PointsChanged();
    RegeneratePolygonLines();
    emit undo();
    SignalChanges(GraphPaperUndone);
}

void GraphPaper::undoLastChange()
{
    PopUndoList();
}
