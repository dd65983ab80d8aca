/*
 * Qt Test cases that pin down the graph paper's points, lines and undo stack by calling their
 * public methods and checking the results. Each slot builds its own GPoint, GLine or GUndoStack,
 * so no state carries over between cases. The data-driven slots pair a _data function, which fills
 * named rows, with a body that reads each row through QFETCH. A GLine holds pointers to points the
 * test owns. Moving a point therefore changes what the line's getters report, but not its stored
 * metrics until RecalculateMetrics runs. The undo cases keep heap points in a QList and hand them
 * to GUndoStack::ClearPointList at the end, which must leave the list empty.
 */
#include "GLine.h"
#include "GPoint.h"
#include "GUndoStack.h"
#include "VirtualSlot.h"

#include <QtTest>

#include <cmath>
#include <memory>

// The graph paper's building blocks: points with locks and pick boxes, lines
// with their perpendicular distance, and the snapshot stack behind undo.
class tst_GraphPrimitives : public QObject
{
    Q_OBJECT

private slots:
    void lockedCoordinateKeepsItsValueUnlessForced();
    void compareWorldUsesATenthOfAMillimetreInInches_data();
    void compareWorldUsesATenthOfAMillimetreInInches();
    void parseReadsXCommaY_data();
    void parseReadsXCommaY();
    void parseTakesNonFiniteNumbersForNoNumber_data();
    void parseTakesNonFiniteNumbersForNoNumber();
    void formatWritesSixSignificantDigits();
    void pickBoxIsNinePixelsSquareEdgesIncluded_data();
    void pickBoxIsNinePixelsSquareEdgesIncluded();
    void copyStartsWithoutPickBoxAssignmentCopiesIt();
    void identicalComparesEveryField();

    void metricsOfALine();
    void otherPointAndContainsPoint();
    void normalDistance_data();
    void normalDistance();

    void emptyListPushesNoSnapshot();
    void popRestoresPushedPositionsAfterLivePointsChanged();
    void popOnEmptyStackLeavesTheListAlone();

    void virtualOperationsKeepTheirSlotOrder();
};

void tst_GraphPrimitives::lockedCoordinateKeepsItsValueUnlessForced()
{
    GPoint p(1.0, 2.0);
    p.LockX(true);
    // X is locked, so this unforced Set moves only y: x stays 1 and y becomes 6.
    p.Set(5.0, 6.0, false);
    QCOMPARE(p.x, 1.0);
    QCOMPARE(p.y, 6.0);
    // A true third argument overrides the lock, so x takes 5 even though LockX is still on.
    p.Set(5.0, 7.0, true);
    QCOMPARE(p.x, 5.0);
    QCOMPARE(p.y, 7.0);
    // Unlocking leaves the locked value; locking again takes the current one.
    p.LockX(false);
    QCOMPARE(p.GetLockedX(), 1.0);
    // No lock is left, so an unforced Set now moves x to 3.
    p.Set(3.0, 3.0, false);
    QCOMPARE(p.x, 3.0);
    p.LockY(true);
    QCOMPARE(p.GetLockedY(), 3.0);
}

// Both coordinates move by the offset, so the points lie offset·√2 apart: about 0.00283 for the
// first row and 0.00424 for the second. A tenth of a millimetre is 0.1/25.4 ≈ 0.003937 inches,
// which falls between them.
void tst_GraphPrimitives::compareWorldUsesATenthOfAMillimetreInInches_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("same");
    QTest::newRow("0.002 apart") << 0.002 << true;
    QTest::newRow("0.003 apart") << 0.003 << false;
    QTest::newRow("same place") << 0.0 << true;
}

void tst_GraphPrimitives::compareWorldUsesATenthOfAMillimetreInInches()
{
    QFETCH(double, offset);
    QFETCH(bool, same);
    GPoint a(10.0, -4.0);
    GPoint b(10.0 + offset, -4.0 + offset);
    // The comparison is checked both ways round, so the tolerance must not depend on which point
    // asks.
    QCOMPARE(a.CompareWorld(&b), same);
    QCOMPARE(b.CompareWorld(&a), same);
    // A null other point never counts as the same place.
    QVERIFY(!a.CompareWorld(nullptr));
}

void tst_GraphPrimitives::parseReadsXCommaY_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The point starts at (7, 8).
    QTest::newRow("blanks around both") << QStringLiteral("1.5 , -2") << 1.5 << -2.0;
    // x has no number and falls to 0, and y keeps 8: a failed x ends the read before y is touched.
    QTest::newRow("x no number") << QStringLiteral("abc,3") << 0.0 << 8.0;
    // Without a comma neither coordinate changes, and the point stays at (7, 8).
    QTest::newRow("no comma") << QStringLiteral("1.5 2") << 7.0 << 8.0;
    // Only the first comma splits, so y is read from "2,3", which is no number, and falls to 0.
    QTest::newRow("split at first comma") << QStringLiteral("1,2,3") << 1.0 << 0.0;
}

void tst_GraphPrimitives::parseReadsXCommaY()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    GPoint p(7.0, 8.0);
    // Parse returns 0 for every row here, whether or not the text held a number, so only the
    // coordinates show what was read.
    QCOMPARE(p.Parse(text), 0);
    QCOMPARE(p.x, x);
    QCOMPARE(p.y, y);
}

// QString::toDouble reads "nan" and "inf" and gives an infinity for a text
// beyond the double range: each must fare as text that is no number, never
// put NaN or an infinity into the point.
void tst_GraphPrimitives::parseTakesNonFiniteNumbersForNoNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("nan") << QStringLiteral("nan");
    QTest::newRow("NaN") << QStringLiteral("NaN");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("+inf") << QStringLiteral("+inf");
    QTest::newRow("-inf") << QStringLiteral("-inf");
    QTest::newRow("INF with blanks") << QStringLiteral(" INF ");
    QTest::newRow("infinity") << QStringLiteral("infinity");
    QTest::newRow("beyond the range") << QStringLiteral("1e400");
    QTest::newRow("beyond the range, negative") << QStringLiteral("-1e400");
}

void tst_GraphPrimitives::parseTakesNonFiniteNumbersForNoNumber()
{
    QFETCH(QString, number);
    const QString noNumber = QStringLiteral("abc");
    // Each text is paired by index with the same text in which the number is replaced by "abc".
    // The point must end up exactly as it does for that unreadable text.
    const QStringList texts{number + QStringLiteral(",3"), QStringLiteral("1.5,") + number,
                            number + QLatin1Char(',') + number};
    const QStringList unreadable{noNumber + QStringLiteral(",3"), QStringLiteral("1.5,") + noNumber,
                                 noNumber + QLatin1Char(',') + noNumber};
    for (int i = 0; i < texts.size(); ++i) {
        GPoint p(7.0, 8.0);
        GPoint expected(7.0, 8.0);
        QCOMPARE(p.Parse(texts.at(i)), 0);
        QCOMPARE(expected.Parse(unreadable.at(i)), 0);
        // QVERIFY2 prints the offending text when NaN or an infinity reaches the point.
        QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y), qPrintable(texts.at(i)));
        QCOMPARE(p.x, expected.x);
        QCOMPARE(p.y, expected.y);
    }
    // The unreadable texts, for the record: x falls to 0 and stops the read,
    // y falls to 0.
    GPoint p(7.0, 8.0);
    p.Parse(number + QStringLiteral(",3"));
    QCOMPARE(p.x, 0.0);
    QCOMPARE(p.y, 8.0);
    p.Parse(QStringLiteral("1.5,") + number);
    QCOMPARE(p.x, 1.5);
    QCOMPARE(p.y, 0.0);
}

void tst_GraphPrimitives::formatWritesSixSignificantDigits()
{
    GPoint p(1234567.0, 0.5);
    QString text;
    QCOMPARE(p.FormatAs(text), 0);
    // Six significant digits in the %g manner: 1234567 rounds to 1.23457e+06 while 0.5 stays
    // short, and the two are joined by a comma with no blank.
    QCOMPARE(text, QStringLiteral("1.23457e+06,0.5"));
}

void tst_GraphPrimitives::pickBoxIsNinePixelsSquareEdgesIncluded_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("hit");
    // With the screen point at (100, 50), the box spans x 96..104 and y 46..54. That is four
    // pixels on each side plus the centre, nine in all, and both edges count as inside.
    QTest::newRow("top-left corner") << QPoint(96, 46) << true;
    QTest::newRow("bottom-right corner") << QPoint(104, 54) << true;
    QTest::newRow("centre") << QPoint(100, 50) << true;
    QTest::newRow("one right of the box") << QPoint(105, 50) << false;
    QTest::newRow("one above the box") << QPoint(100, 45) << false;
}

void tst_GraphPrimitives::pickBoxIsNinePixelsSquareEdgesIncluded()
{
    QFETCH(QPoint, at);
    QFETCH(bool, hit);
    GPoint p;
    QVERIFY(!p.PtInRect(QPoint(0, 0))); // no screen position yet: empty box
    p.SetScreen(100, 50);
    QCOMPARE(p.PtInRect(at), hit);
    QCOMPARE(p.GetPickBox().width(), 9);
    QCOMPARE(p.GetPickBox().height(), 9);
}

void tst_GraphPrimitives::copyStartsWithoutPickBoxAssignmentCopiesIt()
{
    GPoint p(1.0, 2.0);
    p.SetScreen(30, 40);
    p.SetGrab(QPoint(31, 41));
    p.LockY(true);
    // The copy constructor carries the screen position and the locks, but starts with a null pick
    // box and an empty grab position.
    GPoint copy(p);
    QCOMPARE(copy.GetScreen(), QPoint(30, 40));
    QVERIFY(copy.IsLockedY());
    QVERIFY(copy.GetPickBox().isNull());
    QCOMPARE(copy.GetGrabPosition(), QPoint());
    // Clone behaves like the copy constructor: a null pick box, but the same world coordinates.
    std::unique_ptr<GPoint> clone(p.Clone());
    QVERIFY(clone->GetPickBox().isNull());
    QCOMPARE(clone->x, 1.0);
    GPoint assigned;
    // Unlike copying, assignment also takes the pick box, the grab position and the screen
    // position at grab. So the assigned point is identical to p, while the copy is not.
    assigned = p;
    QCOMPARE(assigned.GetPickBox(), p.GetPickBox());
    QCOMPARE(assigned.GetGrabPosition(), QPoint(31, 41));
    QCOMPARE(assigned.GetScreenAtGrab(), QPoint(30, 40));
    QVERIFY(assigned.IsIdentical(p));
    QVERIFY(!copy.IsIdentical(p));
}

void tst_GraphPrimitives::identicalComparesEveryField()
{
    GPoint a(1.0, 2.0);
    GPoint b(1.0 + 5e-7, 2.0);
    // The world coordinates match within a tolerance that lets 5e-7 through but not 2e-6.
    QVERIFY(a.IsIdentical(b));
    b.x = 1.0 + 2e-6;
    QVERIFY(!a.IsIdentical(b));
    b.x = 1.0;
    b.LockX(true);
    // Lock flags and screen position must match exactly, not within a tolerance.
    QVERIFY(!a.IsIdentical(b));
    GPoint c(1.0, 2.0);
    c.SetScreen(1, 1);
    QVERIFY(!a.IsIdentical(c));
}

void tst_GraphPrimitives::metricsOfALine()
{
    GPoint a(0.0, 0.0);
    GPoint b(3.0, 4.0);
    GLine line(&a, &b);
    // A 3-4-5 triangle gives length 5, slope 4/3 and angle atan(4/3) ≈ 53.1301°.
    QCOMPARE(line.GetStoredLength(), 5.0);
    QCOMPARE(line.GetStoredSlope(), 4.0 / 3.0);
    QVERIFY(qAbs(line.GetAngle() - 53.130102) < 1e-4);
    QVERIFY(qAbs(line.GetAngleComplement() - (90.0 - line.GetAngle())) < 1e-12);
    double mx = 0;
    double my = 0;
    line.GetMidPoint(mx, my);
    QCOMPARE(mx, 1.5);
    QCOMPARE(my, 2.0);
    // The getters work from the points, the stored values from the last recalculation.
    b.Set(0.0, 4.0, true);
    QCOMPARE(line.GetLength(), 4.0);
    // A vertical line has no finite slope, and GetSlope reports 1e12 for it.
    QCOMPARE(line.GetSlope(), 1e12);
    QCOMPARE(line.GetStoredLength(), 5.0);
    // Only the metrics named in the mask are recalculated: here length and angle, which now give 4
    // and 90° for the vertical line.
    line.RecalculateMetrics(GLine::Length | GLine::Angle);
    QCOMPARE(line.GetStoredLength(), 4.0);
    QVERIFY(qAbs(line.GetAngle() - 90.0) < 1e-4);
    // A line of length 0 has angle 0 and keeps its complement.
    b.Set(0.0, 0.0, true);
    const double complement = line.GetAngleComplement();
    // -1 has every bit set, so every metric in the mask is recalculated.
    line.RecalculateMetrics(-1);
    QCOMPARE(line.GetAngle(), 0.0);
    QCOMPARE(line.GetAngleComplement(), complement);
    mathlib_DLINE plane;
    // Get fills a mathlib_DLINE from the live points, and end.y is 0 now that b sits at the
    // origin.
    line.Get(&plane);
    QCOMPARE(plane.end.y, 0.0);
}

void tst_GraphPrimitives::otherPointAndContainsPoint()
{
    GPoint a;
    GPoint b(1.0, 1.0);
    GPoint c(2.0, 2.0);
    GLine line(&a, &b);
    QCOMPARE(line.GetOtherPoint(&a), &b);
    QCOMPARE(line.GetOtherPoint(&b), &a);
    // A point that is not one of the line's two points, or a null pointer, yields nullptr.
    QCOMPARE(line.GetOtherPoint(&c), nullptr);
    QCOMPARE(line.GetOtherPoint(nullptr), nullptr);
    QVERIFY(line.ContainsPoint(&a));
    QVERIFY(!line.ContainsPoint(&c));
    // A default line has no points, so its length is 0 and GetNormalDistance returns false.
    GLine empty;
    QCOMPARE(empty.GetLength(), 0.0);
    double d = 0;
    QVERIFY(!empty.GetNormalDistance(GPoint(), d));
}

void tst_GraphPrimitives::normalDistance_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("within");
    QTest::addColumn<double>("distance");
    // The line is y = x and the point is (0, 4), so the foot falls at (2, 2) and the distance is
    // √8.
    QTest::newRow("sloped line, foot inside") << QPointF(0, 0) << QPointF(10, 10) << QPointF(0, 4) << true
                                             << std::sqrt(8.0);
    QTest::newRow("sloped line, point at x = 0") << QPointF(-5, -5) << QPointF(5, 5) << QPointF(0, 2) << true
                                                 << std::sqrt(2.0);
    QTest::newRow("horizontal line, point at y = 0") << QPointF(-5, 3) << QPointF(5, 3) << QPointF(1, 0) << true
                                                     << 3.0;
    // The line is x = 2 and the point is (0, 1), so the distance is 2 and the foot (2, 1) lies
    // within y −5..5.
    QTest::newRow("vertical line, point at x = 0") << QPointF(2, -5) << QPointF(2, 5) << QPointF(0, 1) << true
                                                   << 2.0;
    // The foot (15, 0) lies past the end (10, 0), so the call returns false but still reports 2,
    // the distance to the infinite line.
    QTest::newRow("foot outside the segment") << QPointF(0, 0) << QPointF(10, 0) << QPointF(15, 2) << false << 2.0;
    // The line is x + y = 10 and the point is the origin, so the foot is (5, 5) and the distance
    // is √50.
    QTest::newRow("descending line") << QPointF(0, 10) << QPointF(10, 0) << QPointF(0, 0) << true
                                     << std::sqrt(50.0);
}

void tst_GraphPrimitives::normalDistance()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QPointF, p);
    QFETCH(bool, within);
    QFETCH(double, distance);
    GPoint a(start.x(), start.y());
    GPoint b(end.x(), end.y());
    GLine line(&a, &b);
    // d starts at −1, so a row whose call never writes it fails the distance check.
    double d = -1;
    QCOMPARE(line.GetNormalDistance(GPoint(p.x(), p.y()), d), within);
    QVERIFY2(qAbs(d - distance) < 1e-9, qPrintable(QString::number(d)));
}

void tst_GraphPrimitives::emptyListPushesNoSnapshot()
{
    GUndoStack stack;
    QList<GPoint*> none;
    // An empty list pushes nothing, so the count stays 0.
    stack.PushPoints(none);
    QCOMPARE(stack.GetCount(), 0);
}

void tst_GraphPrimitives::popRestoresPushedPositionsAfterLivePointsChanged()
{
    GUndoStack stack;
    QList<GPoint*> live{new GPoint(1, 1), new GPoint(2, 2), new GPoint(3, 3)};
    // The first snapshot holds (1,1), (2,2) and (3,3).
    stack.PushPoints(live);
    live.first()->Set(9, 9, true);
    delete live.takeLast();
    // The first point has moved to (9, 9) and the last has been deleted, so this second snapshot
    // holds two points.
    stack.PushPoints(live);
    QCOMPARE(stack.GetCount(), 2);
    // An extra live point makes the list's length differ from both snapshots.
    live.append(new GPoint(4, 4));

    // Popping the newer snapshot resizes the live list to its two points, the first still at x =
    // 9.
    stack.PopPoints(live);
    QCOMPARE(live.size(), 2);
    QCOMPARE(live.at(0)->x, 9.0);
    // Popping the older snapshot brings back three points at their pushed positions, even though
    // the list held two.
    stack.PopPoints(live);
    QCOMPARE(stack.GetCount(), 0);
    QCOMPARE(live.size(), 3);
    QCOMPARE(live.at(0)->x, 1.0);
    QCOMPARE(live.at(2)->y, 3.0);
    GUndoStack::ClearPointList(&live);
    QVERIFY(live.isEmpty());
}

void tst_GraphPrimitives::popOnEmptyStackLeavesTheListAlone()
{
    GUndoStack stack;
    QList<GPoint*> live{new GPoint(1, 1)};
    // Popping an empty stack leaves the live list and its point unchanged.
    stack.PopPoints(live);
    QCOMPARE(live.size(), 1);
    stack.PushPoints(live);
    // ClearAll drops the pushed snapshot without popping it into the list.
    stack.ClearAll();
    QCOMPARE(stack.GetCount(), 0);
    GUndoStack::ClearPointList(&live);
}

// Owners call these classes through their vtables: the order of the virtual
// operations is part of the interface. A destructor takes two slots.
void tst_GraphPrimitives::virtualOperationsKeepTheirSlotOrder()
{
    // slotOf gives a negative result when it cannot read slots on this ABI, and the check is then
    // skipped.
    if (slotOf(&GPoint::CompareWorld) < 0)
        QSKIP("vtable slots are read the Itanium way only");
    // The destructor takes slots 0 and 1, so the first operation of GPoint and of GLine sits at 2.
    QCOMPARE(slotOf(&GPoint::CompareWorld), 2);
    QCOMPARE(slotOf(&GPoint::PtInRect), 3);
    QCOMPARE(slotOf(&GPoint::SetScreen), 4);
    QCOMPARE(slotOf(&GPoint::Set), 5);
    QCOMPARE(slotOf(&GPoint::LockX), 6);
    QCOMPARE(slotOf(&GPoint::LockY), 7);

    QCOMPARE(slotOf(&GLine::GetLength), 2);
    QCOMPARE(slotOf(&GLine::GetMidPoint), 3);
    QCOMPARE(slotOf(&GLine::GetSlope), 4);
    QCOMPARE(slotOf(&GLine::Get), 5);
    QCOMPARE(slotOf(&GLine::SetShowAsSelected), 6);
    QCOMPARE(slotOf(&GLine::GetNormalDistance), 7);
    QCOMPARE(slotOf(&GLine::GetOtherPoint), 8);
    QCOMPARE(slotOf(&GLine::ContainsPoint), 9);
    QCOMPARE(slotOf(&GLine::RecalculateMetrics), 10);

    // The undo stack's count comes before its destructor.
    QCOMPARE(slotOf(&GUndoStack::GetCount), 0);
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot in
// the order declared.
QTEST_MAIN(tst_GraphPrimitives)
#include "tst_graphprimitives.moc"
