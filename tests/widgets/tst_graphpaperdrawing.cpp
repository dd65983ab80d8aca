/*
 * Drives the GraphPaper widget from outside and checks what it holds and what it paints. It covers
 * the points and lines the widget owns, the world box fitted around them, the view and its
 * world-to-screen transform, the grid tied to world 0, the margins for numbers and labels,
 * zooming, scroll bars and the hover selection. Most tests set the graph up through the
 * GraphPaperTestSupport helpers, show it and set world and view, then compare pixels of a grab
 * against the style colours kPoint, kLine, kGrid, kGridLabel and kBackground. Curves are built the
 * way the editor builds them, so shared line ends must collapse into single points. The last test
 * pins the order of the widget's virtual methods in its vtable.
 */
#include "GraphPaper.h"
#include "GraphPaperTestSupport.h"
#include "VirtualSlot.h"

#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using namespace GraphPaperTest;

// What the graph paper holds and how it draws it: content and world, the
// world/view/screen transforms, the grid anchored at world 0, the drawing
// order, and drawing that survives odd sizes and extreme values.
class tst_GraphPaperDrawing : public QObject
{
    Q_OBJECT

private slots:
    void designerConstructionAndDefaults();
    void sharedLineEndsGiveOnePointEach_data();
    void sharedLineEndsGiveOnePointEach();
    void worldBecomesTheBoundingBoxWhileTheViewStays();
    void pointMovedThroughItsPointerIsFoundWhereItIs_data();
    void pointMovedThroughItsPointerIsFoundWhereItIs();
    void addLineJoinsAMovedPointOnceTheGraphHasLooked_data();
    void addLineJoinsAMovedPointOnceTheGraphHasLooked();
    void pointsMovedOntoOnePlaceAreFoundInListOrder();
    void viewToScreenAndBack_data();
    void viewToScreenAndBack();
    void viewOfZeroWidthGivesOnePixelPerUnit();
    void pointMarkerOutlinesItsPickBox();
    void linesAreDrawnOverPointMarkers();
    void gridIsDrawnOverTheTexts();
    void gridIsAnchoredAtWorldZero_data();
    void gridIsAnchoredAtWorldZero();
    void gridStepZeroDrawsNoGrid();
    void marginsMakeRoomForNumbersAndLabels();
    void overlappingYNumbersAreThinned();
    void gridNumbersShowTheDecimalsOfTheStep();
    void titlesAreDecodedAsUtf8();
    void zoomInThenOutRestoresTheViewAndFitLeavesAMargin();
    void zoomInAndOutByOneFactorIsExact_data();
    void zoomInAndOutByOneFactorIsExact();
    void wheelZoomKeepsTheWorldPointUnderTheMouse();
    void deepZoomAndHugeValuesStayInPixelRange();
    void resizeToNothingAndBackDrawsAgain();
    void zeroDrawingAreaAndZeroSnapGiveFiniteCursor();
    void fullRefreshWithoutHoverReportsNoSelection();
    void sampleGraph();
    void testPatternHasTwoAxesAndTwelveChords();
    void scrollBarsMoveTheView();
    void virtualOperationsKeepTheirSlotOrder();
};

// Checks the state of a graph built the way a form builds it, before any refresh. There is no
// cursor or selected point (-1), edit mode is 0, and the grid and end points are shown. Snap and
// auto delete are off, closed polygon mode is on and the zoom level is 1.
void tst_GraphPaperDrawing::designerConstructionAndDefaults()
{
    QWidget parent;
    auto* graph = new GraphPaper(&parent);
    QCOMPARE(graph->parentWidget(), &parent);
    QVERIFY(graph->hasMouseTracking());
    QVERIFY(graph->autoFillBackground());
    QCOMPARE(graph->m_nCursorPointIndex, -1);
    QCOMPARE(graph->m_nSelectedPointIndex, -1);
    QCOMPARE(graph->GetEditMode(), 0);
    QVERIFY(graph->GridVisible());
    QVERIFY(!graph->SnapToGridOn());
    QVERIFY(graph->GetShowEndPoints());
    QVERIFY(!graph->GetAutoDeletePoints());
    QVERIFY(graph->GetClosedPolygonMode());
    QCOMPARE(graph->GetZoomLevel(), 1.0);
    // The drawing area starts as the empty QRect from (0, 0) to (-1, -1), so it is computed only
    // by a later refresh.
    QCOMPARE(graph->GetDrawingArea(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    QCOMPARE(graph->m_Style, GraphPaperStyle(QPalette()));
    // The three form hooks all report success on a fresh graph.
    QVERIFY(graph->Validate() && graph->TransferDataToWindow() && graph->TransferDataFromWindow());
    GraphPaper alone;
    QCOMPARE(alone.parentWidget(), nullptr);
    // A graph without a parent still keeps a picture the size of the widget.
    QCOMPARE(alone.GetPicture().size(), alone.size());
}

void tst_GraphPaperDrawing::sharedLineEndsGiveOnePointEach_data()
{
    QTest::addColumn<QList<QPointF>>("curve");
    QTest::addColumn<int>("points");
    QTest::newRow("three curve points") << QList<QPointF>{{0, 0}, {1, 5}, {2, 0}} << 3;
    // These ends are 5e-7 apart on each axis, which is within 1e-6, so they merge. The four curve
    // points give three graph points.
    QTest::newRow("two equal within 1e-6") << QList<QPointF>{{0, 0}, {1, 5}, {1 + 5e-7, 5 - 5e-7}, {2, 0}} << 3;
    // Here the ends are 2e-6 apart, beyond the merge distance, so all four points stay separate.
    QTest::newRow("two apart by 2e-6") << QList<QPointF>{{0, 0}, {1, 5}, {1 + 2e-6, 5}, {2, 0}} << 4;
    QTest::newRow("single point") << QList<QPointF>{{3, 4}} << 1;
}

void tst_GraphPaperDrawing::sharedLineEndsGiveOnePointEach()
{
    QFETCH(QList<QPointF>, curve);
    QFETCH(int, points);
    GraphPaper graph;
    // As the editor draws a curve: the first point to itself, then one line per pair.
    graph.AddLine(curve.first().x(), curve.first().y(), curve.first().x(), curve.first().y());
    for (int i = 1; i < curve.size(); ++i)
        graph.AddLine(curve.at(i - 1).x(), curve.at(i - 1).y(), curve.at(i).x(), curve.at(i).y());
    // Shared ends are stored once, so the point count is the number of distinct positions.
    QCOMPARE(graph.GetPointCount(), points);
    // Lines still number one per curve point, because the first point's self line is counted.
    QCOMPARE(graph.GetLineCount(), curve.size());
    // The last curve point is always the newest point, at index points - 1.
    QCOMPARE(graph.GetPoint(points - 1)->x, curve.last().x());
    // The first line joins the first point to itself.
    QCOMPARE(graph.GetLine(0)->GetStart(), graph.GetLine(0)->GetEnd());
}

// Adding lines replaces the world with the bounding box of the points. For the points (1, 2), (3,
// -4) and (6, 8) that box is x 1..6 and y -4..8, giving size 5 by 12. The view set by SetViewAll
// keeps the earlier world's 10 by 100.
void tst_GraphPaperDrawing::worldBecomesTheBoundingBoxWhileTheViewStays()
{
    GraphPaper graph;
    graph.SetWorld(0, 0, 10, 100);
    graph.SetViewAll();
    graph.AddLine(1, 2, 3, -4);
    graph.AddLine(3, -4, 6, 8);
    QCOMPARE(graph.Wx(), 1.0);
    QCOMPARE(graph.Wy(), -4.0);
    QCOMPARE(graph.WSizeX(), 5.0);
    QCOMPARE(graph.WSizeY(), 12.0);
    QCOMPARE(graph.Vx(), 0.0);
    QCOMPARE(graph.VSizeX(), 10.0);
    QCOMPARE(graph.VSizeY(), 100.0);
    graph.ClearObjects();
    // With no objects left, the recomputed world collapses to a zero box at the origin.
    graph.CalculateWorldMetrics();
    QCOMPARE(graph.WSizeX(), 0.0);
    QCOMPARE(graph.Wx(), 0.0);
}

namespace {

// The editor's way of drawing the curve (0, 0), (10, 5), (20, 0): the first
// point to itself, then one line per pair.
void threePointCurve(GraphPaper& graph)
{
    // This self line creates point 0 at (0, 0). The next two lines add points 1 at (10, 5) and 2
    // at (20, 0), reusing the shared ends.
    graph.AddLine(0, 0, 0, 0);
    graph.AddLine(0, 0, 10, 5);
    graph.AddLine(10, 5, 20, 0);
}

// The middle point, through one of the pointers the graph hands out.
GPoint* middlePointBy(GraphPaper& graph, const QString& handle)
{
    // A second AddPoint at an occupied place returns the existing point rather than a new one.
    if (handle == QLatin1String("AddPoint"))
        return graph.AddPoint(10, 5); // joins the point already there
    if (handle == QLatin1String("GetEnd"))
        return graph.GetLine(1)->GetEnd();
    return graph.GetLine(2)->GetStart();
}

void moveBy(GPoint* p, const QString& how, QPointF to)
{
    // Set is called with a third argument of true, while the other way writes the public fields
    // directly. The tests expect both moves to behave alike.
    if (how == QLatin1String("Set")) {
        p->Set(to.x(), to.y(), true);
    } else {
        p->x = to.x();
        p->y = to.y();
    }
}

void addHandlesAndMoves()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("how");
    // Each of three handles is paired with each of two ways to move, giving six rows.
    for (const char* handle : {"AddPoint", "GetEnd", "GetStart"}) {
        for (const char* how : {"x and y", "Set"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(handle), QLatin1String(how))))
                << QString::fromLatin1(handle) << QString::fromLatin1(how);
    }
}

} // namespace

// The graph hands out its own points, whose coordinates are public. Moved
// that way, a point is found at its new place and not at its old one, and
// the world follows it, both beyond the old box and into it.
void tst_GraphPaperDrawing::pointMovedThroughItsPointerIsFoundWhereItIs_data()
{
    addHandlesAndMoves();
}

void tst_GraphPaperDrawing::pointMovedThroughItsPointerIsFoundWhereItIs()
{
    QFETCH(QString, handle);
    QFETCH(QString, how);
    GraphPaper graph;
    threePointCurve(graph);
    GPoint* middle = middlePointBy(graph, handle);
    // Whichever handle was used, the pointer is the graph's own point 1, so moving it moves the
    // stored point.
    QCOMPARE(middle, graph.GetPoint(1));

    moveBy(middle, how, QPointF(30, 8));
    // The move went through the fields with nothing calling the graph, yet lookups follow the
    // point to its new place.
    QCOMPARE(graph.FindPoint(30, 8), middle);
    QCOMPARE(graph.FindPoint(10, 5), nullptr);
    // With the points at (0, 0), (30, 8) and (20, 0), the box is x 0..30 and y 0..8.
    graph.CalculateWorldMetrics();
    QCOMPARE(graph.Wx(), 0.0);
    QCOMPARE(graph.Wy(), 0.0);
    QCOMPARE(graph.WSizeX(), 30.0);
    QCOMPARE(graph.WSizeY(), 8.0);

    // Moved again before any lookup: the box shrinks to the points as they are.
    moveBy(middle, how, QPointF(5, -3));
    // With the points at (0, 0), (5, -3) and (20, 0), the box is x 0..20 and y -3..0, so it
    // shrinks to size 20 by 3.
    graph.CalculateWorldMetrics();
    QCOMPARE(graph.Wx(), 0.0);
    QCOMPARE(graph.Wy(), -3.0);
    QCOMPARE(graph.WSizeX(), 20.0);
    QCOMPARE(graph.WSizeY(), 3.0);
    QCOMPARE(graph.FindPoint(5, -3), middle);
    QCOMPARE(graph.FindPoint(30, 8), nullptr);
    // Moving never adds points or drops them.
    QCOMPARE(graph.GetPointCount(), 3);
}

// Adding a line looks a point up for each end. Once the graph has looked at
// its points (a lookup, the world, a refresh or a drawing), an end at the
// moved point's new place joins it and one at its old place is a new point.
void tst_GraphPaperDrawing::addLineJoinsAMovedPointOnceTheGraphHasLooked_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("look");
    // Four kinds of look, each with three handle and move pairs, give twelve rows.
    for (const char* look : {"FindPoint", "CalculateWorldMetrics", "RefreshGraph(false)", "RefreshGraph(true)"}) {
        QTest::newRow(qPrintable(QStringLiteral("AddPoint, x and y, %1").arg(QLatin1String(look))))
            << QStringLiteral("AddPoint") << QStringLiteral("x and y") << QString::fromLatin1(look);
        QTest::newRow(qPrintable(QStringLiteral("GetStart, Set, %1").arg(QLatin1String(look))))
            << QStringLiteral("GetStart") << QStringLiteral("Set") << QString::fromLatin1(look);
        QTest::newRow(qPrintable(QStringLiteral("GetEnd, x and y, %1").arg(QLatin1String(look))))
            << QStringLiteral("GetEnd") << QStringLiteral("x and y") << QString::fromLatin1(look);
    }
}

void tst_GraphPaperDrawing::addLineJoinsAMovedPointOnceTheGraphHasLooked()
{
    QFETCH(QString, handle);
    QFETCH(QString, how);
    QFETCH(QString, look);
    GraphPaper graph;
    plainGraph(graph);
    setWorldAndView(graph, 0, 0, 100, 100);
    threePointCurve(graph);
    GPoint* middle = middlePointBy(graph, handle);
    moveBy(middle, how, QPointF(30, 8));
    if (look == QLatin1String("FindPoint"))
        graph.FindPoint(-1, -1);
    else if (look == QLatin1String("CalculateWorldMetrics"))
        graph.CalculateWorldMetrics();
    else
        graph.RefreshGraph(look == QLatin1String("RefreshGraph(true)"));

    // The start at (20, 0) joins point 2, and the end at the moved place (30, 8) joins the middle
    // point, so the count stays at 3.
    GLine* line = graph.AddLine(20, 0, 30, 8);
    QCOMPARE(graph.GetPointCount(), 3);
    QCOMPARE(line->GetEnd(), middle);
    QCOMPARE(line->GetStart(), graph.GetPoint(2));
    // (10, 5) is where the middle point used to be, and nothing stands there now. That end becomes
    // a new point 3.
    line = graph.AddLine(30, 8, 10, 5);
    QCOMPARE(line->GetStart(), middle);
    QCOMPARE(graph.GetPointCount(), 4);
    QCOMPARE(line->GetEnd(), graph.GetPoint(3));
}

// Two points moved onto one place, in either order: the first in list order
// is the one found, whichever of them the place was filed under.
void tst_GraphPaperDrawing::pointsMovedOntoOnePlaceAreFoundInListOrder()
{
    GraphPaper graph;
    threePointCurve(graph);
    // first is point 0 at (0, 0), and last is point 2 at (20, 0).
    GPoint* first = graph.GetLine(1)->GetStart();
    GPoint* last = graph.GetLine(2)->GetEnd();
    QCOMPARE(first, graph.GetPoint(0));
    QCOMPARE(last, graph.GetPoint(2));
    // The first point onto the last one's place.
    first->x = 20;
    QCOMPARE(graph.FindPoint(20, 0), first);
    QCOMPARE(graph.FindPoint(0, 0), nullptr);
    // Both back apart, then the last onto the first one's place.
    first->x = 0;
    QCOMPARE(graph.FindPoint(20, 0), last);
    // last moves onto first's place. first still wins at (0, 0), and (20, 0) is empty.
    last->x = 0;
    QCOMPARE(graph.FindPoint(0, 0), first);
    QCOMPARE(graph.FindPoint(20, 0), nullptr);
}

void tst_GraphPaperDrawing::viewToScreenAndBack_data()
{
    QTest::addColumn<QPointF>("world");
    QTest::addColumn<QPoint>("screen");
    // A view of 100 by 100 on a 200-pixel square gives 2 pixels per unit. Screen y is flipped, so
    // y = 200 - 2 * world y.
    QTest::newRow("centre") << QPointF(50, 50) << QPoint(100, 100);
    QTest::newRow("view origin lies one below the last row") << QPointF(0, 0) << QPoint(0, 200);
    QTest::newRow("top right") << QPointF(100, 100) << QPoint(200, 0);
    // 10.225 * 2 = 20.45 pixels, which lands on column 21. 10.2 * 2 = 20.4 lands on column 20.
    QTest::newRow("rounding at 0.45 of a pixel goes up") << QPointF(10.225, 20) << QPoint(21, 160);
    QTest::newRow("below 0.44 goes down") << QPointF(10.2, 20) << QPoint(20, 160);
}

void tst_GraphPaperDrawing::viewToScreenAndBack()
{
    QFETCH(QPointF, world);
    QFETCH(QPoint, screen);
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    setWorldAndView(graph, 0, 0, 100, 100);
    QCOMPARE(graph.GetDrawingArea(), QRect(QPoint(0, 0), QPoint(199, 199)));
    QCOMPARE(graph.GetScaleX(), 2.0);
    QCOMPARE(graph.GetScaleY(), 2.0);
    GPoint p(world.x(), world.y());
    graph.ViewToScreen(p);
    QCOMPARE(p.GetScreen(), screen);
    // Going back gives the world position of the integer pixel, not the original value. For the
    // 10.225 row, column 21 gives x 10.5.
    graph.ScreenToView(p, false);
    QCOMPARE(p.x, screen.x() / 2.0);
    // The y value mirrors the flip: row 160 gives (200 - 160) / 2 = 20.
    QCOMPARE(p.y, (200 - screen.y()) / 2.0);
    // With snapping on, the world position falls on the snap grid.
    graph.EnableSnapToGrid(true);
    graph.SetSnapToGridSize(5.0, 20.0);
    p.SetScreen(23, 130); // world (11.5, 35)
    graph.ScreenToView(p, true);
    // 11.5 snaps to 10, the nearest multiple of the x step 5. 35 snaps to 40, the nearest multiple
    // of the y step 20 (35 / 20 = 1.75 rounds to 2).
    QCOMPARE(p.x, 10.0);
    QCOMPARE(p.y, 40.0);
}

void tst_GraphPaperDrawing::viewOfZeroWidthGivesOnePixelPerUnit()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    // A view with zero size on an axis falls back to a scale of 1 on that axis instead of dividing
    // by zero.
    setWorldAndView(graph, 0, 0, 0, 0);
    QCOMPARE(graph.GetScaleX(), 1.0);
    QCOMPARE(graph.GetScaleY(), 1.0);
    // Without uniform scale each axis keeps its own.
    graph.SetView(0, 0, 0, 50);
    graph.RefreshGraph(true);
    QCOMPARE(graph.GetScaleX(), 1.0);
    // X has zero width and stays at 1. Y is 200 pixels over 50 units, which gives 4.
    QCOMPARE(graph.GetScaleY(), 4.0);
    graph.SetUniformScale(true);
    graph.SetView(0, 0, 25, 50);
    graph.RefreshGraph(true);
    // With uniform scale, a 25 by 50 view would give 8 on x and 4 on y. Both axes take 4, so the
    // whole view still fits.
    QCOMPARE(graph.GetScaleX(), 4.0);
    QCOMPARE(graph.GetScaleY(), 4.0);
}

void tst_GraphPaperDrawing::pointMarkerOutlinesItsPickBox()
{
    GraphPaper graph;
    plainGraph(graph);
    graph.ShowGrid(false);
    QVERIFY(showAndWait(graph));
    // The point at world (50, 50) lands on screen (100, 100).
    graph.AddPoint(50, 50);
    setWorldAndView(graph, 0, 0, 100, 100);
    const QImage image = graph.grab().toImage();
    // The marker is the outline of a square from 96 to 104 on each axis. Its corners and edges are
    // coloured, while the centre and the pixels just outside (95 and 105) stay background.
    QCOMPARE(image.pixelColor(96, 96), kPoint);
    QCOMPARE(image.pixelColor(104, 104), kPoint);
    QCOMPARE(image.pixelColor(96, 100), kPoint);
    QCOMPARE(image.pixelColor(100, 100), kBackground);
    QCOMPARE(image.pixelColor(105, 100), kBackground);
    QCOMPARE(image.pixelColor(95, 95), kBackground);
    // Hidden markers: in mode 3, or with end points off.
    graph.SetEditMode(GraphPaperHidePointsMode);
    graph.RefreshGraph(true);
    QCOMPARE(pixelAt(graph, QPoint(96, 96)), kBackground);
    graph.SetEditMode(GraphPaperAddMode);
    // Turning end points off hides the marker, and turning them back on shows it again, each
    // without an explicit refresh.
    graph.toggleShowEndPoints();
    QCOMPARE(pixelAt(graph, QPoint(96, 96)), kBackground);
    graph.toggleShowEndPoints();
    QCOMPARE(pixelAt(graph, QPoint(96, 96)), kPoint);
}

void tst_GraphPaperDrawing::linesAreDrawnOverPointMarkers()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    // A grid step of 25 at 2 pixels per unit puts a grid line every 50 pixels.
    graph.SetGridSize(25.0);
    graph.AddLine(10, 50, 90, 50);
    setWorldAndView(graph, 0, 0, 100, 100);
    const QImage image = graph.grab().toImage();
    // The line at screen y 100 runs from x 20 to 180 across both markers'
    // edges and the grid line at world x 50.
    QCOMPARE(image.pixelColor(24, 100), kLine);
    QCOMPARE(image.pixelColor(100, 100), kLine);
    // Column 16 is the left edge of the start marker, which lies left of where the line begins at
    // 20. It keeps the point colour. Column 24 is on the line, and the line colour covers the
    // marker's right edge there.
    QCOMPARE(image.pixelColor(16, 100), kPoint);
    QCOMPARE(image.pixelColor(24, 96), kPoint);
    // Column 100 is world x 50, where a vertical grid line runs. Away from the curve it shows the
    // grid colour, while at row 100 the line covers it.
    QCOMPARE(image.pixelColor(100, 30), kGrid);
    QCOMPARE(image.pixelColor(100, 0), kGrid);
}

void tst_GraphPaperDrawing::gridIsDrawnOverTheTexts()
{
    GraphPaper graph;
    plainGraph(graph);
    graph.SetTitle("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    QVERIFY(showAndWait(graph));
    graph.SetGridSize(10.0);
    setWorldAndView(graph, 0, 0, 100, 100);
    const QImage image = graph.grab().toImage();
    // The row checked lies two pixels above the label font's baseline, inside the title's capital
    // letters.
    const int textRow = QFontMetrics(graph.m_Style.fontGridLabel).ascent() - 2;
    // The title is there, in the label colour, and the vertical grid lines
    // every 20 pixels run through it.
    bool textSeen = false;
    for (int x = 0; x < kSide && !textSeen; ++x)
        textSeen = image.pixelColor(x, textRow) == kGridLabel;
    QVERIFY(textSeen);
    // With grid step 10 at 2 pixels per unit, vertical lines fall every 20 pixels. Each of them
    // shows the grid colour on the text row, so the grid is painted after the title.
    for (int x = 20; x < kSide; x += 20)
        QCOMPARE(image.pixelColor(x, textRow), kGrid);
}

void tst_GraphPaperDrawing::gridIsAnchoredAtWorldZero_data()
{
    QTest::addColumn<double>("viewX");
    QTest::addColumn<double>("viewY");
    QTest::addColumn<int>("firstVertical");
    QTest::addColumn<int>("firstHorizontalFromBottom");
    // Grid step 10 at 2 pixels per unit: lines every 20 pixels through world 0.
    QTest::newRow("view at 0") << 0.0 << 0.0 << 0 << 200;
    // With the view at -7, world 0 is 7 units (14 pixels) from the left edge. Counted from the
    // bottom it sits at 200 - 14 = 186. With the view at 3, the next multiple of 10 is 7 units in,
    // which gives the same pixels.
    QTest::newRow("view at -7") << -7.0 << -7.0 << 14 << 186;
    QTest::newRow("view at 3") << 3.0 << 3.0 << 14 << 186;
}

void tst_GraphPaperDrawing::gridIsAnchoredAtWorldZero()
{
    QFETCH(double, viewX);
    QFETCH(double, viewY);
    QFETCH(int, firstVertical);
    QFETCH(int, firstHorizontalFromBottom);
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    graph.SetGridSize(10.0);
    graph.SetWorld(viewX, viewY, 100, 100);
    graph.SetViewAll();
    graph.RefreshGraph(true);
    const QImage image = graph.grab().toImage();
    // Checks each vertical line on row 5, and that the column to its right is background, so every
    // grid line is one pixel wide.
    for (int x = firstVertical; x < kSide; x += 20) {
        QCOMPARE(image.pixelColor(x, 5), kGrid);
        QCOMPARE(image.pixelColor(x + 1, 5), x + 1 == firstVertical + 20 ? kGrid : kBackground);
    }
    // Horizontal lines are stepped upward from the bottom one. A row at or past the widget's
    // height is skipped, so the view at 0 does not check row 200.
    for (int y = firstHorizontalFromBottom; y >= 0; y -= 20) {
        if (y < kSide)
            QCOMPARE(image.pixelColor(5, y), kGrid);
    }
    // The middle of a grid cell, 10 pixels from both lines, must be empty.
    QCOMPARE(image.pixelColor(firstVertical + 10, firstHorizontalFromBottom - 10), kBackground);
}

void tst_GraphPaperDrawing::gridStepZeroDrawsNoGrid()
{
    GraphPaper graph;
    graph.SetStyle(distinctStyle());
    graph.resize(300, 200);
    QVERIFY(showAndWait(graph));
    // A zero step draws no grid lines. The whole grab then stays background, so no grid numbers
    // are painted either.
    graph.SetGridSize(0.0);
    setWorldAndView(graph, 0, 0, 100, 100);
    const QImage image = graph.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c == kBackground, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void tst_GraphPaperDrawing::marginsMakeRoomForNumbersAndLabels()
{
    GraphPaper graph;
    graph.SetStyle(distinctStyle());
    graph.resize(300, 200);
    QVERIFY(showAndWait(graph));
    graph.SetLabelX("Seconds");
    graph.SetLabelY("Newtons of thrust, a long label");
    setWorldAndView(graph, 0, 0, 10, 10);
    const QFontMetrics metrics(graph.font());
    // The left margin is the wider of the Y label and the widest number the margin is sized for.
    // The bottom loses one text height for the X label and one for the X numbers.
    const int left = std::max(metrics.horizontalAdvance(QStringLiteral("Newtons of thrust, a long label")),
                              metrics.horizontalAdvance(QStringLiteral("99.999")));
    // The drawing area runs to the widget's full width and height (300 and 200), not to one pixel
    // less.
    QCOMPARE(graph.GetDrawingArea(), QRect(QPoint(left, 0), QPoint(300, 200 - 2 * metrics.height())));
    graph.SetLabelY(nullptr);
    graph.SetLabelX(nullptr);
    graph.ShowGridValuesX(false);
    graph.RefreshGraph(true);
    // With both labels gone and X numbers hidden, only the Y number margin remains on the left,
    // and the bottom reaches 200.
    QCOMPARE(graph.GetDrawingArea(),
             QRect(QPoint(metrics.horizontalAdvance(QStringLiteral("99.999")), 0), QPoint(300, 200)));
    graph.toggleShowGridLabels(); // X numbers on, Y numbers off
    // Now no left margin remains, and the bottom is one text height short for the X numbers.
    QCOMPARE(graph.GetDrawingArea(), QRect(QPoint(0, 0), QPoint(300, 200 - metrics.height())));
}

void tst_GraphPaperDrawing::overlappingYNumbersAreThinned()
{
    GraphPaper graph;
    graph.SetStyle(distinctStyle());
    graph.ShowGridValuesX(false);
    graph.SetUniformScale(false);
    graph.resize(300, 400);
    QVERIFY(showAndWait(graph));
    // 100 grid lines 4 pixels apart, far closer than a text is high.
    graph.SetGridSize(1.0);
    setWorldAndView(graph, 0, 0, 100, 100);
    const QImage image = graph.grab().toImage();
    const int left = graph.GetDrawingArea().left();
    const int textHeight = QFontMetrics(graph.m_Style.fontGridLabel).height();
    int rowsWithText = 0;
    int gaps = 0;
    bool previous = false;
    // Scans every row to the left of the drawing area, stopping 3 pixels short of it, and records
    // whether the label colour appears. Each change from a text row to an empty row counts as a
    // gap.
    for (int y = 0; y < 400; ++y) {
        bool text = false;
        for (int x = 0; x < left - 3 && !text; ++x)
            text = image.pixelColor(x, y) == kGridLabel;
        rowsWithText += text;
        gaps += previous && !text;
        previous = text;
    }
    QVERIFY(rowsWithText > 0);
    // Each number stands apart from the next: at least one number per text
    // height of rows, but with empty rows between them.
    QVERIFY2(gaps >= 400 / (2 * textHeight), qPrintable(QString::number(gaps)));
    QVERIFY(rowsWithText < 400 - gaps);
}

void tst_GraphPaperDrawing::gridNumbersShowTheDecimalsOfTheStep()
{
    GraphPaper graph;
    graph.SetStyle(distinctStyle());
    graph.ShowGridValuesY(false);
    graph.SetUniformScale(false);
    graph.resize(600, 200);
    QVERIFY(showAndWait(graph));
    // One decimal would write 0.05 and 0.10 both as "0.1".
    graph.SetGridSize(0.05, 1.0);
    setWorldAndView(graph, 0, 0, 0.4, 4);
    const QImage image = graph.grab().toImage();
    const QRect area = graph.GetDrawingArea();
    const int textHeight = QFontMetrics(graph.m_Style.fontGridLabel).height();

    // The ink of each number below the area, left to right.
    QVector<QPair<int, int>> numbers;
    int start = -1;
    int gap = 0;
    // Each column is checked for ink in the band just below the drawing area. Runs of ink
    // separated by more than 4 empty columns are grouped into one number, stored as its first and
    // last inked columns.
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = area.bottom() + 2; y < std::min(image.height(), area.bottom() + textHeight) && !ink; ++y)
            ink = image.pixelColor(x, y) != kBackground; // anti-aliased text
        if (ink) {
            if (start < 0)
                start = x;
            gap = 0;
        } else if (start >= 0 && ++gap > 4) {
            numbers.append(qMakePair(start, x - gap));
            start = -1;
        }
    }
    QVERIFY2(numbers.size() >= 3, qPrintable(QString::number(numbers.size())));
    const QFontMetrics metrics(graph.m_Style.fontGridLabel);
    const int twoDecimals = metrics.horizontalAdvance(QStringLiteral("0.05"));
    const int oneDecimal = metrics.horizontalAdvance(QStringLiteral("0.1"));
    // The second number is measured. Its ink width lies nearer the advance of "0.05" than that of
    // "0.1", so two decimals were written.
    const int inkWidth = numbers.at(1).second - numbers.at(1).first + 1;
    QVERIFY2(std::abs(inkWidth - twoDecimals) < std::abs(inkWidth - oneDecimal),
             qPrintable(QStringLiteral("%1 vs %2/%3").arg(inkWidth).arg(twoDecimals).arg(oneDecimal)));
}

void tst_GraphPaperDrawing::titlesAreDecodedAsUtf8()
{
    GraphPaper graph;
    const QString title = QStringLiteral("Thrust curve for M\u00fcller \u00c6ro G80");
    // The setters take raw bytes. UTF-8 input comes back as the same QString, and nullptr gives an
    // empty one.
    graph.SetTitle(title.toUtf8().constData());
    graph.SetLabelX(QStringLiteral("\u00b5s").toUtf8().constData());
    graph.SetLabelY(nullptr);
    QCOMPARE(graph.GetTitle(), title);
    QCOMPARE(graph.GetLabelX(), QStringLiteral("\u00b5s"));
    QCOMPARE(graph.GetLabelY(), QString());
}

void tst_GraphPaperDrawing::zoomInThenOutRestoresTheViewAndFitLeavesAMargin()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    // This world and view start at (10, 20) with size 100 by 50.
    setWorldAndView(graph, 10, 20, 100, 50);
    QVERIFY(graph.ZoomIn(0.9));
    // Zooming in by 0.9 shrinks the view to 90 wide and keeps it centred: 10 + (100 - 90) / 2 =
    // 15.
    QVERIFY(qAbs(graph.VSizeX() - 90.0) < 1e-9);
    QVERIFY(qAbs(graph.Vx() - 15.0) < 1e-9); // centred on the world
    QVERIFY(graph.ZoomOut(0.9));
    QVERIFY(qAbs(graph.VSizeX() - 100.0) < 1e-9);
    QVERIFY(qAbs(graph.VSizeY() - 50.0) < 1e-9);
    graph.ZoomIn(0.5);
    graph.ZoomToFit();
    // Fitting sets the zoom level to 1 / 0.95. The view becomes 100 / 0.95 ≈ 105.26 wide, which
    // leaves about 2.63 units (0.0263 of the world) on each side.
    QCOMPARE(graph.GetZoomLevel(), 1.0 / 0.95);
    const double margin = (graph.VSizeX() - 100.0) / 2.0;
    QVERIFY(qAbs(margin / 100.0 - 0.0263) < 1e-3);
    QVERIFY(qAbs(graph.Vx() - (10.0 - margin)) < 1e-9);
    // Factors that are no zoom change nothing.
    QVERIFY(!graph.ZoomIn(0.0));
    QVERIFY(!graph.ZoomOut(std::nan("")));
    QCOMPARE(graph.GetZoomLevel(), 1.0 / 0.95);
    graph.zoomInDefault();
    // The default step multiplies the level by 0.9 going in and divides it by 0.9 going out.
    QVERIFY(qAbs(graph.GetZoomLevel() - 0.9 / 0.95) < 1e-12);
    graph.zoomOutDefault();
    QVERIFY(qAbs(graph.GetZoomLevel() - 1.0 / 0.95) < 1e-12);
}

void tst_GraphPaperDrawing::zoomInAndOutByOneFactorIsExact_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("0.9") << 0.9;
    // Multiplied by its inverse, 0.95 would come back as 0.9999999999999999.
    QTest::newRow("0.95") << 0.95;
    QTest::newRow("0.7") << 0.7;
}

void tst_GraphPaperDrawing::zoomInAndOutByOneFactorIsExact()
{
    QFETCH(double, factor);
    GraphPaper graph;
    plainGraph(graph);
    setWorldAndView(graph, 0, 0, 100, 40);
    QVERIFY(graph.ZoomIn(factor));
    QVERIFY(graph.ZoomOut(factor));
    // The level, the view size and the view origin all come back exactly, with no drift in the
    // last bit.
    QCOMPARE(graph.GetZoomLevel(), 1.0);
    QCOMPARE(graph.VSizeX(), 100.0);
    QCOMPARE(graph.VSizeY(), 40.0);
    QCOMPARE(graph.Vx(), 0.0);
    // A factor that would take the level out of the doubles is refused.
    QVERIFY(!graph.ZoomOut(1e-320));
    QCOMPARE(graph.GetZoomLevel(), 1.0);
    QCOMPARE(graph.VSizeX(), 100.0);
}

void tst_GraphPaperDrawing::wheelZoomKeepsTheWorldPointUnderTheMouse()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    setWorldAndView(graph, 0, 0, 100, 100);
    // Screen (40, 60) is world x 40 / 2 = 20 and y (200 - 60) / 2 = 70.
    const QPoint mouse(40, 60); // world (20, 70)
    // A wheel delta of +120 zooms in by 0.9, and -120 zooms back out.
    wheel(graph, mouse, 120);
    QVERIFY(qAbs(graph.VSizeX() - 90.0) < 1e-9);
    // The cursor went through the new view's pixels and back: within a pixel.
    QVERIFY(qAbs(graph.m_CursorPoint.x - 20.0) <= 1.0 / graph.GetScaleX());
    GPoint under;
    under.SetScreen(mouse.x(), mouse.y());
    graph.ScreenToView(under, false);
    // After the zoom, the same pixel maps back to world (20, 70) within half a pixel of the new
    // scale.
    QVERIFY2(qAbs(under.x - 20.0) < 0.5 / graph.GetScaleX(), qPrintable(QString::number(under.x)));
    QVERIFY2(qAbs(under.y - 70.0) < 0.5 / graph.GetScaleY(), qPrintable(QString::number(under.y)));
    wheel(graph, mouse, -120);
    QVERIFY(qAbs(graph.VSizeX() - 100.0) < 1e-9);
}

void tst_GraphPaperDrawing::deepZoomAndHugeValuesStayInPixelRange()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    graph.SetGridSize(10.0);
    graph.AddLine(0, 0, 100, 100);
    // This point lies at 1e300 on x and -1e300 on y, far outside any view.
    graph.AddLine(100, 100, 1e300, -1e300);
    graph.SetWorld(0, 0, 100, 100);
    graph.SetViewAll();
    graph.RefreshGraph(true);
    // 400 steps of 0.9 give 0.9^400 ≈ 5e-19, so a 100-unit view shrinks to about 5e-17.
    for (int i = 0; i < 400; ++i)
        wheel(graph, QPoint(100, 100), 120);
    QVERIFY(graph.VSizeX() < 1e-15);
    // Even at that depth, and for the 1e300 point, every screen coordinate stays within 2^24
    // pixels of the drawing, plus its size.
    for (int i = 0; i < graph.GetPointCount(); ++i) {
        const GPoint* p = graph.GetPoint(i);
        QVERIFY(qAbs(p->ScreenX()) <= (1 << 24) + kSide);
        QVERIFY(qAbs(p->ScreenY()) <= (1 << 24) + kSide + 1);
    }
    // The cursor's world position stays finite at this depth, and the widget still renders.
    QVERIFY(std::isfinite(graph.m_CursorPoint.x));
    QVERIFY(!graph.grab().isNull());
}

void tst_GraphPaperDrawing::resizeToNothingAndBackDrawsAgain()
{
    QWidget window;
    window.resize(300, 300);
    auto* graph = new GraphPaper(&window);
    plainGraph(*graph);
    QVERIFY(showAndWait(window));
    graph->AddPoint(50, 50);
    setWorldAndView(*graph, 0, 0, 100, 100);
    // At zero width the graph keeps no picture.
    graph->resize(0, 120);
    QVERIFY(graph->GetPicture().isNull());
    graph->resize(kSide, 0);
    // Going through zero height and back to full size brings the picture back at full size, with
    // the point's marker redrawn.
    graph->resize(kSide, kSide);
    QCOMPARE(graph->GetPicture().size(), QSize(kSide, kSide));
    QCOMPARE(pixelAt(*graph, QPoint(96, 96)), kPoint);
    QCOMPARE(pixelAt(*graph, QPoint(10, 10)), kBackground);
}

void tst_GraphPaperDrawing::zeroDrawingAreaAndZeroSnapGiveFiniteCursor()
{
    GraphPaper graph;
    graph.SetStyle(distinctStyle());
    graph.ShowGridValuesX(false);
    // X numbers are off, so only the Y number margin takes width.
    const int margin = QFontMetrics(graph.font()).horizontalAdvance(QStringLiteral("99.999"));
    QVERIFY(showAndWait(graph));
    // A window exactly as wide as the number margin less one: no columns to draw in.
    graph.resize(margin - 1, 100);
    QTRY_COMPARE(graph.width(), margin - 1);
    setWorldAndView(graph, 0, 0, 10, 10);
    // A window one column narrower than the margin gives a width of 0, not a negative one.
    QCOMPARE(graph.GetDrawingArea().width(), 0);
    GPoint p;
    p.SetScreen(3, 50);
    // Mapping a pixel with snapping on, over an area with no columns, still gives finite
    // coordinates.
    graph.ScreenToView(p, true);
    QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));

    // Snapping with a zero step leaves that axis unsnapped.
    GraphPaper snapping;
    plainGraph(snapping);
    QVERIFY(showAndWait(snapping));
    setWorldAndView(snapping, 0, 0, 100, 100);
    snapping.EnableSnapToGrid(true);
    // A zero x step leaves x at 23 / 2 = 11.5, while y 35 snaps to 40 on the step of 10.
    snapping.SetSnapToGridSize(0.0, 10.0);
    move(snapping, QPoint(23, 130));
    QCOMPARE(snapping.m_CursorPoint.x, 11.5);
    QCOMPARE(snapping.m_CursorPoint.y, 40.0);
    // The single-argument form sets both steps. With both at zero, (25, 131) maps unsnapped to
    // (12.5, 34.5).
    snapping.SetSnapToGridSize(0.0);
    move(snapping, QPoint(25, 131));
    QCOMPARE(snapping.m_CursorPoint.x, 12.5);
    QCOMPARE(snapping.m_CursorPoint.y, 34.5);
}

void tst_GraphPaperDrawing::fullRefreshWithoutHoverReportsNoSelection()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    // The line adds point 0 at (20, 20) and point 1 at (50, 50).
    graph.AddLine(20, 20, 50, 50);
    setWorldAndView(graph, 0, 0, 100, 100);
    // Hovering over point 1 makes it the cursor point.
    move(graph, screenOf(50, 50));
    QCOMPARE(graph.m_nCursorPointIndex, 1);
    QSignalSpy selected(&graph, &GraphPaper::pointSelected);
    QSignalSpy codes(&graph, &GraphPaper::graphPaperChanged);
    // A full refresh while hovering selects that point. It emits pointSelected(1) once and
    // graphPaperChanged with code 9 alone.
    graph.RefreshGraph(true);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(codesOf(codes), QList<int>{9});
    // The pixel 5 away on each axis lies outside a plain marker, which ends at 4. It shows the
    // selected colour here, so the selected marker is drawn larger.
    QCOMPARE(pixelAt(graph, screenOf(50, 50) + QPoint(5, 5)), kSelectedPoint);

    move(graph, QPoint(150, 150));
    QCOMPARE(graph.m_nCursorPointIndex, -1);
    selected.clear();
    // With no point under the mouse, the refresh emits pointSelected(-1) and clears the selection.
    graph.RefreshGraph(true);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), -1);
    QCOMPARE(graph.m_nSelectedPointIndex, -1);
    QCOMPARE(graph.GetSelectedPoint(), nullptr);
    // Nothing is drawn selected either.
    QCOMPARE(pixelAt(graph, screenOf(50, 50) + QPoint(5, 5)), kBackground);
    QCOMPARE(pixelAt(graph, screenOf(50, 50) + QPoint(4, 4)), kPoint);
}

void tst_GraphPaperDrawing::sampleGraph()
{
    GraphPaper graph;
    graph.resize(500, 300);
    QVERIFY(showAndWait(graph));
    graph.SetStyle(distinctStyle());
    // Whatever the graph showed before, the sample shows both number rows.
    graph.ShowGridValuesX(false);
    graph.ShowGridValuesY(false);
    graph.SetGridSize(7.0);
    graph.CreateSample();
    QCOMPARE(graph.GetGridSizeX(), 2.5);
    QCOMPARE(graph.GetGridSizeY(), 25.0);
    QVERIFY(graph.GridValuesXShown());
    QVERIFY(graph.GridValuesYShown());
    QCOMPARE(graph.GetYdecimals(), 2);
    const QFontMetrics metrics(graph.font());
    // The bottom margin holds two text heights, one for the X label and one for the X numbers.
    QCOMPARE(graph.GetDrawingArea().bottom(), 300 - 2 * metrics.height()); // X label and X numbers
    QVERIFY(graph.GetScaleX() > 10 * graph.GetScaleY()); // no uniform scale
    QCOMPARE(graph.GetTitle(), QStringLiteral("Sample Title"));
    QCOMPARE(graph.GetLabelX(), QStringLiteral("X-Axis"));
    QCOMPARE(graph.GetLabelY(), QStringLiteral("Y-Axis"));
    QCOMPARE(graph.Vx(), 0.0);
    QCOMPARE(graph.VSizeX(), 12.5); // 5 steps of 2.5
    QCOMPARE(graph.VSizeY(), 125.0); // 5 steps of 25
    // Lines from (0, 62.5) through x = 0.2, 0.4, ... 12.4: 62 lines, not closed.
    QCOMPARE(graph.GetPointCount(), 63);
    QCOMPARE(graph.GetLineCount(), 62);
    QCOMPARE(graph.GetPoint(0)->y, 62.5);
    QVERIFY(qAbs(graph.GetPoint(62)->x - 12.4) < 1e-9);
    // The world is the bounding box of the wave.
    QCOMPARE(graph.Wx(), 0.0);
    // The wave's height lies between 120 and 125, so the world box is fitted to the wave, not to
    // the 125-unit view.
    QVERIFY(graph.WSizeY() > 120.0 && graph.WSizeY() <= 125.0);
    // The sample moves and deletes points by itself.
    QVERIFY(graph.GetAutoDeletePoints());
    const QImage image = graph.grab().toImage();
    // Scans the whole grab for at least one pixel in the line colour.
    bool lineSeen = false;
    for (int x = 0; x < image.width() && !lineSeen; ++x)
        for (int y = 0; y < image.height() && !lineSeen; ++y)
            lineSeen = image.pixelColor(x, y) == kLine;
    QVERIFY(lineSeen);
}

void tst_GraphPaperDrawing::testPatternHasTwoAxesAndTwelveChords()
{
    GraphPaper graph;
    graph.SetWorld(-10, -10, 20, 20);
    graph.GenerateTestPattern();
    // Axes of 2 lines (4 points); 12 chords whose last ends at the first point.
    QCOMPARE(graph.GetLineCount(), 14);
    QCOMPARE(graph.GetPointCount(), 4 + 12);
}

void tst_GraphPaperDrawing::scrollBarsMoveTheView()
{
    GraphPaper graph;
    plainGraph(graph);
    QVERIFY(showAndWait(graph));
    setWorldAndView(graph, 0, 0, 100, 100);
    // Zooming in by 0.5 on the 100-unit world leaves a 50 by 50 view, so each axis can scroll over
    // 50 units.
    graph.ZoomIn(0.5); // a view of 50 x 50
    QScrollBar horizontal(Qt::Horizontal);
    QScrollBar vertical(Qt::Vertical);
    horizontal.setRange(0, 1000);
    vertical.setRange(0, 1000);
    // The graph sets the bars' steps when they are attached. A 50-unit view over a 1000 range
    // gives a page step of 200.
    graph.attachScrollBars(&horizontal, &vertical);
    QCOMPARE(horizontal.pageStep(), 200);
    horizontal.setValue(1000);
    // The horizontal bar at its maximum of 1000 puts the view at the end of the 50 scrollable
    // units.
    QCOMPARE(graph.Vx(), 50.0);
    vertical.setValue(250);
    // Vertical value 250 of 1000 gives 37.5, three quarters of the scrollable 50. The vertical bar
    // runs the other way, top to bottom.
    QCOMPARE(graph.Vy(), 37.5);
}

// The owner calls the graph's own operations through its vtable: they follow
// the widget's inherited ones one after another, in this order.
void tst_GraphPaperDrawing::virtualOperationsKeepTheirSlotOrder()
{
    const QVector<std::ptrdiff_t> order{
                                      slotOf(&GraphPaper::Validate),
                                      slotOf(&GraphPaper::TransferDataToWindow),
                                      slotOf(&GraphPaper::TransferDataFromWindow),
                                      slotOf(&GraphPaper::ZoomToFit),
                                      slotOf(&GraphPaper::horizontalScrollChanged),
                                      slotOf(&GraphPaper::verticalScrollChanged),
                                      slotOf(&GraphPaper::PopUndoList),
                                      slotOf(&GraphPaper::PushUndoList),
                                      slotOf(&GraphPaper::DeletePoint),
                                      slotOf(&GraphPaper::DeleteSelectedPoint),
                                      slotOf(&GraphPaper::SetAutoDeletePoints),
                                      slotOf(&GraphPaper::GetAutoDeletePoints),
                                      slotOf(&GraphPaper::SetShowEndPoints),
                                      slotOf(&GraphPaper::GetShowEndPoints),
                                      slotOf(&GraphPaper::RegeneratePolygonLines),
                                      slotOf(&GraphPaper::SetClosedPolygonMode),
                                      slotOf(&GraphPaper::GetClosedPolygonMode),
                                      slotOf(static_cast<unsigned long (GraphPaper::*)(double, double, bool, unsigned long)>(&GraphPaper::AddPoint)),
                                      slotOf(&GraphPaper::FindAttachedLines),
                                      slotOf(&GraphPaper::ChamferAtPoint),
                                      slotOf(&GraphPaper::WSizeY),
                                      slotOf(&GraphPaper::WSizeX),
                                      slotOf(&GraphPaper::Wy),
                                      slotOf(&GraphPaper::Wx),
                                      slotOf(&GraphPaper::UpdateSelectedLine),
                                      slotOf(&GraphPaper::ZoomOut),
                                      slotOf(&GraphPaper::ZoomIn),
                                      slotOf(&GraphPaper::CalculateScrollRange),
                                      slotOf(&GraphPaper::SelectPoint),
                                      slotOf(&GraphPaper::CalculateWorldMetrics),
                                      slotOf(&GraphPaper::LineSelected),
                                      slotOf(&GraphPaper::UpdateSelectedPoint),
                                      slotOf(static_cast<GLine* (GraphPaper::*)(const GPoint&, const GPoint&)>(&GraphPaper::AddLine)),
                                      slotOf(&GraphPaper::UpdateMovedPoint),
                                      slotOf(&GraphPaper::SetAutoMovePoint),
                                      slotOf(&GraphPaper::SetWorldUnits),
                                      slotOf(static_cast<void (GraphPaper::*)(bool)>(&GraphPaper::SetRestoreLastSelectedPoint)),
                                      slotOf(static_cast<void (GraphPaper::*)(double, double)>(&GraphPaper::SetRestoreLastSelectedPoint)),
                                      slotOf(&GraphPaper::PointDragMove),
                                      slotOf(&GraphPaper::PointDragEnd),
                                      slotOf(&GraphPaper::PointDragBegin),
                                      slotOf(&GraphPaper::SetEditMode),
                                      slotOf(&GraphPaper::GetEditMode),
                                      slotOf(&GraphPaper::CursorOverPoint),
                                      slotOf(&GraphPaper::SignalChanges),
                                      slotOf(&GraphPaper::DrawAPoint),
                                      slotOf(&GraphPaper::CalculateLabelMetrics),
                                      slotOf(&GraphPaper::ShowGridValuesY),
                                      slotOf(&GraphPaper::ShowGridValuesX),
                                      slotOf(&GraphPaper::SetLabelY),
                                      slotOf(&GraphPaper::SetYdecimals),
                                      slotOf(&GraphPaper::SetLabelX),
                                      slotOf(&GraphPaper::SetXdecimals),
                                      slotOf(&GraphPaper::SetTitle),
                                      slotOf(&GraphPaper::RefreshGraph),
                                      slotOf(&GraphPaper::CalculateScreenMetrics),
                                      slotOf(&GraphPaper::ClearObjects),
                                      slotOf(&GraphPaper::DrawPoints),
                                      slotOf(&GraphPaper::CalculateGridMetrics),
                                      slotOf(&GraphPaper::DrawLabels),
                                      slotOf(&GraphPaper::DrawLines),
                                      slotOf(&GraphPaper::DrawGrid),
                                      slotOf(&GraphPaper::ReleaseDrawingTools),
                                      slotOf(&GraphPaper::AllocateDrawingTools),
                                      slotOf(static_cast<void (GraphPaper::*)(double, double)>(&GraphPaper::SetSnapToGridSize)),
                                      slotOf(static_cast<void (GraphPaper::*)(double, double)>(&GraphPaper::SetGridSize)),
                                      slotOf(&GraphPaper::SetUniformScale),
                                      slotOf(&GraphPaper::ScreenToView),
                                      slotOf(&GraphPaper::FindPoint),
                                      slotOf(&GraphPaper::SetCullCommonLines),
                                      slotOf(&GraphPaper::SetCullCommonPoints),
                                      slotOf(&GraphPaper::SetAutoClosePolygons),
                                      slotOf(static_cast<GLine* (GraphPaper::*)(double, double, double, double)>(&GraphPaper::AddLine)),
                                      slotOf(static_cast<GPoint* (GraphPaper::*)(double, double)>(&GraphPaper::AddPoint)),
                                      slotOf(static_cast<GPoint* (GraphPaper::*)(const GPoint&)>(&GraphPaper::AddPoint)),
                                      slotOf(&GraphPaper::GenerateTestPattern),
                                      slotOf(&GraphPaper::SetViewAll),
                                      slotOf(&GraphPaper::SetGridStyle),
                                      slotOf(&GraphPaper::SetGridColor),
                                      slotOf(&GraphPaper::SetBackgroundColor),
                                      slotOf(&GraphPaper::Draw),
                                      slotOf(&GraphPaper::DrawLine),
                                      slotOf(&GraphPaper::ViewToScreen),
                                      slotOf(static_cast<void (GraphPaper::*)(double)>(&GraphPaper::SetSnapToGridSize)),
                                      slotOf(static_cast<void (GraphPaper::*)(double)>(&GraphPaper::SetGridSize)),
                                      slotOf(&GraphPaper::SnapToGridOn),
                                      slotOf(&GraphPaper::EnableSnapToGrid),
                                      slotOf(&GraphPaper::GridVisible),
                                      slotOf(&GraphPaper::ShowGrid),
                                      slotOf(&GraphPaper::SetView),
                                      slotOf(&GraphPaper::SetWorld),
                                      slotOf(&GraphPaper::SetStyle),
                                      slotOf(&GraphPaper::CreateSample),
                                      slotOf(&GraphPaper::CalculateViewScale),
    };
    // A negative first slot means slotOf could not read a vtable index on this platform, so the
    // test is skipped.
    if (order.first() < 0)
        QSKIP("vtable slots are read the Itanium way only");
    // The graph's first virtual method must come after QWidget's hasHeightForWidth.
    QVERIFY(order.first() > slotOf(&QWidget::hasHeightForWidth));
    // Each method's slot is exactly one past the previous one. Any reordering, insertion or
    // removal in the list breaks the check and names the operation by its position.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(order.at(i) == order.first() + i, qPrintable(QStringLiteral("operation %1").arg(i)));
}

QTEST_MAIN(tst_GraphPaperDrawing)
#include "tst_graphpaperdrawing.moc"
