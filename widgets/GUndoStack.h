#ifndef GUNDOSTACK_H
#define GUNDOSTACK_H

// Undo history of a graph paper: a stack of deep copies of its point list,
// without a depth limit. The stack owns the points of its snapshots until a
// pop hands the top snapshot's points over to the caller.

#include <QList>

#include "GPoint.h"

class GUndoStack
{
public:
    GUndoStack();

    GUndoStack(const GUndoStack&) = delete;
    GUndoStack& operator=(const GUndoStack&) = delete;

    // Declared in this order on purpose: GetCount takes the first virtual slot.
    virtual int GetCount();
    virtual ~GUndoStack();

    // Pushes a copy of every point; an empty list pushes nothing.
    void PushPoints(QList<GPoint*>& points);
    // Releases the points of the target list and moves the top snapshot's
    // points into it; nothing happens on an empty stack.
    void PopPoints(QList<GPoint*>& points);
    static void ClearPointList(QList<GPoint*>* points);
    void ClearAll();

protected:
    QList<QList<GPoint*>*> m_Snapshots;
};

#endif // GUNDOSTACK_H
