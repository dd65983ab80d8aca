// Editing on the graph paper: the edit settings and notifications, the point under the cursor
// and the selection, dragging a point, the mouse and key events with their single-click and
// automatic zoom-out timers, selecting and editing lines, and deleting points.

#include "GraphPaper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QtDebug>

#include <cmath>
#include <cstdio>

namespace {

// While the lock holds, further drags past the edge do not zoom out again, so zooming out runs at
// most once per 100 ms.
constexpr int kAutoZoomOutLockMs = 100;
// Delay before a press on empty paper reports a plain left click, leaving room for a double click
// to cancel it.
constexpr int kSingleClickMs = 200;
// Starting distance for the nearest-line search; a line is picked only when its distance is below
// this.
constexpr double kNoLine = 1e12;
constexpr double kRadiansPerDegree = 0.017453293;
constexpr double kHalfPi = 1.5707963267949;

// Event positions are fractional, and rounding keeps the press and release comparison and the pick
// test on whole pixels.
QPoint roundedPosition(const QPointF& pos)
{
    return QPoint(qRound(pos.x()), qRound(pos.y()));
}

} // namespace

// ---------------------------------------------------------------------------
// Settings of the editing behaviour

void GraphPaper::SetEditMode(int mode)
{
    m_nEditMode = mode;
}

int GraphPaper::GetEditMode()
{
    return m_nEditMode;
}

void GraphPaper::SetAutoMovePoint(bool on)
{
    m_bAutoMove = on;
}

void GraphPaper::SetAutoDeletePoints(bool on)
{
    m_bAutoDelete = on;
}

bool GraphPaper::GetAutoDeletePoints()
{
    return m_bAutoDelete;
}

void GraphPaper::SetShowEndPoints(bool on)
{
    m_bShowEndPoints = on;
}

bool GraphPaper::GetShowEndPoints()
{
    return m_bShowEndPoints;
}

void GraphPaper::SetRestoreLastSelectedPoint(bool on)
{
    m_bRestoreLastSelectedPoint = on;
}

void GraphPaper::SetRestoreLastSelectedPoint(double x, double y)
{
    // The flag and the coordinates are set together, so the point to restore is stored with the
    // request to restore it.
    m_bRestoreLastSelectedPoint = true;
    m_RestorePoint.Set(x, y, false);
}

void GraphPaper::SignalChanges(unsigned code)
{
    emit graphPaperChanged(static_cast<int>(code));
}

// ---------------------------------------------------------------------------
// Cursor and selection

bool GraphPaper::InsideDrawingArea(QPoint pos) const
{
    return GetDrawingArea().contains(pos);
}

bool GraphPaper::CursorOverPoint(QPoint pos)
{
    // The hover state is cleared first, so a move that hits no point leaves no earlier point
    // marked as hovered.
    m_bOverPoint = false;
    m_pCursorOverPoint.reset();
    m_nCursorPointIndex = -1;
    // The first point in list order whose pick box holds the position wins, so when points overlap
    // the one listed earlier is picked.
    for (int i = 0; i < m_Points.size(); ++i) {
        const PointRef& p = m_Points.at(i);
        if (p->PtInRect(pos)) {
            m_bOverPoint = true;
            m_pCursorOverPoint = p;
            // The grab position is stored on the point, and UpdateMovedPoint later uses it to keep
            // the offset between the cursor and the point.
            p->SetGrab(pos);
            m_nCursorPointIndex = i;
            break;
        }
    }
    return m_bOverPoint;
}

void GraphPaper::SelectPoint(int index)
{
    // An index out of range is ignored and leaves the selection and the picture as they are.
    if (index < 0 || index >= m_Points.size())
        return;
    m_pSelectedPoint = m_Points.at(index);
    m_SelectedPointCopy = *m_pSelectedPoint;
    m_nSelectedPointIndex = index;
    m_pSelectedLine.reset();
    RefreshGraph(true);
}

void GraphPaper::ForgetSelection()
{
    // No redraw follows, so the picture shows the old selection until the next refresh.
    m_pSelectedPoint.reset();
    m_pSelectedLine.reset();
    m_nSelectedPointIndex = -1;
}

bool GraphPaper::UpdateSelectedPoint(double x, double y, bool set)
{
    if (!m_pSelectedPoint)
        return false;
    // Without set, the point's value stays, but the moved notice and the repaint still go out.
    if (set) {
        m_pSelectedPoint->Set(x, y, false);
        PointsChanged();
    }
    SignalChanges(GraphPaperPointMoved);
    RefreshGraph(false);
    return false;
}

// ---------------------------------------------------------------------------
// Dragging

void GraphPaper::PointDragBegin()
{
    // The other end of each line through the pressed point is kept for the drag, so the lines can
    // follow the cursor while it moves.
    m_DragReference = m_CursorPoint.GetScreen();
    m_DragNeighbours.clear();
    for (const LineRef& line : m_Lines) {
        if (line->ContainsPoint(m_pCursorOverPoint.get())) {
            if (PointRef other = RefOfPoint(line->GetOtherPoint(m_pCursorOverPoint.get())))
                m_DragNeighbours.append(other);
        }
    }
    // Grabbing the mouse keeps move and release events coming to this widget when the cursor
    // leaves it during the drag.
    grabMouse();
    m_bDragging = true;
}

void GraphPaper::PointDragMove()
{
    // Each drag step redraws the whole paper first, so the lines drawn on the last step are wiped.
    m_bMetricsCurrent = false;
    if (!m_Picture.isNull())
        m_Picture.fill(m_Style.rgbBackground);
    Draw();
    // Draw has released its painter by now, so a separate painter can open on the picture to draw
    // the dragged lines from each neighbour to the cursor.
    if (!m_Picture.isNull() && !m_Picture.size().isEmpty()) {
        QPainter painter(&m_Picture);
        painter.setClipRect(m_Picture.rect());
        painter.setPen(QPen(m_Style.rgbSelectedLine, 1, Qt::SolidLine));
        for (const PointRef& neighbour : m_DragNeighbours)
            painter.drawLine(neighbour->GetScreen(), m_CursorPoint.GetScreen());
    }
    update();
    m_DragReference = m_CursorPoint.GetScreen();
}

void GraphPaper::PointDragEnd()
{
    // The grab must end here or the widget keeps taking every mouse event in the application.
    releaseMouse();
    m_bDragging = false;
    m_DragNeighbours.clear();
}

bool GraphPaper::UpdateMovedPoint(GPoint& p)
{
    // An undo entry is stored before the move is applied, so the move can be undone.
    PushUndoList();
    if (!m_pCursorOverPoint)
        return false;
    GPoint& target = *m_pCursorOverPoint;
    // The offset keeps the point where it was relative to the cursor. A point at 100,100 grabbed
    // at 103,98 gives an offset of -3,2, so a release at 153,148 places it at 150,150.
    const QPoint offset = target.GetScreenAtGrab() - target.GetGrabPosition();
    p.SetScreen(p.ScreenX() + offset.x(), p.ScreenY() + offset.y());
    ScreenToView(p, true);
    target.Set(p.x, p.y, false);
    PointsChanged();
    // A point locked in both axes reports no move; one locked in a single axis still reports true.
    return !(target.IsLockedX() && target.IsLockedY());
}

// ---------------------------------------------------------------------------
// Mouse and keyboard

void GraphPaper::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // m_CursorPoint is not updated on a press, so the world position reported for a click on empty
    // paper is the one the last move, release or wheel event stored.
    const QPoint pos = roundedPosition(event->localPos());
    m_PressPosition = pos;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        // A left press arms panning even outside the drawing area; the next move starts the pan
        // unless a point drag has begun.
        m_bPanArmed = true;
        if (!InsideDrawingArea(pos))
            return;
        // In delete mode a press on empty paper does nothing.
        if (CursorOverPoint(pos))
            PressOnPoint(modifiers);
        else if (m_nEditMode != GraphPaperDeleteMode)
            PressOnEmptyPaper(modifiers);
    } else if (event->button() == Qt::RightButton && InsideDrawingArea(pos)) {
        // Control is tested before Shift, so a right click with both held is reported as a Control
        // right click.
        if (modifiers & Qt::ControlModifier)
            SignalChanges(GraphPaperControlRightClick);
        else if (modifiers & Qt::ShiftModifier)
            SignalChanges(GraphPaperShiftRightClick);
        else
            SignalChanges(GraphPaperRightClick);
    }
}

void GraphPaper::PressOnPoint(Qt::KeyboardModifiers modifiers)
{
    switch (m_nEditMode) {
    case GraphPaperDeleteMode:
        if (m_bAutoDelete) {
            // A refused deletion, of a point locked in either axis or no longer in the list, sends
            // only the general change notice.
            if (!DeletePoint(m_pCursorOverPoint.get())) {
                SignalChanges(GraphPaperChanged);
                return;
            }
            // The index stays as the deleted point's until the notifications are out.
            m_pCursorOverPoint.reset();
            m_bOverPoint = false;
            RefreshGraph(true);
            emit pointDeleted();
        } else {
            // Without automatic deletion only the request goes out with the point's index, and the
            // owner decides whether to delete.
            emit pointDeleteRequest(m_nCursorPointIndex);
        }
        SignalChanges(GraphPaperPointDeleted);
        SignalChanges(GraphPaperChanged);
        break;
    case GraphPaperAddMode:
        // Any of Shift, Control or Alt selects the point without starting a drag, so it can be
        // picked without risk of moving it.
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            PointDragBegin();
        SelectPressedPoint();
        break;
    default:
        break;
    }
}

// The pressed point becomes the selected point and is drawn so at once; the
// drawing reports it (notification 9 and pointSelected). A press that is not
// followed by a move reports no move, so a click never shifts the point.
void GraphPaper::SelectPressedPoint()
{
    m_pSelectedPoint = m_pCursorOverPoint;
    m_SelectedPointCopy = m_CursorPoint;
    m_nSelectedPointIndex = m_nCursorPointIndex;
    m_pSelectedLine.reset();
    RefreshGraph(true);
}

void GraphPaper::PressOnEmptyPaper(Qt::KeyboardModifiers modifiers)
{
    // Control wins over Shift, and both are tested before the line-select mode, so a modified
    // click is never taken as a line pick.
    if (modifiers & Qt::ControlModifier) {
        emit leftClick(Qt::ControlModifier, m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperControlClick);
    } else if (modifiers & Qt::ShiftModifier) {
        emit leftClick(Qt::ShiftModifier, m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperShiftClick);
    } else if (m_nEditMode == GraphPaperSelectLineMode) {
        if (LineSelected()) {
            // A full redraw, so that the line is seen selected.
            RefreshGraph(true);
            SignalChanges(GraphPaperLineSelected);
        } else {
            SignalChanges(GraphPaperChanged);
        }
    } else {
        // The count of waiting clicks lets a double click know that a single-click wait is pending
        // and should stay silent.
        ++m_nPendingSingleClicks;
        QTimer::singleShot(kSingleClickMs, this, [this] { SingleClickTimeout(); });
        SignalChanges(GraphPaperChanged);
    }
}

void GraphPaper::SingleClickTimeout()
{
    if (m_nPendingSingleClicks > 0)
        --m_nPendingSingleClicks;
    // A double click during the wait cleared the flag, so this timeout only sets it back and
    // reports nothing. One press then a double click gives one pending wait that ends in silence.
    if (m_bSingleClick)
        emit leftClick(0, m_CursorPoint.x, m_CursorPoint.y);
    else
        m_bSingleClick = true;
}

void GraphPaper::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The first press of a double click started a single-click wait on empty
    // paper: it ends without a click of its own.
    if (m_nPendingSingleClicks > 0)
        m_bSingleClick = false;
    SignalChanges(GraphPaperDoubleClick);
}

void GraphPaper::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = roundedPosition(event->localPos());
    if (event->button() == Qt::LeftButton) {
        m_bPanArmed = false;
        m_bPanning = false;
        unsetCursor();
    }
    // A move is reported only when a drag was under way and the release lies inside the area, at
    // another spot than the press.
    bool moved = false;
    if (m_bDragging) {
        const bool inside = InsideDrawingArea(pos);
        // Released where it was pressed: the point did not move.
        moved = inside && pos != m_PressPosition;
        if (!inside) {
            RefreshGraph(false);
        } else if (moved && m_bAutoMove) {
            UpdateMovedPoint(m_CursorPoint);
            RefreshGraph(true);
        }
        PointDragEnd();
    }
    // The cursor position is refreshed after the drag is handled, so UpdateMovedPoint worked with
    // the position from the last move event.
    m_CursorPoint.SetScreen(pos.x(), pos.y());
    ScreenToView(m_CursorPoint, true);
    // pointMoved and the moved notice go out even when automatic moving is off and the point kept
    // its place, so the owner can move it.
    if (moved) {
        emit pointMoved(m_nCursorPointIndex);
        SignalChanges(GraphPaperPointMoved);
    }
}

void GraphPaper::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = roundedPosition(event->localPos());
    // The first move after a left press outside a drag starts panning and keeps the view and world
    // position of that moment.
    if (m_bPanArmed && !m_bPanning && !m_bDragging) {
        m_bPanning = true;
        m_PanStart = pos;
        m_PanOriginX = m_ViewX;
        m_PanOriginY = m_ViewY;
        m_PanStartWorld.SetScreen(pos.x(), pos.y());
        ScreenToView(m_PanStartWorld, true);
    }
    if (m_bPanning) {
        GPoint now;
        now.SetScreen(pos.x(), pos.y());
        ScreenToView(now, true);
        // The view shifts by half the world distance between the pan start and the cursor now, so
        // the paper follows the mouse at half speed.
        m_ViewX = m_PanOriginX + (m_PanStartWorld.x - now.x) * 0.5;
        m_ViewY = m_PanOriginY + (m_PanStartWorld.y - now.y) * 0.5;
        RefreshGraph(true);
        std::fputs("drag engaged\n", stdout);
    }
    // Cursor reports and the cursor shapes for points apply only inside the drawing area.
    if (InsideDrawingArea(pos)) {
        m_CursorPoint.SetScreen(pos.x(), pos.y());
        ScreenToView(m_CursorPoint, true);
        qDebug().nospace() << "map " << m_CursorPoint.ScreenX() << "|" << m_CursorPoint.x;
        if (m_bDragging) {
            setCursor(Qt::SizeAllCursor);
            PointDragMove();
        } else if (CursorOverPoint(pos)) {
            const bool pointMode = m_nEditMode == GraphPaperAddMode || m_nEditMode == GraphPaperDeleteMode;
            setCursor(pointMode ? Qt::PointingHandCursor : Qt::CrossCursor);
        } else {
            setCursor(m_bPanning ? Qt::ClosedHandCursor : Qt::CrossCursor);
        }
        emit cursorMoved(m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperCursorMoved);
    } else if (m_bDragging) {
        setCursor(Qt::ForbiddenCursor);
        if (!m_bAutoZoomLock)
            autoZoomOut();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void GraphPaper::autoZoomOut()
{
    // The lock is set before zooming and cleared by the timer after 100 ms.
    m_bAutoZoomLock = true;
    ZoomOut(m_ZoomOutFactor);
    QTimer::singleShot(kAutoZoomOutLockMs, this, [this] { m_bAutoZoomLock = false; });
}

void GraphPaper::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPointF pos = event->position();
    // The position is truncated, not rounded, and mapped with false as the second argument, unlike
    // the other mouse handlers.
    m_CursorPoint.SetScreen(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
    ScreenToView(m_CursorPoint, false);
    m_bZoomAtMouse = true;
    // A zero vertical delta, as from a horizontal scroll, zooms in.
    if (event->angleDelta().y() >= 0)
        ZoomIn(m_ZoomInFactor);
    else
        ZoomOut(m_ZoomOutFactor);
}

void GraphPaper::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void GraphPaper::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // A held key repeats its release: one deletion per keystroke.
    if (event->isAutoRepeat())
        return;
    // Deletion happens on release rather than press, together with the auto-repeat check above.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        DeleteSelectedPoint();
}

void GraphPaper::focusInEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
}

void GraphPaper::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
}

// ---------------------------------------------------------------------------
// Lines

bool GraphPaper::LineSelected()
{
    LineRef nearest;
    double best = kNoLine;
    for (const LineRef& line : m_Lines) {
        double d = 0.0;
        // Lines whose distance cannot be measured at this position are skipped; on a tie the line
        // listed first stays picked.
        if (line->GetNormalDistance(GPoint(m_CursorPoint), d) && d < best) {
            best = d;
            nearest = line;
        }
    }
    // When no line qualifies, the earlier selection is left untouched.
    if (!nearest)
        return false;
    m_pSelectedLine = nearest;
    m_pSelectedPoint.reset();
    m_nSelectedPointIndex = -1;
    // Length and angle are recomputed on pick, so a dialog can show them for the selected line.
    m_pSelectedLine->RecalculateMetrics(GLine::Length | GLine::Angle);
    return true;
}

bool GraphPaper::UpdateSelectedLine(LINE_UPDATE_INFO* info)
{
    // The selected line may have been removed from the list since it was picked, and then nothing
    // is changed.
    if (!info || !m_pSelectedLine || !m_Lines.contains(m_pSelectedLine))
        return false;
    GPoint* start = m_pSelectedLine->GetStart();
    GPoint* end = m_pSelectedLine->GetEnd();
    if (!start || !end)
        return false;
    // Every position is worked out before any point moves, so that a value
    // that is no finite number refuses the whole update instead of leaving
    // part of it done.
    const bool setStart = info->flags & LINE_UPDATE_INFO::SetStart;
    const bool setEnd = info->flags & LINE_UPDATE_INFO::SetEnd;
    const bool useLength = info->flags & LINE_UPDATE_INFO::UseLength;
    const bool useAngle = info->flags & LINE_UPDATE_INFO::UseAngle;
    const bool placeEnd = info->flags & LINE_UPDATE_INFO::PlaceEnd;
    int changes = 0;
    if (setStart) {
        if (!std::isfinite(info->startX) || !std::isfinite(info->startY))
            return false;
        ++changes;
    }
    if (setEnd) {
        if (!std::isfinite(info->endX) || !std::isfinite(info->endY))
            return false;
        ++changes;
    }
    double placedX = 0.0;
    double placedY = 0.0;
    if (useLength || useAngle) {
        // Placement works in polar form around the end that stays fixed: the start when placeEnd
        // is set, else the end. The anchor's position is read before any Set below, so a new start
        // given with placeEnd has no effect on where the end goes.
        const GPoint& anchor = placeEnd ? *start : *end;
        const GPoint& movedBefore = placeEnd ? *end : *start;
        const double dx = movedBefore.x - anchor.x;
        const double dy = movedBefore.y - anchor.y;
        double theta = 0.0;
        // A vertical line gets its angle directly, pointing down for dy of zero or below and up
        // otherwise.
        if (dx == 0.0)
            theta = dy <= 0.0 ? -kHalfPi : kHalfPi;
        else
            theta = std::atan2(dy, dx);
        // Only the value given in info replaces the current length or angle; the other keeps the
        // line's own.
        double length = std::sqrt(dx * dx + dy * dy);
        if (useLength) {
            length = info->length;
            ++changes;
        }
        if (useAngle) {
            theta = info->angle * kRadiansPerDegree;
            ++changes;
        }
        // With start 0,0, end 3,4, placeEnd set and only a length of 10 given, the angle stays
        // atan2(4, 3) and the end is placed at 6,8.
        placedX = anchor.x + length * std::cos(theta);
        placedY = anchor.y + length * std::sin(theta);
        if (!std::isfinite(placedX) || !std::isfinite(placedY))
            return false;
    }
    // A call whose flags ask for nothing changes no point and sends no notice.
    if (changes == 0)
        return false;
    // The placed point is set after the direct positions, so when both name the same end, the
    // polar placement wins.
    if (setStart)
        start->Set(info->startX, info->startY, false);
    if (setEnd)
        end->Set(info->endX, info->endY, false);
    if (useLength || useAngle)
        (placeEnd ? end : start)->Set(placedX, placedY, false);
    PointsChanged();
    SignalChanges(GraphPaperPointMoved);
    RefreshGraph(false);
    return true;
}

// ---------------------------------------------------------------------------
// Deleting

bool GraphPaper::DeletePoint(GPoint* p)
{
    // A point locked in either axis cannot be deleted.
    if (!p || p->IsLockedX() || p->IsLockedY())
        return false;
    const int i = IndexOfPoint(p);
    if (i < 0)
        return false;
    // The undo entry is taken only after the checks pass, so a refused deletion leaves no undo
    // step.
    PushUndoList();
    m_Points.removeAt(i);
    PointsChanged();
    // The polygon lines are rebuilt because some of them ended at the removed point.
    RegeneratePolygonLines();
    RefreshGraph(false);
    return true;
}

bool GraphPaper::DeleteSelectedPoint()
{
    // The index reported is the selected point's place in the list now.
    const int index = IndexOfPoint(m_pSelectedPoint.get());
    if (index < 0) {
        m_pSelectedPoint.reset();
        return false;
    }
    // The stored index is refreshed to the point's place now, so the request or signal names the
    // right entry even if points moved in the list.
    m_nSelectedPointIndex = index;
    // Without automatic deletion the owner is only asked to delete, and the selection stays.
    if (!m_bAutoDelete) {
        emit pointDeleteRequest(m_nSelectedPointIndex);
        SignalChanges(GraphPaperPointDeleted);
        return false;
    }
    if (!DeletePoint(m_pSelectedPoint.get()))
        return false;
    // The hover and selection references are dropped so that no later handler uses the removed
    // point.
    m_pCursorOverPoint.reset();
    m_bOverPoint = false;
    m_pSelectedPoint.reset();
    emit pointDeleted();
    SignalChanges(GraphPaperPointDeleted);
    RefreshGraph(true);
    return true;
}
