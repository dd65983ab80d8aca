// Thrust curve editing and the values derived from it.

#include <QtTest>

#include <cmath>
#include <random>

#include "CEngine.h"
#include "ThrustCurveSort.h"

namespace {

// One sample of a test curve: t is the time and f the thrust, read and written through the motor's
// unit 0.
struct Point {
    double t;
    double f;
};

// Replaces the motor's points with one new point per entry, appended in the given order. It
// neither sorts nor recalculates, so the derived values keep their old figures until
// CalculateThrustData runs.
void setCurve(CEngine& motor, const QVector<Point>& points)
{
    // Clearing first lets a test call this again on the same motor and start from an empty curve.
    motor.ClearThrustData();
    for (const Point& p : points) {
        auto* point = new CEngineDataPoint;
        point->SetTime(p.t);
        point->SetThrust(p.f, 0);
        motor.GetData().append(point);
    }
}

// The reference curve: (0, 0), (0.1, 10), (1.0, 10), (1.5, 0).
void referenceMotor(CEngine& motor)
{
    // Unit 2 values are a thousand times the motor's base: 10 here becomes 0.01 in the specific
    // impulse below. The mass fraction 10 / 25 gives 40, and the automatic CG is half of the 70
    // length, so 35.
    motor.SetPropMass(10, 2);
    motor.SetInitMass(25, 2);
    motor.SetLength(70, 1);
    setCurve(motor, {{0, 0}, {0.1, 10}, {1.0, 10}, {1.5, 0}});
}

// Reads the curve back in list order, so a comparison also checks where each value ended up after
// a sort.
QVector<Point> curveOf(const CEngine& motor)
{
    QVector<Point> points;
    for (const CEngineDataPoint* p : motor.GetData())
        points.append({p->GetTime(), p->GetThrust(0)});
    return points;
}

// Compares exactly, because the tested edits copy values and do not compute them. Any NaN makes
// two curves differ, since NaN never equals itself.
bool sameCurve(const QVector<Point>& a, const QVector<Point>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].t != b[i].t || a[i].f != b[i].f)
            return false;
    }
    return true;
}

} // namespace

// Registers Point with Qt's meta-type system so that QVector<Point> can serve as a data column.
Q_DECLARE_METATYPE(Point)

class TestThrustCurve : public QObject
{
    Q_OBJECT

private slots:
    void referenceCurveDerivation();
    void impulseSumCases_data();
    void impulseSumCases();
    void derivationRunsFromTheOriginThroughEveryPoint_data();
    void derivationRunsFromTheOriginThroughEveryPoint();
    void massCurveSwitchedOffKeepsHandValues();
    void cgCurveIsHalfTheLength();
    void zeroImpulseKeepsFullPropellant_data();
    void zeroImpulseKeepsFullPropellant();
    void emptyCurveDerivesZeros();
    void initThrustData();
    void addThrustDataSortsIn();
    void removeThrustData();
    void modifyAndReplaceSortAndRecalculate();
    void replaceRejectsNegativeValues();
    void massAndCGEditsSwitchAutomaticCurvesOff();
    void sortMovesValuesNotPoints();
    void sortMatchesExchangeSort_data();
    void sortMatchesExchangeSort();
    void sortMatchesExchangeSortRandomly();
    void sortMatchesExchangeSortWithNaNAndInfiniteTimes();
    void sortedPositionsTellWhereEachSampleWent_data();
    void sortedPositionsTellWhereEachSampleWent();
    void setNewBurntime();
    void interpolate_data();
    void interpolate();
    void massOverTime();
    void massBurnRate();
    void thrustIntegralConvergesToImpulse();
    void parseTimeData();
};

// Impulse by segments: 0.1 * 10 / 2 = 0.5, then 0.9 * 10 = 9, then 0.5 * 10 / 2 = 2.5, which adds
// up to 12. The average is 12 / 1.5 = 8, and the specific impulse is 12 / 0.01 / 9.80665, about
// 122.37.
void TestThrustCurve::referenceCurveDerivation()
{
    CEngine motor;
    referenceMotor(motor);
    QVERIFY(motor.CalculateThrustData());
    QCOMPARE(motor.GetTimeToBurnout(), 1.5);
    QCOMPARE(motor.GetPeakThrust(0), 10.0);
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - 12.0) < 1e-12);
    QVERIFY(qAbs(motor.GetAvgThrust(0) - 8.0) < 1e-12);
    QVERIFY(qAbs(motor.GetSpecificImpulse() - 12.0 / 0.01 / 9.80665) < 1e-9);
    QVERIFY(qAbs(motor.GetSpecificImpulse() - 122.37) < 0.005);
    QCOMPARE(motor.GetMassFraction(), 40.0);

    // Propellant left at each point is 10 * (1 - impulse so far / 12), where the impulse so far is
    // 0, 0.5, 9.5 and 12.
    const double masses[] = {10.0, 10.0 * (1 - 0.5 / 12), 10.0 * (1 - 9.5 / 12), 0.0};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(motor.GetData().at(i)->GetMass(2) - masses[i]) < 1e-12, qPrintable(QString::number(i)));
    // The same two middle masses written as decimals: 10 * 11.5 / 12 and 10 * 2.5 / 12.
    QVERIFY(qAbs(motor.GetData().at(1)->GetMass(2) - 9.58333333) < 1e-6);
    QVERIFY(qAbs(motor.GetData().at(2)->GetMass(2) - 2.08333333) < 1e-6);
}

void TestThrustCurve::impulseSumCases_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::addColumn<double>("impulse");
    // Each case of the sum, after an origin segment whose thrust at the start is 0.
    QTest::newRow("rising") << QVector<Point>{{0, 0}, {1, 2}, {2, 6}} << (1.0 + (2 * 1 + 4 * 0.5));
    // The origin segment rises from 0 to 6 N over 1 s, which gives 3. The falling segment is a 2 N
    // rectangle plus a triangle of height 4: 2 + 2.
    QTest::newRow("falling") << QVector<Point>{{0, 0}, {1, 6}, {2, 2}} << (3.0 + (2 * 1 + 4 * 0.5));
    // The origin rise gives 4 * 1 / 2 = 2. The level run gives 4 N over 2 s = 8.
    QTest::newRow("level") << QVector<Point>{{0, 0}, {1, 4}, {3, 4}} << (2.0 + 8.0);
    QTest::newRow("down to zero") << QVector<Point>{{0, 0}, {1, 4}, {2, 0}} << (2.0 + 2.0);
    QTest::newRow("zero run") << QVector<Point>{{0, 0}, {1, 0}, {2, 0}} << 0.0;
    // A triangle of height 4 over 1 s gives 2. Its sign is dropped, so the impulse stays positive.
    QTest::newRow("negative thrust counts by size") << QVector<Point>{{0, 0}, {1, -4}} << 2.0;
}

void TestThrustCurve::impulseSumCases()
{
    QFETCH(QVector<Point>, points);
    QFETCH(double, impulse);
    CEngine motor;
    setCurve(motor, points);
    motor.CalculateThrustData();
    // Compares within a tolerance, and prints the impulse actually found when the check fails.
    QVERIFY2(qAbs(motor.GetTotalImpulse(0) - impulse) < 1e-12, qPrintable(QString::number(motor.GetTotalImpulse(0))));
}

void TestThrustCurve::derivationRunsFromTheOriginThroughEveryPoint_data()
{
    QTest::addColumn<QVector<Point>>("points");
    // The sums from the origin up to each point; the last is the total impulse.
    QTest::addColumn<QVector<double>>("sums");
    QTest::newRow("begins at the origin")
        << QVector<Point>{{0, 0}, {0.1, 10}, {1.0, 10}, {1.5, 0}} << QVector<double>{0, 0.5, 9.5, 12};
    QTest::newRow("origin repeated")
        << QVector<Point>{{0, 0}, {0, 0}, {1, 4}, {2, 0}} << QVector<double>{0, 0, 2, 4};
    // A thrust at time 0 is a step up from the origin, which adds no impulse.
    QTest::newRow("thrust at time 0")
        << QVector<Point>{{0, 5}, {0.5, 5}, {1, 0}} << QVector<double>{0, 2.5, 3.75};
    QTest::newRow("begins after time 0")
        << QVector<Point>{{0.005, 40}, {0.5, 100}, {1.1, 0}} << QVector<double>{0.1, 34.75, 64.75};
    QTest::newRow("begins after time 0 without thrust")
        << QVector<Point>{{0.05, 0}, {0.5, 10}, {1, 0}} << QVector<double>{0, 2.25, 4.75};
    QTest::newRow("level from its first point")
        << QVector<Point>{{0.2, 5}, {1.0, 5}} << QVector<double>{0.5, 4.5};
    // The lone point still gets a ramp from the origin: 0.5 * 8 / 2 = 2.
    QTest::newRow("one point") << QVector<Point>{{0.5, 8}} << QVector<double>{2};
    // No step runs back to time 0: a thrust at the first time is a step up there.
    QTest::newRow("begins before time 0")
        << QVector<Point>{{-0.1, 5}, {0.5, 5}, {1, 0}} << QVector<double>{0, 3, 4.25};
}

void TestThrustCurve::derivationRunsFromTheOriginThroughEveryPoint()
{
    QFETCH(QVector<Point>, points);
    QFETCH(QVector<double>, sums);
    CEngine motor;
    motor.SetPropMass(10, 2);
    motor.SetInitMass(25, 2);
    setCurve(motor, points);
    motor.CalculateThrustData();

    const double impulse = sums.last();
    // The expected burnout is the last point's time, and the expected average divides the impulse
    // by that time.
    const double burnTime = points.last().t;
    // The peak starts at 0, so a curve with only negative thrusts would expect a peak of 0.
    double peak = 0;
    for (const Point& p : points)
        peak = qMax(peak, p.f);
    QVERIFY2(qAbs(motor.GetTotalImpulse(0) - impulse) < 1e-12, qPrintable(QString::number(motor.GetTotalImpulse(0))));
    QCOMPARE(motor.GetTimeToBurnout(), burnTime);
    QCOMPARE(motor.GetPeakThrust(0), peak);
    QVERIFY(qAbs(motor.GetAvgThrust(0) - impulse / burnTime) < 1e-12);
    QVERIFY(qAbs(motor.GetSpecificImpulse() - impulse / 0.01 / 9.80665) < 1e-9);
    QCOMPARE(motor.GetMassFraction(), 40.0);
    // The automatic mass curve: the propellant left at each point follows the impulse still to come.
    for (int i = 0; i < points.size(); ++i) {
        // For the thrust-at-time-0 row at point 1 this is 10 * (1 - 2.5 / 3.75), about 3.33.
        const double mass = 10.0 * (1 - sums.at(i) / impulse);
        QVERIFY2(qAbs(motor.GetData().at(i)->GetMass(2) - mass) < 1e-12,
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(motor.GetData().at(i)->GetMass(2))));
    }
}

void TestThrustCurve::massCurveSwitchedOffKeepsHandValues()
{
    CEngine motor;
    referenceMotor(motor);
    // With the automatic mass curve off, the recalculation must leave the hand-set mass in place.
    motor.SetAutoCalcMass(false);
    motor.GetData().at(1)->SetMass(7, 2);
    motor.CalculateThrustData();
    QCOMPARE(motor.GetData().at(1)->GetMass(2), 7.0);
    // Point 0 never had a mass set. Its 0 shows that the switched-off curve is not refilled, while
    // the impulse is still derived.
    QCOMPARE(motor.GetData().at(0)->GetMass(2), 0.0);
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - 12.0) < 1e-12);
}

void TestThrustCurve::cgCurveIsHalfTheLength()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    for (const CEngineDataPoint* p : motor.GetData())
        QCOMPARE(p->GetCG(1), 35.0);

    // After this, neither the new length nor the recalculation may touch the CGs. Point 2 keeps
    // the value set by hand, and point 0 keeps the 35 from the earlier run.
    motor.SetAutoCalcCG(false);
    motor.SetLength(100, 1);
    motor.GetData().at(2)->SetCG(12, 1);
    motor.CalculateThrustData();
    QCOMPARE(motor.GetData().at(2)->GetCG(1), 12.0);
    QCOMPARE(motor.GetData().at(0)->GetCG(1), 35.0);
}

void TestThrustCurve::zeroImpulseKeepsFullPropellant_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::newRow("all thrusts zero") << QVector<Point>{{0, 0}, {1, 0}, {2, 0}};
    // A thrust at time 0 is a step up from the origin that adds no impulse, so this curve also
    // sums to 0 and has a burn time of 0.
    QTest::newRow("one point") << QVector<Point>{{0, 3}};
    QTest::newRow("origin only") << QVector<Point>{{0, 0}};
}

void TestThrustCurve::zeroImpulseKeepsFullPropellant()
{
    QFETCH(QVector<Point>, points);
    CEngine motor;
    motor.SetPropMass(10, 2);
    motor.SetInitMass(20, 2);
    setCurve(motor, points);
    motor.CalculateThrustData();
    // With no impulse, the propellant-left formula would divide by zero. Instead every point keeps
    // the full 10.
    QCOMPARE(motor.GetTotalImpulse(0), 0.0);
    for (const CEngineDataPoint* p : motor.GetData())
        QCOMPARE(p->GetMass(2), 10.0);
    // The last two rows have a burn time of 0, so the average must not come from a bare division.
    QVERIFY(std::isfinite(motor.GetAvgThrust(0)));
    QCOMPARE(motor.GetSpecificImpulse(), 0.0);
}

void TestThrustCurve::emptyCurveDerivesZeros()
{
    CEngine motor;
    // These stale values must all be reset by the recalculation, even with no points at all.
    motor.SetTimeToBurnout(3);
    motor.SetPeakThrust(3, 0);
    motor.SetAvgThrust(3, 0);
    motor.SetTotalImpulse(3, 0);
    motor.SetSpecificImpulse(3);
    motor.CalculateThrustData();
    QCOMPARE(motor.GetTimeToBurnout(), 0.0);
    QCOMPARE(motor.GetPeakThrust(0), 0.0);
    QCOMPARE(motor.GetAvgThrust(0), 0.0);
    QCOMPARE(motor.GetTotalImpulse(0), 0.0);
    // Without propellant or initial mass no ratio is taken.
    QCOMPARE(motor.GetSpecificImpulse(), 0.0);
    // The mass fraction is 0 because no propellant or initial mass was set.
    QCOMPARE(motor.GetMassFraction(), 0.0);
}

void TestThrustCurve::initThrustData()
{
    CEngine motor;
    QVERIFY(motor.InitThrustData(0.1, 10, 1.5));
    // The call builds a rise from the origin to the given thrust and a fall to zero at the burnout
    // time.
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.1, 10}, {1.5, 0}}));
    // A second call on a curve that already has points is refused and adds nothing.
    QVERIFY(!motor.InitThrustData(0.2, 20, 2));
    QCOMPARE(motor.GetData().size(), 3);
    // Each add recalculates.
    QCOMPARE(motor.GetTimeToBurnout(), 1.5);
    // The rise gives 0.1 * 10 / 2 = 0.5, and the fall over 1.4 s gives 7.
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - (0.5 + 7.0)) < 1e-12);
}

void TestThrustCurve::addThrustDataSortsIn()
{
    CEngine motor;
    motor.AddThrustData(0, 0, 0, 0);
    motor.AddThrustData(0.1, 10, 0, 0);
    // Added last but with a middle time, so it must end up between the two earlier points.
    QVERIFY(motor.AddThrustData(0.05, 3, 0, 0));
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.05, 3}, {0.1, 10}}));
    // Burnout and peak are filled without a call to CalculateThrustData, which shows that adding
    // recalculates.
    QCOMPARE(motor.GetTimeToBurnout(), 0.1);
    QCOMPARE(motor.GetPeakThrust(0), 10.0);
}

void TestThrustCurve::removeThrustData()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    // On four points, index 4 is out of range; it is refused and the curve is left alone.
    QVERIFY(!motor.RemoveThrustData(4));
    QCOMPARE(motor.GetData().size(), 4);
    QVERIFY(motor.RemoveThrustData(3));
    // Dropping the last point makes the previous time, 1.0, the new burnout.
    QCOMPARE(motor.GetTimeToBurnout(), 1.0);
    while (!motor.GetData().isEmpty())
        QVERIFY(motor.RemoveThrustData(0));
    // Once every point is gone, each derived value falls back to zero rather than keeping its last
    // figure.
    QCOMPARE(motor.GetTimeToBurnout(), 0.0);
    QCOMPARE(motor.GetPeakThrust(0), 0.0);
    QCOMPARE(motor.GetAvgThrust(0), 0.0);
    QCOMPARE(motor.GetTotalImpulse(0), 0.0);
    QVERIFY(!motor.RemoveThrustData(0));
}

void TestThrustCurve::modifyAndReplaceSortAndRecalculate()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();

    // Time edit: sorted, then recalculated.
    QVERIFY(motor.ModifyTimeData(1, 1.2));
    // The point at 0.1 s, moved to 1.2 s, is sorted after the 1.0 s point.
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {1.0, 10}, {1.2, 10}, {1.5, 0}}));
    // The rise over 1 s gives 5, the level run over 0.2 s gives 2, and the fall over 0.3 s gives
    // 1.5.
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - (5.0 + 2.0 + 1.5)) < 1e-12);

    // Thrust edit: recalculated.
    QVERIFY(motor.ModifyThrustData(2, 20));
    QCOMPARE(motor.GetPeakThrust(0), 20.0);

    // Time and thrust: sorted and recalculated.
    QVERIFY(motor.ReplaceThrustData(2, 0.5, 4));
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.5, 4}, {1.0, 10}, {1.5, 0}}));
    QCOMPARE(motor.GetPeakThrust(0), 10.0);
    // The rise gives 0.5 * 4 / 2 = 1, then 0.5 * (4 + 10) / 2 = 3.5, then the fall gives 0.5 * 10
    // / 2 = 2.5.
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - (1.0 + 3.5 + 2.5)) < 1e-12);

    QVERIFY(motor.ReplaceTimeData(1, 0.25));
    QCOMPARE(motor.GetData().at(1)->GetTime(), 0.25);
    // This two-argument overload changes the thrust at an index.
    QVERIFY(motor.ReplaceThrustData(1, 8.0));
    QCOMPARE(motor.GetData().at(1)->GetThrust(0), 8.0);

    // Each editor refuses an index past the end of the four points.
    QVERIFY(!motor.ModifyTimeData(4, 1));
    QVERIFY(!motor.ModifyThrustData(4, 1));
    QVERIFY(!motor.ModifyThrustData(4, 1, 1));
    QVERIFY(!motor.ReplaceTimeData(9, 1));
    QVERIFY(!motor.ReplaceMassData(9, 1));
    QVERIFY(!motor.ReplaceCGData(9, 1));
    // The refused mass and CG replacements leave the automatic switches on, and the time and
    // thrust edits do not touch them.
    QVERIFY(motor.GetAutoCalcMass());
    QVERIFY(motor.GetAutoCalcCG());
}

void TestThrustCurve::replaceRejectsNegativeValues()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    // A copy taken before the refused calls. IsIdentical then shows that no partial change was
    // left behind.
    const CEngine before(motor);
    QVERIFY(!motor.ReplaceThrustData(1, -0.1, 5));
    QVERIFY(!motor.ReplaceThrustData(1, 0.1, -5));
    QVERIFY(!motor.ReplaceThrustData(4, 0.1, 5));
    // A NaN time is refused along with the negative values.
    QVERIFY(!motor.ReplaceThrustData(1, std::nan(""), 5));
    QVERIFY(motor.IsIdentical(before));
}

void TestThrustCurve::massAndCGEditsSwitchAutomaticCurvesOff()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    motor.SetTotalImpulse(99, 0); // a stale value shows that nothing is recalculated

    // A mass edit turns the automatic mass curve off and does not recalculate, so the stale
    // impulse stays.
    QVERIFY(motor.ModifyMassData(1, 4));
    QVERIFY(!motor.GetAutoCalcMass());
    QCOMPARE(motor.GetData().at(1)->GetMass(2), 4.0);
    QCOMPARE(motor.GetTotalImpulse(0), 99.0);

    QVERIFY(motor.ReplaceCGData(2, 20));
    QVERIFY(!motor.GetAutoCalcCG());
    QCOMPARE(motor.GetData().at(2)->GetCG(1), 20.0);
    QCOMPARE(motor.GetTotalImpulse(0), 99.0);

    // With both switches now off, the recalculation keeps the hand values but does replace the
    // stale impulse with 12.
    motor.CalculateThrustData();
    QCOMPARE(motor.GetData().at(1)->GetMass(2), 4.0);
    QCOMPARE(motor.GetData().at(2)->GetCG(1), 20.0);
    QVERIFY(qAbs(motor.GetTotalImpulse(0) - 12.0) < 1e-12);

    // Out of range: the switch stays as it is.
    CEngine other;
    // This motor has no points, so index 0 is out of range and the edits are refused.
    QVERIFY(!other.ModifyMassData(0, 1));
    QVERIFY(!other.ModifyCGData(0, 1));
    QVERIFY(other.GetAutoCalcMass());
    QVERIFY(other.GetAutoCalcCG());
}

void TestThrustCurve::sortMovesValuesNotPoints()
{
    CEngine motor;
    // Both switches are off, so the mass and CG set by hand on point 0 stay as set.
    motor.SetAutoCalcMass(false);
    motor.SetAutoCalcCG(false);
    setCurve(motor, {{1.0, 10}, {0.0, 0}, {0.5, 5}});
    motor.GetData().at(0)->SetMass(7, 2);
    motor.GetData().at(0)->SetCG(70, 1);
    // A copy of the pointer list. Comparing it after the sort shows that the same objects stay in
    // the same slots.
    const QList<CEngineDataPoint*> objects = motor.GetData();
    QVERIFY(motor.SortThrustData(false));
    QCOMPARE(motor.GetData(), objects);
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.5, 5}, {1.0, 10}}));
    // Mass and CG travel with their time.
    QCOMPARE(motor.GetData().at(2)->GetMass(2), 7.0);
    QCOMPARE(motor.GetData().at(2)->GetCG(1), 70.0);
    // Not recalculated when asked not to.
    QCOMPARE(motor.GetTimeToBurnout(), 0.0);
    // The same sort, asked to recalculate, fills in the burnout.
    QVERIFY(motor.SortThrustData(true));
    QCOMPARE(motor.GetTimeToBurnout(), 1.0);
}

void TestThrustCurve::sortMatchesExchangeSort_data()
{
    QTest::addColumn<QVector<double>>("times");
    QTest::newRow("sorted") << QVector<double>{0, 1, 2, 3};
    QTest::newRow("reversed") << QVector<double>{4, 3, 2, 1, 0};
    QTest::newRow("one moved back") << QVector<double>{0, 1, 5, 2, 3, 4};
    QTest::newRow("one moved forward") << QVector<double>{0, 3, 1, 2, 4};
    // Equal times: the exchange sort's own order among them must be kept.
    QTest::newRow("equal times") << QVector<double>{2, 1, 2, 1, 0, 2, 1};
    QTest::newRow("equal times moved") << QVector<double>{0, 0, 1, 3, 3, 2, 4};
    QTest::newRow("all equal") << QVector<double>{1, 1, 1, 1};
    // 0.0 and -0.0 compare equal, so they behave as equal times.
    QTest::newRow("signed zeros") << QVector<double>{0.0, -0.0, -1, 0.0, -0.0};
    QTest::newRow("NaN") << QVector<double>{3, std::nan(""), 1, 2, std::nan(""), 0};
    QTest::newRow("infinities") << QVector<double>{HUGE_VAL, 1, -HUGE_VAL, 1, HUGE_VAL};
}

void TestThrustCurve::sortMatchesExchangeSort()
{
    QFETCH(QVector<double>, times);
    std::vector<ThrustCurveSample> reference;
    for (int i = 0; i < times.size(); ++i)
        reference.push_back({times[i], double(i), double(10 * i), double(100 * i)});
    std::vector<ThrustCurveSample> fast = reference;
    ThrustCurveSort::ExchangeSort(reference);
    ThrustCurveSort::Sort(fast);
    for (size_t i = 0; i < reference.size(); ++i) {
        QCOMPARE(fast[i].f, reference[i].f);
        QCOMPARE(fast[i].m, reference[i].m);
        QCOMPARE(fast[i].cg, reference[i].cg);
    }
}

void TestThrustCurve::sortMatchesExchangeSortRandomly()
{
    // A fixed seed makes every run draw the same cases.
    std::mt19937 random(20261214);
    for (int round = 0; round < 400; ++round) {
        // Curves have 2 to 61 samples. Odd rounds draw from 1 to 6 distinct times, which gives
        // many ties. Even rounds draw from up to 1000.
        const int n = 2 + int(random() % 60);
        const int distinct = 1 + int(random() % (round % 2 ? 6 : 1000));
        std::vector<ThrustCurveSample> reference;
        for (int i = 0; i < n; ++i)
            reference.push_back({double(random() % distinct), double(i), 0, 0});
        // Every third round starts sorted by time before a time is redrawn, as happens after one
        // edit. Both sorts start from the same vector, so std::sort's order among ties does not
        // matter.
        if (round % 3 == 0) {
            // Mostly ordered with a few points displaced, as after an edit.
            std::sort(reference.begin(), reference.end(),
                      [](const ThrustCurveSample& a, const ThrustCurveSample& b) { return a.t < b.t; });
            for (int k = 0; k < 1 + round % 3; ++k)
                reference[random() % n].t = double(random() % distinct);
        }
        std::vector<ThrustCurveSample> fast = reference;
        ThrustCurveSort::ExchangeSort(reference);
        ThrustCurveSort::Sort(fast);
        for (int i = 0; i < n; ++i)
            QCOMPARE(fast[i].f, reference[i].f);
    }
    // Long curves with repeated times and a few displaced points: the disordered window is
    // followed step by step.
    for (int round = 0; round < 40; ++round) {
        // Curves of 200 to 599 samples. Dividing i by 1 to 4 gives runs of equal times; for
        // example, a divisor of 3 gives 0, 0, 0, 1, 1, 1.
        const int n = 200 + int(random() % 400);
        std::vector<ThrustCurveSample> reference;
        for (int i = 0; i < n; ++i)
            reference.push_back({double(i / (1 + round % 4)), double(i), 0, 0});
        // Between 1 and 5 samples get a new time somewhere on the curve.
        for (int k = 0; k < 1 + round % 5; ++k)
            reference[random() % n].t = double(random() % n) / (1 + round % 4);
        std::vector<ThrustCurveSample> fast = reference;
        ThrustCurveSort::ExchangeSort(reference);
        ThrustCurveSort::Sort(fast);
        for (int i = 0; i < n; ++i)
            QCOMPARE(fast[i].f, reference[i].f);
    }
    // Long, badly disordered curves take the budgeted path into the plain loop.
    std::vector<ThrustCurveSample> reference;
    for (int i = 0; i < 3000; ++i)
        reference.push_back({double((3000 - i) / 3), double(i), 0, 0});
    std::vector<ThrustCurveSample> fast = reference;
    ThrustCurveSort::ExchangeSort(reference);
    ThrustCurveSort::Sort(fast);
    for (size_t i = 0; i < reference.size(); ++i)
        QCOMPARE(fast[i].f, reference[i].f);
}

void TestThrustCurve::sortMatchesExchangeSortWithNaNAndInfiniteTimes()
{
    // A NaN time never compares smaller, so the exchange sort leaves it wherever no swap reaches
    // it; the fast paths must do the same, also with infinities and signed zeros mixed in.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        // Short curves of 2 to 15 samples with at most 5 distinct times. Four of the twelve switch
        // cases replace the time with NaN, +inf, -inf or -0.0.
        const int n = 2 + int(random() % 14);
        const int distinct = 1 + int(random() % 5);
        std::vector<ThrustCurveSample> reference;
        for (int i = 0; i < n; ++i) {
            double t = double(random() % distinct);
            switch (random() % 12) {
            case 0: t = std::nan(""); break;
            case 1: t = HUGE_VAL; break;
            case 2: t = -HUGE_VAL; break;
            case 3: t = -0.0; break;
            default: break;
            }
            reference.push_back({t, double(i), 0, 0});
        }
        std::vector<ThrustCurveSample> fast = reference;
        ThrustCurveSort::ExchangeSort(reference);
        ThrustCurveSort::Sort(fast);
        for (int i = 0; i < n; ++i)
            QCOMPARE(fast[i].f, reference[i].f);
    }
}

void TestThrustCurve::sortedPositionsTellWhereEachSampleWent_data()
{
    QTest::addColumn<QVector<double>>("times");
    QTest::addColumn<QVector<int>>("positions");
    QTest::newRow("in order") << QVector<double>{0, 1, 2} << QVector<int>{0, 1, 2};
    // Sorted, the times read 0, 1, 1.2, 1.5, 2. The 1.5 sample lands at 3, the 1 sample at 1, and
    // the 1.2 sample at 2.
    QTest::newRow("one moved later") << QVector<double>{0, 1.5, 1, 1.2, 2} << QVector<int>{0, 3, 1, 2, 4};
    QTest::newRow("one moved earlier") << QVector<double>{0, 1, 1.2, 0.5, 2} << QVector<int>{0, 2, 3, 1, 4};
    // A sample moved later goes before the samples of its new time, one moved earlier after them.
    QTest::newRow("later onto an equal time") << QVector<double>{0, 1.2, 1.1, 1.2, 2} << QVector<int>{0, 2, 1, 3, 4};
    QTest::newRow("earlier onto an equal time") << QVector<double>{0, 1.1, 1.2, 1.1, 2} << QVector<int>{0, 1, 3, 2, 4};
    // The exchange sort is not stable: two equal times it passes over change places.
    QTest::newRow("equal times change places") << QVector<double>{0, 1, 1, 0.5} << QVector<int>{0, 3, 2, 1};
    // The NaN sample keeps index 1, and only the 2 and the 1 swap.
    QTest::newRow("NaN stays") << QVector<double>{0, std::nan(""), 2, 1} << QVector<int>{0, 1, 3, 2};
    QTest::newRow("one sample") << QVector<double>{1} << QVector<int>{0};
    // An empty input gives an empty position list.
    QTest::newRow("no sample") << QVector<double>{} << QVector<int>{};
}

void TestThrustCurve::sortedPositionsTellWhereEachSampleWent()
{
    QFETCH(QVector<double>, times);
    QFETCH(QVector<int>, positions);
    std::vector<ThrustCurveSample> samples;
    for (int i = 0; i < times.size(); ++i)
        samples.push_back({times[i], double(i), 0, 0});
    // Taken before the in-place sort below, since that sort reorders the samples.
    const std::vector<size_t> found = ThrustCurveSort::SortedPositions(samples);
    QCOMPARE(QVector<int>(found.begin(), found.end()), positions);
    // Where the motor's own sort puts each sample.
    ThrustCurveSort::ExchangeSort(samples);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(samples[found[size_t(i)]].f, double(i));
}

void TestThrustCurve::setNewBurntime()
{
    CEngine motor;
    setCurve(motor, {{0, 0}, {0.1, 10}, {1.0, 10}, {1.5, 0}});
    // Shortening drops the points from 1.0 s on and ends the curve with zero thrust at the new
    // time.
    QVERIFY(motor.SetNewBurntime(0.5));
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.1, 10}, {0.5, 0}}));
    // Nothing recalculated.
    QCOMPARE(motor.GetTimeToBurnout(), 0.0);

    setCurve(motor, {{0, 0}, {0.1, 10}, {1.0, 10}, {1.5, 0}});
    // Lengthening moves the last point's time to 2.0. Repeating the same burn time then adds no
    // point.
    QVERIFY(motor.SetNewBurntime(2));
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.1, 10}, {1.0, 10}, {2.0, 0}}));
    QVERIFY(motor.SetNewBurntime(2));
    QCOMPARE(motor.GetData().size(), 4);

    setCurve(motor, {{0.2, 5}, {1.0, 5}});
    // A burn time before the first point leaves only a zero-thrust point at that time.
    QVERIFY(motor.SetNewBurntime(0.1));
    QVERIFY(sameCurve(curveOf(motor), {{0.1, 0}}));

    motor.ClearThrustData();
    // There is no curve to change on an empty motor, so the call is refused.
    QVERIFY(!motor.SetNewBurntime(1));
}

void TestThrustCurve::interpolate_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::addColumn<double>("t");
    // The quantity selector: 0 is thrust, and 7 selects nothing, so its result is 0.
    QTest::addColumn<unsigned>("what");
    QTest::addColumn<double>("value");
    const QVector<Point> rise{{0, 0}, {0.1, 10}};
    // Linear between (0, 0) and (0.1, 10): half way gives 5.
    QTest::newRow("middle") << rise << 0.05 << 0u << 5.0;
    QTest::newRow("at a point") << rise << 0.0 << 0u << 0.0;
    // At the last point the result is 0 rather than 10, so the curve counts as burnt out from its
    // last time on.
    QTest::newRow("at the last point") << rise << 0.1 << 0u << 0.0;
    QTest::newRow("after the last point") << rise << 3.0 << 0u << 0.0;
    QTest::newRow("unknown quantity") << rise << 0.05 << 7u << 0.0;
    QTest::newRow("empty curve") << QVector<Point>{} << 0.05 << 0u << 0.0;
    // Before the first point the curve holds its first value.
    QTest::newRow("before the first point") << QVector<Point>{{0.2, 5}, {1.0, 7}} << 0.1 << 0u << 5.0;
    // On this curve, a time before the first point gives that point's thrust, which is 0.
    QTest::newRow("negative time") << rise << -1.0 << 0u << 0.0;
}

void TestThrustCurve::interpolate()
{
    QFETCH(QVector<Point>, points);
    QFETCH(double, t);
    QFETCH(unsigned, what);
    QFETCH(double, value);
    CEngine motor;
    setCurve(motor, points);
    const double result = motor.Interpolate(t, what);
    QVERIFY(qAbs(result - value) < 1e-12);
    // For thrust, GetThrust must agree exactly with Interpolate.
    if (what == 0)
        QCOMPARE(motor.GetThrust(t), result);
}

void TestThrustCurve::massOverTime()
{
    CEngine motor;
    referenceMotor(motor);
    // Empty mass 15 and initial mass 25 in unit 2. GetMass reports the base unit, so 25 comes back
    // as 0.025.
    motor.SetEmptyMass(15, 2);
    motor.CalculateThrustData();
    // Not ignited: the initial mass whatever the time.
    QCOMPARE(motor.GetMass(-1), 0.025);
    QCOMPARE(motor.GetMass(0.7), 0.025);
    QCOMPARE(motor.GetMass(9), 0.025);

    motor.Ignite();
    // 2.0 s is past the 1.5 s burnout, so only the empty mass is left.
    QCOMPARE(motor.GetMass(2.0), 0.015);
    // The propellant curve: 10 g at the start, 9.58333 g at 0.1 s.
    QVERIFY(qAbs(motor.GetMass(0.0) - 0.025) < 1e-12);
    QVERIFY(qAbs(motor.GetMass(0.1) - (15 + 10 * (1 - 0.5 / 12)) / 1000) < 1e-12);

    // A curve without propellant masses burns linearly.
    motor.SetAutoCalcMass(false);
    // Zeroing every point's mass leaves the curve without propellant masses, which selects the
    // linear burn. At 0.75 s, half of the 1.5 s burn, 15 + 5 gives 20, so 0.020.
    for (CEngineDataPoint* p : motor.GetData())
        p->SetMass(0, 2);
    QVERIFY(qAbs(motor.GetMass(0.75) - 0.020) < 1e-12);

    // No burn time: nothing has burnt yet, and no division by zero.
    CEngine instant;
    instant.SetPropMass(10, 2);
    instant.SetEmptyMass(5, 2);
    instant.Ignite();
    // There is no curve, so the burn time is 0. At or before time 0 the full 15 remains, and after
    // it only the empty 5.
    QCOMPARE(instant.GetMass(0.0), 0.015);
    QCOMPARE(instant.GetMass(-1.0), 0.015);
    QCOMPARE(instant.GetMass(0.5), 0.005);
}

void TestThrustCurve::massBurnRate()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    // Before ignition no propellant burns.
    QCOMPARE(motor.GetMassBurnRate(0.5), 0.0);
    motor.Ignite();
    // The 0.01 of propellant over the 1.5 s burn gives one constant rate, even though the thrust
    // curve is not level.
    QVERIFY(qAbs(motor.GetMassBurnRate(0.5) - 0.01 / 1.5) < 1e-15);
    // 1.6 s is past burnout, so the rate is 0.
    QCOMPARE(motor.GetMassBurnRate(1.6), 0.0);

    CEngine instant;
    instant.SetPropMass(10, 2);
    instant.Ignite();
    // With no burn time there is no rate, and no division by zero, at or before time 0.
    QCOMPARE(instant.GetMassBurnRate(0.0), 0.0);
    QCOMPARE(instant.GetMassBurnRate(-2.0), 0.0);
}

void TestThrustCurve::thrustIntegralConvergesToImpulse()
{
    CEngine motor;
    referenceMotor(motor);
    motor.CalculateThrustData();
    // The refined trapezoid sum comes within 0.001 of the exact 12.
    QVERIFY(qAbs(motor.GetThrustIntegral(0, 1.5) - 12.0) < 0.001);

    // First step: the two ends, 0 N at 0 s and 10 N at 1 s.
    double s = 0;
    // s carries the running sum between steps, so steps 1, 2 and 3 must run in order on the same
    // s.
    QCOMPARE(motor.TrapRule(0, 1.0, s, 1), 5.0);
    QCOMPARE(s, 5.0);
    // Second step adds the midpoint 0.5 s (10 N).
    QCOMPARE(motor.TrapRule(0, 1.0, s, 2), 0.5 * (5.0 + 1.0 * 10));
    QCOMPARE(s, 7.5);
    // Third step: 0.25 s and 0.75 s, both 10 N.
    QCOMPARE(motor.TrapRule(0, 1.0, s, 3), 0.5 * (7.5 + 1.0 * 20 / 2));

    CEngine silent;
    // A motor with no curve integrates to 0.
    QCOMPARE(silent.GetThrustIntegral(0, 1), 0.0);
}

void TestThrustCurve::parseTimeData()
{
    CEngine motor;
    // Pairs of time and thrust joined by a comma and separated by single whitespace. A return of 0
    // means success.
    QCOMPARE(motor.ParseTimeData(QStringLiteral("0,0 0.1,10")), 0u);
    QVERIFY(sameCurve(curveOf(motor), {{0, 0}, {0.1, 10}}));
    // Tab and newline also separate pairs. The three new points replace the earlier two.
    QCOMPARE(motor.ParseTimeData(QStringLiteral("0.5,5\t0.1,10\n1,0")), 0u);
    // Not sorted, not recalculated.
    QVERIFY(sameCurve(curveOf(motor), {{0.5, 5}, {0.1, 10}, {1, 0}}));
    QCOMPARE(motor.GetTimeToBurnout(), 0.0);

    // A doubled space, like the text that is not a number below, returns 2 and leaves the curve
    // empty, even though it held points before.
    QCOMPARE(motor.ParseTimeData(QStringLiteral("0,0  0.1,10")), 2u);
    QVERIFY(motor.GetData().isEmpty());
    QCOMPARE(motor.ParseTimeData(QStringLiteral("0,0 x,y")), 2u);
    QVERIFY(motor.GetData().isEmpty());
}

// Creates a main that runs every private slot without a GUI application. The moc include that
// follows is needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestThrustCurve)
#include "tst_thrustcurve.moc"
