/*
 * Tests how the graph paper widget turns mouse and key input into graphPaperChanged codes and into
 * its signals for clicks, moves, deletions, selection and undo. Each test builds a graph, usually
 * the three-point V from vShape, shows it and sends real events through the support helpers. The
 * test then checks the spies, the public index and cursor members, the cursor shape and the
 * colours of single pixels. Timed behaviour is checked with QTRY_* and QElapsedTimer: the delayed
 * single click, the zoom-out while dragging outside and timers still pending after the widget is
 * deleted. CurveOwner plays an owner that rebuilds the whole graph inside its slots.
 */
#include "GraphPaper.h"
#include "GraphPaperTestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace GraphPaperTest;

// The graph paper under the mouse and the keyboard: which notifications and
// signals each press, drag, release and key sends, what the public members
// hold meanwhile, and that the owner may rebuild the whole graph inside its
// slots.
class tst_GraphPaperEditing : public QObject
{
    Q_OBJECT

private slots:
    void clickNotifications_data();
    void clickNotifications();
    void hoverSetsTheCursorIndex();
    void dragAndReleaseInsideReportsTheMove_data();
    void dragAndReleaseInsideReportsTheMove();
    void releasingOutsideReportsNoMove();
    void draggingOutsideZoomsOutAtMostEvery100ms();
    void plainPressOnEmptyPaperClicksAfter200ms();
    void modifierPressesClickAtOnce_data();
    void modifierPressesClickAtOnce();
    void doubleClickOnEmptyPaperIsNoSingleClick();
    void panningMovesTheViewByHalfTheMouse();
    void deleteKeyAsksTheOwner();
    void heldDeleteKeyDeletesOnePoint_data();
    void heldDeleteKeyDeletesOnePoint();
    void automaticDeleteRebuildsTheLines_data();
    void automaticDeleteRebuildsTheLines();
    void lockedPointIsNotDeleted();
    void undoRestoresDeletedPoints();
    void lineSelectionIsDrawnAndReported();
    void updateSelectedLine_data();
    void updateSelectedLine();
    void updateSelectedLineRefusesNonFiniteValues_data();
    void updateSelectedLineRefusesNonFiniteValues();
    void deleteAfterDragDeletesThePointShownSelected();
    void ownerMayRebuildInsideEverySlot();
    void timersNeverTouchADeletedWidget();
    void restoreSelectsTheRemeberedPointOnRebuild();
    void selectPointRedrawsWithThePointUnderTheMouse();

private:
    // Points 0 (20, 20), 1 (50, 50) and 2 (80, 20), joined by two lines, in
    // world and view 0..100 at two pixels per unit.
    static void vShape(GraphPaper& graph);
};

// Both AddLine calls share the end (50, 50), so the graph has three points, not four; the tests
// rely on that count of 3. World and view are both 0..100, so screenOf maps one unit to two
// pixels, with y growing upwards.
void tst_GraphPaperEditing::vShape(GraphPaper& graph)
{
    plainGraph(graph);
    graph.AddLine(20, 20, 50, 50);
    graph.AddLine(50, 50, 80, 20);
    graph.SetWorld(0, 0, 100, 100);
    graph.SetViewAll();
}

namespace {

// Anything other than "point" or "near line" means empty paper at (50, 90), above the V and away
// from both lines. (35, 30) lies 5 units below the line y = x, about 3.5 units or 7 pixels from
// it, and far from any point.
QPoint targetPosition(const QString& target)
{
    if (target == QLatin1String("point"))
        return screenOf(50, 50);
    if (target == QLatin1String("near line"))
        return screenOf(35, 30);
    return screenOf(50, 90);
}

} // namespace

// Modes 0 to 3 are passed to SetEditMode as plain ints and follow the row labels add, delete,
// lines and hidden. Modifiers and button are ints so they can sit in test data, and are cast back
// before use. The codes column is the exact sequence of graphPaperChanged codes for one press and
// release; an empty list means the click sends nothing.
void tst_GraphPaperEditing::clickNotifications_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("codes");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const QString point = QStringLiteral("point");
    const QString empty = QStringLiteral("empty");
    const QString nearLine = QStringLiteral("near line");
    // A click that does not move the mouse never reports a move (7).
    QTest::newRow("add, point") << 0 << none << point << left << QList<int>{9};
    QTest::newRow("add, Shift on point") << 0 << shift << point << left << QList<int>{9};
    QTest::newRow("add, Control on point") << 0 << control << point << left << QList<int>{9};
    QTest::newRow("add, Alt on point") << 0 << alt << point << left << QList<int>{9};
    QTest::newRow("add, empty") << 0 << none << empty << left << QList<int>{1};
    QTest::newRow("add, Shift on empty") << 0 << shift << empty << left << QList<int>{3};
    QTest::newRow("add, Control on empty") << 0 << control << empty << left << QList<int>{5};
    QTest::newRow("add, Control and Shift on empty") << 0 << (control | shift) << empty << left << QList<int>{5};
    QTest::newRow("add, right on point") << 0 << none << point << right << QList<int>{2};
    QTest::newRow("add, Shift right") << 0 << shift << empty << right << QList<int>{4};
    QTest::newRow("add, Control right") << 0 << control << point << right << QList<int>{6};
    // In the delete mode with automatic delete off, the point is only asked for: code 8 comes with
    // a pointDeleteRequest, and the test then expects 1 and three points still present.
    QTest::newRow("delete, point") << 1 << none << point << left << QList<int>{8, 1};
    QTest::newRow("delete, empty") << 1 << none << empty << left << QList<int>{};
    QTest::newRow("delete, Shift on empty") << 1 << shift << empty << left << QList<int>{};
    QTest::newRow("delete, right") << 1 << none << empty << right << QList<int>{2};
    // In the line mode a press right on a point sends nothing, while a press near a line sends 9
    // and then 11.
    QTest::newRow("lines, point") << 2 << none << point << left << QList<int>{};
    QTest::newRow("lines, near a line") << 2 << none << nearLine << left << QList<int>{9, 11};
    QTest::newRow("lines, no line") << 2 << none << empty << left << QList<int>{1};
    QTest::newRow("lines, Shift on empty") << 2 << shift << empty << left << QList<int>{3};
    QTest::newRow("hidden, point") << 3 << none << point << left << QList<int>{};
    QTest::newRow("hidden, empty") << 3 << none << empty << left << QList<int>{1};
    QTest::newRow("hidden, Control right") << 3 << control << point << right << QList<int>{6};
}

// Each row presses and releases at one spot without moving. The test expects the listed codes, no
// pointMoved, no drag left running, no change to points or undo list, and checks the request and
// the selection drawing where the codes call for them.
void tst_GraphPaperEditing::clickNotifications()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    QFETCH(QString, target);
    QFETCH(int, button);
    QFETCH(QList<int>, codes);
    GraphPaper graph;
    vShape(graph);
    // Between pixel centres, with automatic move on: a click that moved it
    // would snap it to the pixel at (50, 50).
    graph.AddPoint(50, 50)->Set(50.2, 49.8, true);
    graph.SetAutoMovePoint(true);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    graph.SetEditMode(mode);
    const QPoint pos = targetPosition(target);
    move(graph, pos);
    // The spies start only after the hover move, so the hover's own code 0 is not in the recorded
    // list.
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy moved(&graph, &GraphPaper::pointMoved);
    QSignalSpy requests(&graph, &GraphPaper::pointDeleteRequest);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    const auto keys = static_cast<Qt::KeyboardModifiers>(modifiers);
    press(graph, pos, mouseButton, keys);
    release(graph, pos, mouseButton, keys);
    QCOMPARE(codesOf(changes), codes);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!graph.IsDragging());
    QCOMPARE(graph.GetPointCount(), 3);
    QCOMPARE(graph.GetPoint(1)->x, 50.2);
    QCOMPARE(graph.GetPoint(1)->y, 49.8);
    QCOMPARE(graph.GetUndoCount(), 0);
    // Code 8 in the delete mode names the point through m_nCursorPointIndex, the point under the
    // mouse, which the owner reads in its slot.
    if (codes.contains(8)) {
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), 1);
        QCOMPARE(graph.m_nCursorPointIndex, 1);
    }
    if (codes == QList<int>{9}) {
        // The pressed point is selected and drawn so (the right edge of the
        // selection square, clear of both lines).
        QCOMPARE(graph.m_nSelectedPointIndex, 1);
        QCOMPARE(pixelAt(graph, pos + QPoint(5, 0)), kSelectedPoint);
    }
}

// Hovering changes only the cursor index, the cursor shape and the reported cursor position; it
// never selects. Every move inside the paper sends code 0 and cursorMoved, and a move outside the
// area sends neither.
void tst_GraphPaperEditing::hoverSetsTheCursorIndex()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy cursor(&graph, &GraphPaper::cursorMoved);
    // A point is still hit 3 pixels right and 4 up from its centre, so the hit area is several
    // pixels wide.
    move(graph, screenOf(80, 20) + QPoint(3, -4));
    QCOMPARE(graph.m_nCursorPointIndex, 2);
    QCOMPARE(graph.cursor().shape(), Qt::PointingHandCursor);
    // QPoint(100, 20) is the pixel of world (50, 90): x = 100 / 2, y = 100 - 20 / 2. The
    // cursorMoved values at index 1 check that mapping.
    move(graph, QPoint(100, 20));
    QCOMPARE(graph.m_nCursorPointIndex, -1);
    QCOMPARE(graph.cursor().shape(), Qt::CrossCursor);
    QCOMPARE(codesOf(changes), (QList<int>{0, 0}));
    QCOMPARE(cursor.count(), 2);
    QCOMPARE(cursor.at(1).at(0).toDouble(), 50.0);
    QCOMPARE(cursor.at(1).at(1).toDouble(), 90.0);
    QCOMPARE(graph.m_CursorPoint.x, 50.0);
    // In the line mode the index is still set over a point, but the cursor shows no pointing hand
    // there.
    graph.SetEditMode(GraphPaperSelectLineMode);
    move(graph, screenOf(20, 20));
    QCOMPARE(graph.m_nCursorPointIndex, 0);
    QCOMPARE(graph.cursor().shape(), Qt::CrossCursor);
    move(graph, QPoint(300, 300));
    QCOMPARE(graph.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(changes.count(), 3); // nothing outside the area
}

// The two rows differ by one 9 before the final 7: the redraw after the point is moved by the
// widget itself.
void tst_GraphPaperEditing::dragAndReleaseInsideReportsTheMove_data()
{
    QTest::addColumn<bool>("autoMove");
    QTest::addColumn<QList<int>>("codes");
    // Press: 9; each move: the drawing's 9 and the cursor's 0; release: 7.
    QTest::newRow("owner moves the data") << false << QList<int>{9, 9, 0, 9, 0, 7};
    QTest::newRow("automatic move") << true << QList<int>{9, 9, 0, 9, 0, 9, 7};
}

// A press on a point starts a drag, and moves with the button held only draw a rubber band. The
// release inside the paper sends 7 and pointMoved with the point's index. With automatic move on,
// the widget also moves the point and pushes one undo entry; with it off, the point stays for the
// owner to move.
void tst_GraphPaperEditing::dragAndReleaseInsideReportsTheMove()
{
    QFETCH(bool, autoMove);
    QFETCH(QList<int>, codes);
    GraphPaper graph;
    vShape(graph);
    graph.SetAutoMovePoint(autoMove);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    // Grabbed one pixel off its centre: the point keeps that offset to the mouse.
    const QPoint grab = screenOf(50, 50) + QPoint(1, 0);
    move(graph, grab);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy moved(&graph, &GraphPaper::pointMoved);
    press(graph, grab);
    QVERIFY(graph.IsDragging());
    // The first drag move already sets the size-all cursor.
    move(graph, screenOf(55, 55), Qt::LeftButton);
    QCOMPARE(graph.cursor().shape(), Qt::SizeAllCursor);
    move(graph, screenOf(60, 65) + QPoint(1, 0), Qt::LeftButton);
    // While dragging the point stays; a rubber band joins its neighbours to the mouse.
    QCOMPARE(graph.GetPoint(1)->x, 50.0);
    // (70, 42.5) is the midpoint of the band from the mouse at (60, 65) to the neighbour (80, 20),
    // so a pixel there in the selected-line colour shows the band is drawn.
    QCOMPARE(pixelAt(graph, screenOf(70, 42.5)), kSelectedLine);
    release(graph, screenOf(60, 65) + QPoint(1, 0));
    QCOMPARE(codesOf(changes), codes);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(graph.m_nCursorPointIndex, 1);
    // The cursor position is the mouse itself, half a unit right of (60, 65); the point, grabbed
    // one pixel off centre, lands at (60, 65) with the offset taken away.
    QCOMPARE(graph.m_CursorPoint.x, 60.5);
    QCOMPARE(graph.m_CursorPoint.y, 65.0);
    QCOMPARE(graph.GetPoint(1)->x, autoMove ? 60.0 : 50.0);
    QCOMPARE(graph.GetPoint(1)->y, autoMove ? 65.0 : 50.0);
    QCOMPARE(graph.GetUndoCount(), autoMove ? 1 : 0);
    QVERIFY(!graph.IsDragging());
}

// A drag that ends outside the drawing area gives up the move: the cursor turns to forbidden while
// outside, no 7 and no pointMoved are sent, and even with automatic move the point keeps its
// place.
void tst_GraphPaperEditing::releasingOutsideReportsNoMove()
{
    GraphPaper graph;
    vShape(graph);
    graph.SetAutoMovePoint(true);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 50));
    press(graph, screenOf(50, 50));
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy moved(&graph, &GraphPaper::pointMoved);
    move(graph, QPoint(250, 100), Qt::LeftButton);
    QCOMPARE(graph.cursor().shape(), Qt::ForbiddenCursor);
    release(graph, QPoint(250, 100));
    QVERIFY(!codesOf(changes).contains(7));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(graph.GetPoint(1)->x, 50.0);
    QVERIFY(!graph.IsDragging());
}

// While a point is dragged outside the area, the view grows by a factor of 1 / 0.9 on the first
// move, and then at most once per 100 ms. 100 / 0.9 is about 111.1 units. The two quick moves
// after it must leave the size as it is.
void tst_GraphPaperEditing::draggingOutsideZoomsOutAtMostEvery100ms()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 50));
    press(graph, screenOf(50, 50));
    QElapsedTimer clock;
    clock.start();
    move(graph, QPoint(250, 100), Qt::LeftButton);
    const double once = graph.VSizeX();
    QVERIFY(qAbs(once - 100.0 / 0.9) < 1e-9);
    move(graph, QPoint(260, 100), Qt::LeftButton);
    move(graph, QPoint(270, 100), Qt::LeftButton);
    QCOMPARE(graph.VSizeX(), once);
    // QTRY_VERIFY runs the comma expression again on each poll, sending a fresh move until a
    // second zoom step shows. 95 ms instead of 100 allows for timer rounding.
    QTRY_VERIFY((move(graph, QPoint(250, 100), Qt::LeftButton), graph.VSizeX() > once * 1.05));
    QVERIFY(clock.elapsed() >= 95);
    release(graph, QPoint(250, 100));
}

// A plain left click on empty paper sends code 1 at once but waits about 200 ms before leftClick,
// so that a double click can still cancel it. The click reports 0 as its first value and the world
// position after that.
void tst_GraphPaperEditing::plainPressOnEmptyPaperClicksAfter200ms()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 90));
    QSignalSpy clicks(&graph, &GraphPaper::leftClick);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QElapsedTimer clock;
    clock.start();
    press(graph, screenOf(50, 90));
    release(graph, screenOf(50, 90));
    QCOMPARE(codesOf(changes), QList<int>{1});
    QCOMPARE(clicks.count(), 0);
    QTRY_COMPARE(clicks.count(), 1);
    QVERIFY(clock.elapsed() >= 195);
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);
    QCOMPARE(clicks.at(0).at(1).toDouble(), 50.0);
    QCOMPARE(clicks.at(0).at(2).toDouble(), 90.0);
}

// The button column holds the modifier value itself, because leftClick reports the modifier as its
// first value: Shift reports ShiftModifier.
void tst_GraphPaperEditing::modifierPressesClickAtOnce_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << int(Qt::ShiftModifier) << 3;
    QTest::newRow("Control") << int(Qt::ControlModifier) << int(Qt::ControlModifier) << 5;
}

// With Shift or Control held, leftClick is sent during the press itself, with no delay, together
// with code 3 or 5. The 250 ms wait after the release checks that no delayed second click follows.
void tst_GraphPaperEditing::modifierPressesClickAtOnce()
{
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, code);
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(30, 70));
    QSignalSpy clicks(&graph, &GraphPaper::leftClick);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    press(graph, screenOf(30, 70), Qt::LeftButton, static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), button);
    QCOMPARE(clicks.at(0).at(1).toDouble(), 30.0);
    QCOMPARE(clicks.at(0).at(2).toDouble(), 70.0);
    QCOMPARE(codesOf(changes), QList<int>{code});
    release(graph, screenOf(30, 70));
    QTest::qWait(250);
    QCOMPARE(clicks.count(), 1);
}

// A double click within the wait cancels the pending single click and sends 13 after the first
// press's 1. The test then checks that the next single click on empty paper is reported again. A
// double click on a point starts no wait and swallows no later click, so the following empty click
// still arrives.
void tst_GraphPaperEditing::doubleClickOnEmptyPaperIsNoSingleClick()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    const QPoint pos = screenOf(50, 90);
    move(graph, pos);
    QSignalSpy clicks(&graph, &GraphPaper::leftClick);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    press(graph, pos);
    release(graph, pos);
    mouse(graph, QEvent::MouseButtonDblClick, pos);
    release(graph, pos);
    QCOMPARE(codesOf(changes), (QList<int>{1, 13}));
    QTest::qWait(300);
    QCOMPARE(clicks.count(), 0);
    // The next single click is a click again.
    press(graph, pos);
    release(graph, pos);
    QTRY_COMPARE(clicks.count(), 1);
    // A double click on a point starts no wait and swallows no later click.
    mouse(graph, QEvent::MouseButtonDblClick, screenOf(50, 50));
    release(graph, screenOf(50, 50));
    move(graph, pos);
    press(graph, pos);
    release(graph, pos);
    QTRY_COMPARE(clicks.count(), 2);
}

// A left drag on empty paper pans. The 20-pixel move is 10 units, and the view origin moves by 5
// units, half of it. Vx goes down and Vy goes up because screen y grows downwards while world y
// grows upwards.
void tst_GraphPaperEditing::panningMovesTheViewByHalfTheMouse()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    press(graph, QPoint(100, 20));
    move(graph, QPoint(100, 20), Qt::LeftButton);
    move(graph, QPoint(120, 40), Qt::LeftButton); // 10 units right and down
    QCOMPARE(graph.Vx(), -5.0);
    QCOMPARE(graph.Vy(), 5.0);
    QCOMPARE(graph.cursor().shape(), Qt::ClosedHandCursor);
    release(graph, QPoint(120, 40));
    QCOMPARE(graph.Vx(), -5.0);
    // After the pan positions use the new view.
    move(graph, QPoint(120, 40));
    QCOMPARE(graph.m_CursorPoint.x, 55.0);
    QCOMPARE(graph.m_CursorPoint.y, 85.0);
}

// Delete with nothing selected does nothing at all. Once point 2 is selected and the mouse rests
// on empty paper, Backspace asks the owner about the selected point: one pointDeleteRequest with
// index 2 and code 8. Automatic delete is off here, so the point stays and stays selected.
void tst_GraphPaperEditing::deleteKeyAsksTheOwner()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    QSignalSpy requests(&graph, &GraphPaper::pointDeleteRequest);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    keyPress(graph, Qt::Key_Delete);
    keyRelease(graph, Qt::Key_Delete);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(changes.count(), 0);

    move(graph, screenOf(80, 20));
    press(graph, screenOf(80, 20));
    release(graph, screenOf(80, 20));
    move(graph, screenOf(50, 90));
    changes.clear();
    keyPress(graph, Qt::Key_Backspace);
    keyRelease(graph, Qt::Key_Backspace);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), 2);
    QCOMPARE(codesOf(changes), QList<int>{8});
    QCOMPARE(graph.m_nSelectedPointIndex, 2);
    QCOMPARE(graph.GetPointCount(), 3);
}

void tst_GraphPaperEditing::heldDeleteKeyDeletesOnePoint_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("owner deletes") << false;
    QTest::newRow("automatic delete") << true;
}

// A held key arrives as one press, repeated release and press pairs with the auto-repeat flag set,
// and one last release. Across all of them exactly one point is deleted or requested, depending on
// whether the widget deletes itself.
void tst_GraphPaperEditing::heldDeleteKeyDeletesOnePoint()
{
    QFETCH(bool, autoDelete);
    GraphPaper graph;
    vShape(graph);
    graph.SetAutoDeletePoints(autoDelete);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 50));
    press(graph, screenOf(50, 50));
    release(graph, screenOf(50, 50));
    QSignalSpy requests(&graph, &GraphPaper::pointDeleteRequest);
    QSignalSpy deleted(&graph, &GraphPaper::pointDeleted);
    // A held key: press, then repeated release-press pairs, then the real release.
    keyPress(graph, Qt::Key_Delete);
    for (int i = 0; i < 5; ++i) {
        keyRelease(graph, Qt::Key_Delete, true);
        keyPress(graph, Qt::Key_Delete, true);
    }
    keyRelease(graph, Qt::Key_Delete);
    QCOMPARE(requests.count() + deleted.count(), 1);
    QCOMPARE(graph.GetPointCount(), autoDelete ? 2 : 3);
}

void tst_GraphPaperEditing::automaticDeleteRebuildsTheLines_data()
{
    QTest::addColumn<bool>("autoClose");
    QTest::addColumn<int>("lines");
    QTest::newRow("closing line") << true << 2;
    QTest::newRow("open") << false << 1;
}

// With automatic delete on, a press in the delete mode removes the point at once and joins its
// neighbours again. With auto close there are two lines, 0 to 1 and back 1 to 0; without it there
// is one. One undo entry records the deletion.
void tst_GraphPaperEditing::automaticDeleteRebuildsTheLines()
{
    QFETCH(bool, autoClose);
    QFETCH(int, lines);
    GraphPaper graph;
    vShape(graph);
    graph.SetAutoDeletePoints(true);
    graph.SetAutoClosePolygons(autoClose);
    graph.SetEditMode(GraphPaperDeleteMode);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 50));
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy deleted(&graph, &GraphPaper::pointDeleted);
    press(graph, screenOf(50, 50));
    release(graph, screenOf(50, 50));
    QCOMPARE(codesOf(changes), (QList<int>{9, 8, 1}));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(graph.m_nCursorPointIndex, 1); // the deleted point's index, for code 8
    QCOMPARE(graph.GetPointCount(), 2);
    QCOMPARE(graph.GetLineCount(), lines);
    QCOMPARE(graph.GetLine(0)->GetStart(), graph.GetPoint(0));
    QCOMPARE(graph.GetLine(0)->GetEnd(), graph.GetPoint(1));
    if (autoClose) {
        QCOMPARE(graph.GetLine(1)->GetStart(), graph.GetPoint(1));
        QCOMPARE(graph.GetLine(1)->GetEnd(), graph.GetPoint(0));
    }
    QCOMPARE(graph.GetUndoCount(), 1);
}

// A point with a locked coordinate is not deleted, by a click in the delete mode or by
// DeletePoint. The click sends only code 1 and leaves the undo list empty. DeletePoint also
// returns false for a point the graph does not hold and for nullptr.
void tst_GraphPaperEditing::lockedPointIsNotDeleted()
{
    GraphPaper graph;
    plainGraph(graph);
    graph.AddLine(20, 20, 50, 50);
    // AddPoint returns the existing end (50, 50) of the line, so LockY applies to that shared
    // point and the count stays 2.
    GPoint* locked = graph.AddPoint(50, 50);
    locked->LockY(true);
    setWorldAndView(graph, 0, 0, 100, 100);
    graph.SetAutoDeletePoints(true);
    graph.SetEditMode(GraphPaperDeleteMode);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(50, 50));
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy deleted(&graph, &GraphPaper::pointDeleted);
    press(graph, screenOf(50, 50));
    release(graph, screenOf(50, 50));
    QCOMPARE(codesOf(changes), QList<int>{1});
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(graph.GetPointCount(), 2);
    QVERIFY(!graph.DeletePoint(locked));
    QCOMPARE(graph.GetUndoCount(), 0);
    GPoint stranger(1, 1);
    QVERIFY(!graph.DeletePoint(&stranger));
    QVERIFY(!graph.DeletePoint(nullptr));
}

// PopUndoList on an empty list sends nothing. Two automatic deletes are then undone in reverse
// order. undoLastChange restores the last one and clears the selection; PopUndoList restores the
// one before. Each undo sends code 12 and the undo signal and takes one entry off the list.
void tst_GraphPaperEditing::undoRestoresDeletedPoints()
{
    GraphPaper graph;
    vShape(graph);
    graph.SetAutoDeletePoints(true);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy undone(&graph, &GraphPaper::undo);
    graph.PopUndoList();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(undone.count(), 0);

    for (const QPoint pos : {screenOf(50, 50), screenOf(20, 20)}) {
        move(graph, pos);
        press(graph, pos);
        release(graph, pos);
        // A key release alone, with no press before it, deletes the selected point.
        keyRelease(graph, Qt::Key_Delete);
    }
    QCOMPARE(graph.GetPointCount(), 1);
    QCOMPARE(graph.GetUndoCount(), 2);
    changes.clear();
    graph.undoLastChange();
    QCOMPARE(graph.GetPointCount(), 2);
    QCOMPARE(graph.GetPoint(0)->x, 20.0);
    QCOMPARE(graph.m_nSelectedPointIndex, -1);
    graph.PopUndoList();
    QCOMPARE(graph.GetPointCount(), 3);
    QCOMPARE(graph.GetPoint(1)->x, 50.0);
    QCOMPARE(graph.GetPoint(1)->y, 50.0);
    QCOMPARE(graph.GetPoint(2)->x, 80.0);
    // After the restore, the three points are joined again as a closed polygon of three lines, not
    // as the original open V.
    QCOMPARE(graph.GetLineCount(), 3); // rebuilt through the points, closed
    QCOMPARE(codesOf(changes), (QList<int>{12, 12}));
    QCOMPARE(undone.count(), 2);
    QCOMPARE(graph.GetUndoCount(), 0);
}

// In the line mode a click near a line selects it and draws it in the selected-line colour, while
// the other line stays plain. A miss on empty paper keeps the selection. In the add mode a click
// on a point drops it, and the line is drawn plain again.
void tst_GraphPaperEditing::lineSelectionIsDrawnAndReported()
{
    GraphPaper graph;
    vShape(graph);
    graph.SetEditMode(GraphPaperSelectLineMode);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(35, 30));
    press(graph, screenOf(35, 30));
    release(graph, screenOf(35, 30));
    QVERIFY(graph.GetSelectedLine());
    QCOMPARE(graph.GetSelectedLine(), graph.GetLine(0));
    // The line from (20, 20) to (50, 50) rises one unit per unit, which is 45 degrees; the
    // tolerance allows for the angle's floating-point computation.
    QVERIFY(qAbs(graph.GetSelectedLine()->GetAngle() - 45.0) < 1e-4);
    QCOMPARE(pixelAt(graph, screenOf(35, 35)), kSelectedLine);
    QCOMPARE(pixelAt(graph, screenOf(65, 35)), kLine);
    // Selecting a point gives up the line; a miss keeps it.
    move(graph, screenOf(50, 90));
    press(graph, screenOf(50, 90));
    release(graph, screenOf(50, 90));
    QCOMPARE(graph.GetSelectedLine(), graph.GetLine(0));
    graph.SetEditMode(GraphPaperAddMode);
    move(graph, screenOf(80, 20));
    press(graph, screenOf(80, 20));
    release(graph, screenOf(80, 20));
    QCOMPARE(graph.GetSelectedLine(), nullptr);
    QCOMPARE(pixelAt(graph, screenOf(35, 35)), kLine);
}

// The flags select what UpdateSelectedLine applies: 1 the start, 2 the end, 4 the length, 8 the
// angle, and 16 makes the end the point that moves; without 16 a length moves the start. Rows with
// length 2 at 45 degrees move one end by sqrt(2) on each axis. The angle row keeps the length
// sqrt(30^2 + 30^2) = sqrt(1800), about 42.43, and turns the line to 90 degrees, straight up from
// (20, 20).
void tst_GraphPaperEditing::updateSelectedLine_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    const double r = std::sqrt(2.0);
    QTest::newRow("set start") << 1 << 0.0 << 0.0 << QPointF(10, 12) << QPointF(50, 50);
    QTest::newRow("set end") << 2 << 0.0 << 0.0 << QPointF(20, 20) << QPointF(60, 40);
    QTest::newRow("length places the end") << (4 | 16) << 2.0 << 0.0 << QPointF(20, 20) << QPointF(20 + r, 20 + r);
    QTest::newRow("length places the start") << 4 << 2.0 << 0.0 << QPointF(50 - r, 50 - r) << QPointF(50, 50);
    QTest::newRow("angle places the end") << (8 | 16) << 0.0 << 90.0 << QPointF(20, 20)
                                          << QPointF(20, 20 + std::sqrt(1800.0));
}

void tst_GraphPaperEditing::updateSelectedLine()
{
    QFETCH(int, flags);
    QFETCH(double, length);
    QFETCH(double, angle);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    LINE_UPDATE_INFO info;
    info.startX = 10;
    info.startY = 12;
    info.endX = 60;
    info.endY = 40;
    info.length = length;
    info.angle = angle;
    info.flags = flags;
    QVERIFY(!graph.UpdateSelectedLine(&info)); // no line selected yet
    graph.SetEditMode(GraphPaperSelectLineMode);
    move(graph, screenOf(35, 30));
    press(graph, screenOf(35, 30));
    release(graph, screenOf(35, 30));
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QVERIFY(graph.UpdateSelectedLine(&info));
    QCOMPARE(codesOf(changes), QList<int>{7});
    const GLine* line = graph.GetLine(0);
    // The angle goes through a rounded degree-to-radian factor.
    QVERIFY2(qAbs(line->GetStart()->x - start.x()) < 1e-5 && qAbs(line->GetStart()->y - start.y()) < 1e-5,
             qPrintable(QStringLiteral("%1,%2").arg(line->GetStart()->x).arg(line->GetStart()->y)));
    QVERIFY2(qAbs(line->GetEnd()->x - end.x()) < 1e-5 && qAbs(line->GetEnd()->y - end.y()) < 1e-5,
             qPrintable(QStringLiteral("%1,%2").arg(line->GetEnd()->x).arg(line->GetEnd()->y)));
    info.flags = 0;
    changes.clear();
    QVERIFY(!graph.UpdateSelectedLine(&info));
    QCOMPARE(changes.count(), 0);
}

// A length, angle or position that is no finite number is no number: the
// update is refused as a whole, nothing moves and nothing is reported.
void tst_GraphPaperEditing::updateSelectedLineRefusesNonFiniteValues_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("position");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("length NaN, placing the end") << (4 | 16) << nan << 0.0 << 10.0;
    QTest::newRow("length NaN, placing the start") << 4 << nan << 0.0 << 10.0;
    QTest::newRow("length infinite") << (4 | 16) << inf << 0.0 << 10.0;
    QTest::newRow("length minus infinite") << 4 << -inf << 0.0 << 10.0;
    QTest::newRow("length NaN with an angle") << (4 | 8 | 16) << nan << 30.0 << 10.0;
    QTest::newRow("length NaN after setting the start") << (1 | 4 | 16) << nan << 0.0 << 10.0;
    QTest::newRow("angle NaN") << (8 | 16) << 0.0 << nan << 10.0;
    QTest::newRow("angle infinite") << 8 << 0.0 << inf << 10.0;
    QTest::newRow("start NaN") << 1 << 0.0 << 0.0 << nan;
    QTest::newRow("end infinite") << 2 << 0.0 << 0.0 << inf;
}

// The selected line is the first line of the V. position is written to both startX and endX, so
// the start and end rows each carry the non-finite value in the field they read. All three points
// must keep their vShape coordinates.
void tst_GraphPaperEditing::updateSelectedLineRefusesNonFiniteValues()
{
    QFETCH(int, flags);
    QFETCH(double, length);
    QFETCH(double, angle);
    QFETCH(double, position);
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    graph.SetEditMode(GraphPaperSelectLineMode);
    move(graph, screenOf(35, 30));
    press(graph, screenOf(35, 30));
    release(graph, screenOf(35, 30));
    QCOMPARE(graph.GetSelectedLine(), graph.GetLine(0));
    LINE_UPDATE_INFO info;
    info.startX = position;
    info.startY = 12;
    info.endX = position;
    info.endY = 40;
    info.length = length;
    info.angle = angle;
    info.flags = flags;
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QVERIFY(!graph.UpdateSelectedLine(&info));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(graph.GetPointCount(), 3);
    const QList<QPointF> before{{20, 20}, {50, 50}, {80, 20}};
    for (int i = 0; i < graph.GetPointCount(); ++i) {
        QCOMPARE(graph.GetPoint(i)->x, before.at(i).x());
        QCOMPARE(graph.GetPoint(i)->y, before.at(i).y());
    }
}

namespace {

// An owner as the editor is one: it keeps the curve, moves or deletes its
// points on notifications 7 and 8, sorts them by x and rebuilds the whole
// graph inside its slot.
class CurveOwner : public QObject
{
public:
    // The constructor connects before the first rebuild, so the owner sees every code the widget
    // sends from then on.
    CurveOwner(GraphPaper& graph, QList<QPointF> curve) : m_Graph(graph), m_Curve(std::move(curve))
    {
        connect(&graph, &GraphPaper::graphPaperChanged, this, [this](int code) { changed(code); });
        rebuild();
    }

    // The graph is cleared and drawn again from m_Curve alone. The first call adds a line of zero
    // length at the first point, and each following pair adds a segment. A curve of one point
    // therefore makes only that single degenerate AddLine call.
    void rebuild()
    {
        m_Graph.ClearObjects();
        m_Graph.SetWorld(0, 0, 100, 100);
        m_Graph.SetViewAll();
        m_Graph.AddLine(m_Curve.first().x(), m_Curve.first().y(), m_Curve.first().x(), m_Curve.first().y());
        for (int i = 1; i < m_Curve.size(); ++i)
            m_Graph.AddLine(m_Curve.at(i - 1).x(), m_Curve.at(i - 1).y(), m_Curve.at(i).x(), m_Curve.at(i).y());
        m_Graph.RefreshGraph(true);
    }

    void changed(int code)
    {
        // Code 7 reads the moved point's old index and new place from the cursor members.
        // SetRestoreLastSelectedPoint is called before the rebuild so the moved point is selected
        // again at whatever index the sort gives it. The stable sort keeps points of equal x in
        // their order.
        if (code == 7) {
            const int index = m_Graph.m_nCursorPointIndex;
            m_Graph.SetRestoreLastSelectedPoint(m_Graph.m_CursorPoint.x, m_Graph.m_CursorPoint.y);
            m_Curve[index] = QPointF(m_Graph.m_CursorPoint.x, m_Graph.m_CursorPoint.y);
            std::stable_sort(m_Curve.begin(), m_Curve.end(),
                             [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
            rebuild();
        } else if (code == 8) {
            // In the delete mode the point is the one under the mouse; otherwise, as for the
            // Delete key, it is the selected one.
            const int index = m_Graph.GetEditMode() == 1 ? m_Graph.m_nCursorPointIndex : m_Graph.m_nSelectedPointIndex;
            m_Curve.removeAt(index);
            rebuild();
        }
        // Every code is counted, including those the owner ignores.
        ++m_nHandled;
    }

    GraphPaper& m_Graph;
    QList<QPointF> m_Curve;
    int m_nHandled = 0;
};

} // namespace

// The owner's rebuild sorts the dragged point from index 1 to index 3: (10, 10), (50, 60), (70,
// 40), (80, 50), (90, 10). The selection must follow it there and be drawn at the new place. The
// test then checks that Delete removes that point, and not the one now at the old index 1.
void tst_GraphPaperEditing::deleteAfterDragDeletesThePointShownSelected()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    CurveOwner owner(graph, {{10, 10}, {30, 40}, {50, 60}, {70, 40}, {90, 10}});
    // Drag the second point past two others: after the owner's sort it is the fourth.
    move(graph, screenOf(30, 40));
    press(graph, screenOf(30, 40));
    move(graph, screenOf(60, 70), Qt::LeftButton);
    move(graph, screenOf(80, 50), Qt::LeftButton);
    release(graph, screenOf(80, 50));
    QCOMPARE(owner.m_Curve.at(3), QPointF(80, 50));
    QCOMPARE(graph.m_nSelectedPointIndex, 3);
    QCOMPARE(graph.GetSelectedPoint(), graph.GetPoint(3));
    QCOMPARE(pixelAt(graph, screenOf(80, 50) + QPoint(5, 5)), kSelectedPoint);
    // Nothing is drawn at the old place any more, so the pixel beside it shows the background.
    QCOMPARE(pixelAt(graph, screenOf(30, 40) + QPoint(5, 5)), kBackground);

    // The mouse still rests on the moved point; Delete removes that one.
    keyRelease(graph, Qt::Key_Delete);
    QCOMPARE(owner.m_Curve, (QList<QPointF>{{10, 10}, {50, 60}, {70, 40}, {90, 10}}));
    // Nothing is selected now, and a second Delete deletes nothing.
    QCOMPARE(graph.m_nSelectedPointIndex, -1);
    keyRelease(graph, Qt::Key_Delete);
    QCOMPARE(owner.m_Curve.size(), 4);
}

void tst_GraphPaperEditing::ownerMayRebuildInsideEverySlot()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    CurveOwner owner(graph, {{10, 10}, {30, 40}, {50, 60}, {70, 40}, {90, 10}});
    // Rebuilding from the selection report as well: a drawing inside a drawing.
    connect(&graph, &GraphPaper::pointSelected, &owner, [&owner](int) {
        static int depth = 0;
        if (depth++ < 2)
            owner.rebuild();
        --depth;
    });
    graph.SetEditMode(GraphPaperDeleteMode);
    move(graph, screenOf(50, 60));
    press(graph, screenOf(50, 60));
    release(graph, screenOf(50, 60));
    QCOMPARE(owner.m_Curve.size(), 4);
    graph.SetEditMode(GraphPaperAddMode);
    // Each pass drags the current point 1 by (7, 3) units, which makes the owner rebuild on 7, and
    // then deletes it with a key release. Three passes take the curve from 4 points to 1.
    for (int i = 0; i < 3; ++i) {
        const QPointF p = owner.m_Curve.at(1);
        move(graph, screenOf(p.x(), p.y()));
        press(graph, screenOf(p.x(), p.y()));
        move(graph, screenOf(p.x() + 7, p.y() + 3), Qt::LeftButton);
        release(graph, screenOf(p.x() + 7, p.y() + 3));
        keyRelease(graph, Qt::Key_Delete);
    }
    QCOMPARE(owner.m_Curve.size(), 1);
    QVERIFY(owner.m_nHandled > 10);
}

// The click on empty paper leaves the delayed-click timer running, and dragging outside starts the
// zoom steps. The widget is deleted while both are pending. The 300 ms wait lets them come due;
// the test passes only if nothing touches the deleted object. QPointer confirms the deletion.
void tst_GraphPaperEditing::timersNeverTouchADeletedWidget()
{
    QPointer<GraphPaper> graph = new GraphPaper;
    vShape(*graph);
    QVERIFY(showAndWait(*graph));
    graph->RefreshGraph(true);
    move(*graph, screenOf(50, 90));
    press(*graph, screenOf(50, 90));
    release(*graph, screenOf(50, 90));
    move(*graph, screenOf(50, 50));
    press(*graph, screenOf(50, 50));
    move(*graph, QPoint(300, 100), Qt::LeftButton);
    delete graph.data();
    QVERIFY(graph.isNull());
    QTest::qWait(300);
}

// A restore point set before the points exist selects the first added point close to it: (30, 40)
// matches (30.001, 40.001) and becomes index 1. After that first match the request is spent. After
// ClearObjects neither new point is selected, though one sits at (30, 40) again. A fresh request
// for (5, 5) selects the fourth point, index 3, because (30, 40) and (30.002, 40) stay two points.
void tst_GraphPaperEditing::restoreSelectsTheRemeberedPointOnRebuild()
{
    GraphPaper graph;
    graph.SetRestoreLastSelectedPoint(30.001, 40.001);
    graph.AddLine(10, 10, 30, 40);
    QCOMPARE(graph.m_nSelectedPointIndex, 1);
    QCOMPARE(graph.GetSelectedPoint(), graph.GetPoint(1));
    // Only the first match: the flag is cleared.
    graph.ClearObjects();
    graph.AddLine(30, 40, 30.002, 40);
    QCOMPARE(graph.m_nSelectedPointIndex, -1);
    graph.SetRestoreLastSelectedPoint(5, 5);
    graph.AddLine(GPoint(1, 1), GPoint(5, 5));
    QCOMPARE(graph.m_nSelectedPointIndex, 3);
}

// SelectPoint ignores indices outside 0..count-1 and sends no signal. For a valid index, the
// redraw it causes makes the point under the mouse, here point 2, the selected one, instead of the
// requested point 0. The signal, the members and the drawing all report that point.
void tst_GraphPaperEditing::selectPointRedrawsWithThePointUnderTheMouse()
{
    GraphPaper graph;
    vShape(graph);
    QVERIFY(showAndWait(graph));
    graph.RefreshGraph(true);
    move(graph, screenOf(80, 20));
    QSignalSpy selected(&graph, &GraphPaper::pointSelected);
    // Indices outside the list do nothing.
    graph.SelectPoint(-1);
    graph.SelectPoint(3);
    QCOMPARE(selected.count(), 0);
    // The redraw that follows makes the point under the mouse the selected one.
    graph.SelectPoint(0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    QCOMPARE(graph.m_nSelectedPointIndex, 2);
    QCOMPARE(graph.GetSelectedPoint(), graph.GetPoint(2));
    QCOMPARE(pixelAt(graph, screenOf(80, 20) + QPoint(5, 5)), kSelectedPoint);
    QCOMPARE(pixelAt(graph, screenOf(20, 20) + QPoint(5, 5)), kBackground);
}

QTEST_MAIN(tst_GraphPaperEditing)
#include "tst_graphpaperediting.moc"
