/*
 * Qt Test cases for a GraphPaper widget's closed outlines: rebuilding polygon lines, inserting
 * points at an index, finding the lines that meet at a point, and rounding a selected corner into
 * an arc with undo. Most chamfer cases build a two-line corner with the corner helper, which also
 * selects the corner by a simulated click, then call ChamferAtPoint and check the resulting
 * points, lines, graphPaperChanged codes and undo count. The refusal cases check that a failed
 * chamfer leaves points, signals, undo and selection untouched.
 */
#include "GraphPaper.h"
#include "GraphPaperTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace GraphPaperTest;

// Closed outlines on the graph paper: rebuilt polygon lines, inserted points
// and corners rounded into arcs (chamfers), with undo.
class tst_GraphPaperPolygons : public QObject
{
    Q_OBJECT

private slots:
    void polygonSettings();
    void insertedPointsGoBeforeOrAfterAnIndex();
    void attachedLines();
    void rightAngleChamfer();
    void chamferArcsAreTangentCircles_data();
    void chamferArcsAreTangentCircles();
    void chamferIsRefused_data();
    void chamferIsRefused();
    void undoAfterChamferRestoresTheCorner();
    void chamferWithoutFiniteSizesIsRefused_data();
    void chamferWithoutFiniteSizesIsRefused();

private:
    // A corner at (0, 0) between a = (10, 0) and b, selected by a click.
    static void corner(GraphPaper& graph, QPointF a, QPointF b);
};

// Order matters: the world and view are set and the widget is shown and refreshed before the
// click, so the click lands on the corner point. The scale is two pixels per world unit with y
// growing upwards, which chamferIsRefused also uses to reach a.
void tst_GraphPaperPolygons::corner(GraphPaper& graph, QPointF a, QPointF b)
{
    plainGraph(graph);
    graph.AddLine(a.x(), a.y(), 0, 0);
    graph.AddLine(0, 0, b.x(), b.y());
    graph.SetWorld(-40, -40, 100, 100);
    graph.SetViewAll();
    graph.show();
    graph.RefreshGraph(true);
    const QPoint at(80, 120); // world (0, 0)
    // The full move, press and release sequence selects the point under the cursor;
    // rightAngleChamfer checks that this is index 1, the corner between a at 0 and b at 2.
    move(graph, at);
    press(graph, at);
    release(graph, at);
}

void tst_GraphPaperPolygons::polygonSettings()
{
    GraphPaper graph;
    QVERIFY(graph.GetClosedPolygonMode());
    graph.SetClosedPolygonMode(false);
    QVERIFY(!graph.GetClosedPolygonMode());
    // Closing follows its own flag, not the polygon mode.
    graph.AddLine(0, 0, 1, 0);
    graph.AddLine(1, 0, 1, 1);
    graph.RegeneratePolygonLines();
    QCOMPARE(graph.GetLineCount(), 3);
    QCOMPARE(graph.GetLine(2)->GetStart(), graph.GetPoint(2));
    QCOMPARE(graph.GetLine(2)->GetEnd(), graph.GetPoint(0));
    graph.SetAutoClosePolygons(false);
    graph.RegeneratePolygonLines();
    QCOMPARE(graph.GetLineCount(), 2);
    // An empty graph yields no lines even with closing on.
    graph.ClearObjects();
    graph.SetAutoClosePolygons(true);
    graph.RegeneratePolygonLines();
    QCOMPARE(graph.GetLineCount(), 0);
}

void tst_GraphPaperPolygons::insertedPointsGoBeforeOrAfterAnIndex()
{
    GraphPaper graph;
    // This line makes point 0 at (0, 0) and point 1 at (10, 0).
    graph.AddLine(0, 0, 10, 0);
    // With true, the new point goes before index 1 and takes that index, so (10, 0) moves to 2.
    // With false, the next point goes after index 1 at 2, giving (0,0), (5,5), (7,7), (10,0).
    QCOMPARE(graph.AddPoint(5, 5, true, 1), 1ul);
    QCOMPARE(graph.GetPoint(1)->x, 5.0);
    QCOMPARE(graph.AddPoint(7, 7, false, 1), 2ul);
    QCOMPARE(graph.GetPoint(2)->x, 7.0);
    QCOMPARE(graph.GetPointCount(), 4);
    // No culling: a point where one already is goes in as well, and the world stays.
    graph.SetWorld(0, 0, 1, 1);
    graph.AddPoint(0, 0, true, 0);
    QCOMPARE(graph.GetPointCount(), 5);
    QCOMPARE(graph.WSizeX(), 1.0);
    // FindPoint finds the first of two points at one place.
    QCOMPARE(graph.FindPoint(0, 0), graph.GetPoint(0));
    // A y offset of 2e-6 already misses, so FindPoint's matching tolerance is below that.
    QCOMPARE(graph.FindPoint(5, 5 + 2e-6), nullptr);
}

void tst_GraphPaperPolygons::attachedLines()
{
    GraphPaper graph;
    graph.AddLine(0, 0, 1, 0);
    graph.AddLine(1, 0, 1, 1);
    GLine* first = nullptr;
    GLine* second = nullptr;
    GPoint* middle = graph.FindPoint(1, 0);
    QVERIFY(graph.FindAttachedLines(middle, &first, &second));
    QCOMPARE(first, graph.GetLine(0));
    QCOMPARE(second, graph.GetLine(1));
    // The outputs are reset so that stale values from the first call cannot pass the checks.
    first = second = nullptr;
    // An end point with a single line returns false but still fills first, and leaves second null.
    QVERIFY(!graph.FindAttachedLines(graph.FindPoint(0, 0), &first, &second));
    QCOMPARE(first, graph.GetLine(0));
    QCOMPARE(second, nullptr);
}

void tst_GraphPaperPolygons::rightAngleChamfer()
{
    GraphPaper graph;
    corner(graph, QPointF(10, 0), QPointF(0, 10));
    QCOMPARE(graph.m_nSelectedPointIndex, 1);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QSignalSpy done(&graph, &GraphPaper::chamferDone);
    // With a 90 degree corner and radius 2, the tangent distance is 2 / tan(45°) = 2, so T1 = (2,
    // 0), T2 = (0, 2) and the centre is (2, 2).
    QVERIFY(graph.ChamferAtPoint(2.0, 4.0));
    // Exactly two graphPaperChanged emissions are expected, with codes 10 then 7 in that order.
    QCOMPARE(codesOf(changes), (QList<int>{10, 7}));
    QCOMPARE(done.count(), 1);
    // a, T1, three arc points, T2, b.
    QCOMPARE(graph.GetPointCount(), 7);
    QCOMPARE(graph.GetPoint(0)->x, 10.0);
    QVERIFY(qAbs(graph.GetPoint(1)->x - 2.0) < 1e-9 && qAbs(graph.GetPoint(1)->y) < 1e-9);
    for (int k = 1; k <= 3; ++k) {
        // From T1 at 3/2 pi towards T2 at pi around (2, 2), in steps of pi/8.
        const double theta = 1.5 * M_PI - k * M_PI / 8.0;
        const GPoint* p = graph.GetPoint(1 + k);
        QVERIFY2(qAbs(p->x - (2 + 2 * std::cos(theta))) < 1e-6 && qAbs(p->y - (2 + 2 * std::sin(theta))) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2,%3").arg(k).arg(p->x).arg(p->y)));
    }
    QVERIFY(qAbs(graph.GetPoint(5)->x) < 1e-9 && qAbs(graph.GetPoint(5)->y - 2.0) < 1e-9);
    QCOMPARE(graph.GetPoint(6)->y, 10.0);
    QCOMPARE(graph.GetSelectedPoint(), nullptr);
    QCOMPARE(graph.m_nSelectedPointIndex, -1);
    // Closing is on by default, so 7 points give 6 lines plus the closing one.
    QCOMPARE(graph.GetLineCount(), 7); // through the points, closed
    QCOMPARE(graph.GetUndoCount(), 1);
    // The world height afterwards is 10, which is the y span of the points from 0 to 10.
    QCOMPARE(graph.WSizeY(), 10.0);
}

void tst_GraphPaperPolygons::chamferArcsAreTangentCircles_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("segments");
    QTest::newRow("30 degrees") << 30.0 << 1.0 << 5;
    QTest::newRow("60 degrees") << 60.0 << 2.0 << 3;
    QTest::newRow("120 degrees") << 120.0 << 1.5 << 6;
    // A negative angle puts b below the x axis, so the corner turns clockwise and the centre lies
    // below the first leg.
    QTest::newRow("150 degrees, clockwise") << -150.0 << 0.5 << 2;
}

void tst_GraphPaperPolygons::chamferArcsAreTangentCircles()
{
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(int, segments);
    const double alpha = qDegreesToRadians(angle);
    GraphPaper graph;
    corner(graph, QPointF(10, 0), QPointF(10 * std::cos(alpha), 10 * std::sin(alpha)));
    QVERIFY(graph.ChamferAtPoint(radius, segments));
    // The corner is replaced by segments + 1 arc points from T1 to T2, giving 3 - 1 + segments + 1
    // points.
    QCOMPARE(graph.GetPointCount(), 3 + segments);
    const double beta = alpha / 2.0;
    // The centre lies on the bisector at r / sin(|β|). For 60 degrees and r = 2 that is 4, so the
    // centre is (3.464, 2). T1 is then (2 / tan 30°, 0) = (3.464, 0).
    const double centreDistance = radius / std::sin(qAbs(beta));
    const QPointF centre(centreDistance * std::cos(beta), centreDistance * std::sin(beta));
    // A value of -1 means no chord yet. The first chord is only stored, and every later chord must
    // match it, so the arc points are evenly spaced.
    double previous = -1;
    for (int i = 1; i <= segments + 1; ++i) {
        const GPoint* p = graph.GetPoint(i);
        const double d = std::hypot(p->x - centre.x(), p->y - centre.y());
        QVERIFY2(qAbs(d - radius) < 1e-6, qPrintable(QStringLiteral("%1: %2").arg(i).arg(d)));
        if (i > 1) {
            const GPoint* q = graph.GetPoint(i - 1);
            const double chord = std::hypot(p->x - q->x, p->y - q->y);
            if (previous >= 0)
                QVERIFY(qAbs(chord - previous) < 1e-6);
            previous = chord;
        }
    }
    // T1 lies on the first leg.
    QVERIFY(qAbs(graph.GetPoint(1)->y) < 1e-9);
    QVERIFY(qAbs(graph.GetPoint(1)->x - radius / std::tan(qAbs(beta))) < 1e-6);
}

void tst_GraphPaperPolygons::chamferIsRefused_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("segments");
    QTest::addColumn<bool>("selectEnd");
    QTest::addColumn<bool>("locked");
    // Here b lies opposite a, a 180° angle; the folded row puts b on a's own ray, a 0° angle.
    QTest::newRow("straight corner") << QPointF(10, 0) << QPointF(-10, 0) << 4.0 << false << false;
    QTest::newRow("folded corner") << QPointF(10, 0) << QPointF(5, 0) << 4.0 << false << false;
    QTest::newRow("one segment") << QPointF(10, 0) << QPointF(0, 10) << 1.0 << false << false;
    QTest::newRow("end of an open curve") << QPointF(10, 0) << QPointF(0, 10) << 4.0 << true << false;
    QTest::newRow("locked point") << QPointF(10, 0) << QPointF(0, 10) << 4.0 << false << true;
}

void tst_GraphPaperPolygons::chamferIsRefused()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, segments);
    QFETCH(bool, selectEnd);
    QFETCH(bool, locked);
    GraphPaper graph;
    // With closing off, regeneration leaves the end point with only one line, which the
    // end-of-curve case needs.
    graph.SetAutoClosePolygons(false);
    corner(graph, a, b);
    if (locked)
        graph.FindPoint(0, 0)->LockX(true);
    if (selectEnd) {
        graph.RegeneratePolygonLines(); // open: the end has one line
        // World to pixel at two pixels per unit: a = (10, 0) becomes (100, 120).
        const QPoint end(80 + qRound(2 * a.x()), 120 - qRound(2 * a.y()));
        move(graph, end);
        press(graph, end);
        release(graph, end);
        QCOMPARE(graph.m_nSelectedPointIndex, 0);
    }
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QVERIFY(!graph.ChamferAtPoint(2.0, segments));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(graph.GetPointCount(), 3);
    QCOMPARE(graph.GetUndoCount(), 0);
    // No point may get a non-finite coordinate, as a straight or folded corner could produce
    // through the tangent or sine of 0 or 180 degrees.
    for (int i = 0; i < graph.GetPointCount(); ++i)
        QVERIFY(std::isfinite(graph.GetPoint(i)->x) && std::isfinite(graph.GetPoint(i)->y));
}

void tst_GraphPaperPolygons::undoAfterChamferRestoresTheCorner()
{
    GraphPaper graph;
    graph.SetAutoClosePolygons(false);
    corner(graph, QPointF(10, 0), QPointF(0, 10));
    QVERIFY(graph.ChamferAtPoint(2.0, 4.0));
    // A successful chamfer clears the selection, so the second call fails, and one undo is enough
    // to restore the corner.
    QVERIFY(!graph.ChamferAtPoint(2.0, 4.0)); // nothing selected any more
    graph.undoLastChange();
    QCOMPARE(graph.GetPointCount(), 3);
    GPoint* cornerPoint = graph.FindPoint(0, 0);
    QVERIFY(cornerPoint);
    GLine* first = nullptr;
    GLine* second = nullptr;
    // With closing off, undo brings back exactly the two original lines, first ending at a and
    // second ending at b.
    QVERIFY(graph.FindAttachedLines(cornerPoint, &first, &second));
    QCOMPARE(graph.GetLineCount(), 2);
    QCOMPARE(first->GetOtherPoint(cornerPoint)->x, 10.0);
    QCOMPARE(second->GetOtherPoint(cornerPoint)->y, 10.0);
}

void tst_GraphPaperPolygons::chamferWithoutFiniteSizesIsRefused_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("segments");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no number of segments") << 2.0 << std::nan("");
    QTest::newRow("infinite segments") << 2.0 << inf;
    // A finite but huge segment count is refused like NaN and infinity.
    QTest::newRow("segments beyond counting") << 2.0 << 1e12;
    QTest::newRow("no number radius") << std::nan("") << 4.0;
    QTest::newRow("infinite radius") << inf << 4.0;
}

void tst_GraphPaperPolygons::chamferWithoutFiniteSizesIsRefused()
{
    QFETCH(double, radius);
    QFETCH(double, segments);
    GraphPaper graph;
    corner(graph, QPointF(10, 0), QPointF(0, 10));
    QCOMPARE(graph.m_nSelectedPointIndex, 1);
    QSignalSpy changes(&graph, &GraphPaper::graphPaperChanged);
    QVERIFY(!graph.ChamferAtPoint(radius, segments));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(graph.GetPointCount(), 3);
    QCOMPARE(graph.GetUndoCount(), 0);
    // The selection survives a refusal, unlike a successful chamfer, which clears it.
    QCOMPARE(graph.m_nSelectedPointIndex, 1);
}

QTEST_MAIN(tst_GraphPaperPolygons)
#include "tst_graphpaperpolygons.moc"
