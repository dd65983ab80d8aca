/*
 * Keeps undo snapshots as heap lists of heap copies of points. A push deep-copies the caller's
 * list, a pop frees the caller's points and hands over the top snapshot's pointers, and clearing
 * frees every snapshot together with its points.
 */
#include "GUndoStack.h"

GUndoStack::GUndoStack() = default;

GUndoStack::~GUndoStack()
{
    ClearAll();
}

int GUndoStack::GetCount()
{
    return m_Snapshots.size();
}

void GUndoStack::PushPoints(QList<GPoint*>& points)
{
    if (points.isEmpty())
        return;
    auto* snapshot = new QList<GPoint*>;
    snapshot->reserve(points.size());
    for (GPoint* p : points)
        snapshot->append(new GPoint(*p));
    m_Snapshots.append(snapshot);
}

void GUndoStack::PopPoints(QList<GPoint*>& points)
{
    if (m_Snapshots.isEmpty())
        return;
    ClearPointList(&points);
    QList<GPoint*>* snapshot = m_Snapshots.takeLast();
    // The popped points now belong to the caller; only the emptied snapshot list is deleted.
    points = *snapshot;
    delete snapshot;
}

void GUndoStack::ClearPointList(QList<GPoint*>* points)
{
    if (!points)
        return;
    qDeleteAll(*points);
    points->clear();
}

void GUndoStack::ClearAll()
{
    for (QList<GPoint*>* snapshot : m_Snapshots) {
        ClearPointList(snapshot);
        delete snapshot;
    }
    m_Snapshots.clear();
}
