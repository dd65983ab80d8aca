/*
 * Exercises mathlib's numeric helpers: decimal rounding, tolerance and flag-driven comparisons,
 * linear, polynomial, rational and cubic-spline interpolation, trapezoid integration and small
 * math wrappers. Each test feeds fixed inputs and checks exact outputs. It also checks that
 * unusable counts, NaN inputs or out-of-range stages leave the caller's output variables as they
 * were. The interpolators take 1-based tables built by OneBased, whose slot 0 holds NaN, and table
 * sizes are probed against kMathlibMaxInterpPoints. The integration tests share the g_calls
 * counter with CountedConstant and must zero it before reading it.
 */
#include "mathlib.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Serves both as the poison for unused table slots and as an input that every routine must
// survive.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 3.14159265358979323846;

// Counts evaluations of CountedConstant; it is file-wide state, so a test that reads it must reset
// it first.
int g_calls = 0;

// A constant integrand of 3: an interval of length L integrates to exactly 3L at every trapezoid
// stage, so the convergence check can fire at its earliest chance.
double CountedConstant(double)
{
    ++g_calls;
    return 3.0;
}

double Square(double x)
{
    return x * x;
}

// Square scaled by 1e9, so every trapezoid error is scaled by 1e9 too and stays far above an
// absolute tolerance.
double SteepSquare(double x)
{
    return 1e9 * x * x;
}

// Its second derivative is 6x and its slopes at 0 and 4 are 0 and 48, the values the
// clamped-spline test depends on.
double Cube(double x)
{
    return x * x * x;
}

// A 1-based table on the heap, sized exactly, with element 0 poisoned so that
// reading it shows up in the result.
std::vector<double> OneBased(std::initializer_list<double> values)
{
    std::vector<double> table;
    table.push_back(kNaN);
    table.insert(table.end(), values);
    return table;
}

} // namespace

// QtTest runs each private slot; a slot ending in _data fills a table whose rows are fed, one run
// per row, to the slot of the same name without that suffix.
class TestNumeric : public QObject
{
    Q_OBJECT

private slots:
    void roundOffFollowsItsOwnRule_data();
    void roundOffFollowsItsOwnRule();
    void roundOffSpecialValues();

    void doubleEqualsIsStrict_data();
    void doubleEqualsIsStrict();
    void doubleCompChecksFlagsInOrder_data();
    void doubleCompChecksFlagsInOrder();

    void linInterpParallelArrays_data();
    void linInterpParallelArrays();
    void linInterpInterleavedCountsDoubles();
    void linInterpIgnoresOddTrailingDouble();

    void polyInterpThroughQuadratic();
    void polyInterpEqualAbscissasFail();
    void polyInterpSinglePointKeepsDy();
    void interpolatorsRefuseUnusableCounts();
    void ratInterpExactAbscissaAndRationalFunction();

    void naturalSplineHasZeroEndCurvature();
    void clampedSplineReproducesCubic();
    void splineInterpEqualAbscissasLeaveValue();
    void splineRefusesUnusableCounts();

    void trapRuleStages();
    void qTrapRuleConvergesOnConstantAtStageTwo();
    void qTrapRuleConvergesOnSquare();
    void qTrapRuleReportsNoConvergence();
    void trapRuleRefusesBadStage();

    void smallHelpers();
    void sineAndCosineKeepSixDecimalsByTheRoundingRule_data();
    void sineAndCosineKeepSixDecimalsByTheRoundingRule();
};

void TestNumeric::roundOffFollowsItsOwnRule_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");

    QTest::newRow("2.45 at 1 goes up") << 2.45 << 1 << 2.5;
    QTest::newRow("2.4445 at 1 goes up (0.4444445 rule)") << 2.4445 << 1 << 2.5;
    QTest::newRow("2.4444 at 1 stays") << 2.4444 << 1 << 2.4;
    QTest::newRow("1.45 at 0") << 1.45 << 0 << 2.0;
    QTest::newRow("1.44 at 0") << 1.44 << 0 << 1.0;
    QTest::newRow("0.1245 at 2") << 0.1245 << 2 << 0.13;
    QTest::newRow("negative mirrors") << -2.45 << 1 << -2.5;
    QTest::newRow("-1.45 at 0") << -1.45 << 0 << -2.0;
    QTest::newRow("-2.4444 at 1") << -2.4444 << 1 << -2.4;
    QTest::newRow("n -1 unchanged") << 3.14159265 << -1 << 3.14159265;
    QTest::newRow("n -5 unchanged") << 3.14159265 << -5 << 3.14159265;
    QTest::newRow("6 decimals up at 0.45") << 0.12345645 << 6 << 0.123457;
    QTest::newRow("6 decimals stays at 0.4") << 0.1234564 << 6 << 0.123456;
    QTest::newRow("7 decimals") << 0.12345674 << 7 << 0.1234567;
    QTest::newRow("9 decimals like 7") << 0.12345674 << 9 << 0.1234567;
    QTest::newRow("20 decimals like 7") << 0.12345674 << 20 << 0.1234567;
    // Beyond the int range a cast would overflow; truncation must not.
    QTest::newRow("beyond int range") << 3e9 + 0.45 << 0 << 3000000001.0;
    // The remainder of 0.45 in the units digit goes up in magnitude, giving -5000000000001 with
    // the sign kept.
    QTest::newRow("large negative") << -5e12 - 0.45 << 0 << -5000000000001.0;
    QTest::newRow("zero") << 0.0 << 3 << 0.0;
}

void TestNumeric::roundOffFollowsItsOwnRule()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    const double result = RoundOff(x, n);
    // Exact == is used because QCOMPARE on doubles is fuzzy and would accept a result one rounding
    // step off.
    QVERIFY2(result == expected,
             qPrintable(QString::number(result, 'g', 17) + " != " + QString::number(expected, 'g', 17)));
}

void TestNumeric::roundOffSpecialValues()
{
    // NaN must come back as NaN for any digit count, and infinities of both signs unchanged.
    QVERIFY(std::isnan(RoundOff(kNaN, 2)));
    QVERIFY(std::isnan(RoundOff(kNaN, 0)));
    QCOMPARE(RoundOff(std::numeric_limits<double>::infinity(), 3), std::numeric_limits<double>::infinity());
    QCOMPARE(RoundOff(-std::numeric_limits<double>::infinity(), 3), -std::numeric_limits<double>::infinity());
}

// The comparison is strict: a difference exactly equal to the tolerance is not equal, so a zero
// tolerance makes even identical values unequal, and NaN never compares equal.
void TestNumeric::doubleEqualsIsStrict_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("expected");

    QTest::newRow("well within") << 1.0 << 1.0 + 1e-7 << 1e-6 << true;
    QTest::newRow("exactly the tolerance") << 0.0 << 1e-6 << 1e-6 << false;
    QTest::newRow("order does not matter") << 1e-6 << 0.0 << 1e-6 << false;
    QTest::newRow("below, negative side") << -1.0 << -1.0000005 << 1e-6 << true;
    QTest::newRow("NaN") << kNaN << kNaN << 1e-6 << false;
    QTest::newRow("zero tolerance never equal") << 2.0 << 2.0 << 0.0 << false;
}

void TestNumeric::doubleEqualsIsStrict()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, tolerance);
    QFETCH(bool, expected);
    QCOMPARE(DoubleEquals(a, b, tolerance), expected);
}

// flags is a bit set checked in a fixed order, and n is the decimal count both values are rounded
// to before comparing. An n of -1 leaves them unrounded, as RoundOff does for negative counts.
void TestNumeric::doubleCompChecksFlagsInOrder_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("expected");

    // 1|4: greater or equal
    QTest::newRow("ge equal") << 2.0 << 5u << 2.0 << -1 << true;
    QTest::newRow("ge less") << 1.0 << 5u << 2.0 << -1 << false;
    // 1|8: less or equal
    QTest::newRow("le equal") << 2.0 << 9u << 2.0 << -1 << true;
    QTest::newRow("le greater") << 3.0 << 9u << 2.0 << -1 << false;
    // 1|4|8: the greater-or-equal row comes first
    QTest::newRow("1|4|8 is ge") << 3.0 << 13u << 2.0 << -1 << true;
    QTest::newRow("1|4|8 is ge, less fails") << 1.0 << 13u << 2.0 << -1 << false;
    // 1 alone (also with 2): equality
    QTest::newRow("eq") << 2.0 << 1u << 2.0 << -1 << true;
    QTest::newRow("eq differs") << 2.0 << 1u << 2.5 << -1 << false;
    QTest::newRow("1|2 is eq") << 2.0 << 3u << 2.0 << -1 << true;
    // 2 without 1: inequality, even with 4
    QTest::newRow("ne") << 2.0 << 2u << 2.5 << -1 << true;
    QTest::newRow("2|4 is ne") << 1.0 << 6u << 2.0 << -1 << true;
    QTest::newRow("2|4 is ne, equal fails") << 2.0 << 6u << 2.0 << -1 << false;
    // 4 alone: greater
    QTest::newRow("gt") << 3.0 << 4u << 2.0 << -1 << true;
    QTest::newRow("gt equal fails") << 2.0 << 4u << 2.0 << -1 << false;
    QTest::newRow("4|8 is gt") << 3.0 << 12u << 2.0 << -1 << true;
    // none of 1, 2, 4: less
    QTest::newRow("no flags is lt") << 1.0 << 0u << 2.0 << -1 << true;
    QTest::newRow("no flags, greater") << 3.0 << 0u << 2.0 << -1 << false;
    QTest::newRow("8 alone is lt") << 1.0 << 8u << 2.0 << -1 << true;
    QTest::newRow("8 alone, equal fails") << 2.0 << 8u << 2.0 << -1 << false;
    // rounding before comparing
    QTest::newRow("rounded equal at 2") << 0.1249 << 1u << 0.13 << 2 << true;
    QTest::newRow("unrounded differs") << 0.1249 << 1u << 0.13 << -1 << false;
    QTest::newRow("rounded equal at 0") << 1.44 << 1u << 1.0 << 0 << true;
    QTest::newRow("rounded up at 0") << 1.45 << 1u << 2.0 << 0 << true;
    QTest::newRow("rounded at 1, 0.05 offset") << 2.4445 << 1u << 2.5 << 1 << true;
    QTest::newRow("rounded at 8 like 7") << 0.12345674 << 1u << 0.1234567 << 8 << true;
    // At two decimals 0.1249 has a remainder of 0.49 hundredths, so it rounds up to 0.13 and "less
    // than 0.13" turns false.
    QTest::newRow("rounding makes lt false") << 0.1249 << 0u << 0.13 << 2 << false;
}

void TestNumeric::doubleCompChecksFlagsInOrder()
{
    QFETCH(double, a);
    QFETCH(uint, flags);
    QFETCH(double, b);
    QFETCH(int, n);
    QFETCH(bool, expected);
    QCOMPARE(DoubleComp(a, flags, b, n), expected);
}

// The rows use x {0,1,2,4} and y {0,10,20,0}. A segment covers x[i] up to but not including
// x[i+1], so xv 3.0 gives 20 + (3-2)/(4-2)·(0-20) = 10. The last abscissa itself belongs to no
// segment and leaves yv at the preset -7.
void TestNumeric::linInterpParallelArrays_data()
{
    QTest::addColumn<double>("xv");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");

    const double preset = -7.0;
    QTest::newRow("inside first segment") << 0.5 << 4 << 5.0;
    QTest::newRow("at first abscissa") << 0.0 << 4 << 0.0;
    QTest::newRow("interior abscissa uses next segment") << 1.0 << 4 << 10.0;
    QTest::newRow("last segment") << 3.0 << 4 << 10.0;
    QTest::newRow("at last abscissa: unchanged") << 4.0 << 4 << preset;
    QTest::newRow("past the table: unchanged") << 5.0 << 4 << preset;
    QTest::newRow("below the table: unchanged") << -1.0 << 4 << preset;
    QTest::newRow("NaN: unchanged") << kNaN << 4 << preset;
    QTest::newRow("n 0: unchanged") << 0.5 << 0 << preset;
    QTest::newRow("n negative: unchanged") << 0.5 << -3 << preset;
    // With n 3 only the abscissas 0, 1 and 2 are scanned, so 3.0 lies past the table.
    QTest::newRow("n limits the scan") << 3.0 << 3 << preset;
}

void TestNumeric::linInterpParallelArrays()
{
    QFETCH(double, xv);
    QFETCH(int, n);
    QFETCH(double, expected);
    // Sized to n so that a read past the given count is caught by the sanitizer.
    const double xs[] = { 0.0, 1.0, 2.0, 4.0 };
    const double ys[] = { 0.0, 10.0, 20.0, 0.0 };
    std::vector<double> x(xs, xs + qMax(n, 0));
    std::vector<double> y(ys, ys + qMax(n, 0));
    double yv = -7.0;
    LinInterp(x.data(), y.data(), n, xv, yv);
    QCOMPARE(yv, expected);
}

// In the interleaved form n counts doubles, two per point. With n 8 the points are (0,0), (1,10),
// (2,20) and (4,0), and 2.5 gives 20 + 0.5/2·(-20) = 15.
void TestNumeric::linInterpInterleavedCountsDoubles()
{
    std::vector<double> xy = { 0.0, 0.0, 1.0, 10.0, 2.0, 20.0, 4.0, 0.0 };
    double yv = -1.0;
    LinInterp(xy.data(), 8, 2.5, yv);
    QCOMPARE(yv, 15.0);

    // n = 6 is three points: 2.5 lies past the third abscissa.
    yv = -1.0;
    LinInterp(xy.data(), 6, 2.5, yv);
    QCOMPARE(yv, -1.0);
    // 1.5 lies between (1,10) and (2,20) and gives 15, overwriting the -1 left by the refused
    // call.
    LinInterp(xy.data(), 6, 1.5, yv);
    QCOMPARE(yv, 15.0);

    yv = -1.0;
    // A value below the first abscissa and a count of 0 are both refused without touching yv.
    LinInterp(xy.data(), 8, -0.5, yv);
    QCOMPARE(yv, -1.0);
    LinInterp(xy.data(), 0, 1.5, yv);
    QCOMPARE(yv, -1.0);
}

void TestNumeric::linInterpIgnoresOddTrailingDouble()
{
    // Seven doubles hold three whole points; the seventh has no ordinate and
    // must not be used as an abscissa with a read past the array.
    std::vector<double> xy = { 0.0, 0.0, 1.0, 10.0, 2.0, 20.0, 4.0 };
    double yv = -1.0;
    LinInterp(xy.data(), 7, 3.0, yv);
    QCOMPARE(yv, -1.0);
    // 0.5 lies in the first whole segment: 0 + 0.5·10 = 5.
    LinInterp(xy.data(), 7, 0.5, yv);
    QCOMPARE(yv, 5.0);
}

// Four points of y = x² fix a cubic equal to the quadratic, so the value at 1.5 must be 2.25 up to
// rounding; dy is only checked to be finite.
void TestNumeric::polyInterpThroughQuadratic()
{
    auto xa = OneBased({ 0.0, 1.0, 2.0, 3.0 });
    auto ya = OneBased({ 0.0, 1.0, 4.0, 9.0 });
    double y = 0.0;
    double dy = 0.0;
    PolyInterp(xa.data(), ya.data(), 4, 1.5, y, dy);
    QVERIFY(qAbs(y - 2.25) < 1e-12);
    QVERIFY(std::isfinite(dy));

    // At a tabulated abscissa the value is exact.
    PolyInterp(xa.data(), ya.data(), 4, 2.0, y, dy);
    QVERIFY(qAbs(y - 4.0) < 1e-12);

    // Extrapolation follows the polynomial too.
    PolyInterp(xa.data(), ya.data(), 4, -1.0, y, dy);
    QVERIFY(qAbs(y - 1.0) < 1e-12);
}

// Two equal abscissas are expected to be reported as y 0 and dy -1, overwriting both presets of 9.
void TestNumeric::polyInterpEqualAbscissasFail()
{
    auto xa = OneBased({ 1.0, 1.0, 2.0 });
    auto ya = OneBased({ 3.0, 4.0, 5.0 });
    double y = 9.0;
    double dy = 9.0;
    PolyInterp(xa.data(), ya.data(), 3, 1.5, y, dy);
    QCOMPARE(y, 0.0);
    QCOMPARE(dy, -1.0);
}

// With one point the result is that point's ordinate whatever x is. dy has no correction to report
// and keeps the caller's 42 in both interpolators.
void TestNumeric::polyInterpSinglePointKeepsDy()
{
    auto xa = OneBased({ 2.0 });
    auto ya = OneBased({ 7.0 });
    double y = 0.0;
    double dy = 42.0;
    PolyInterp(xa.data(), ya.data(), 1, 5.0, y, dy);
    QCOMPARE(y, 7.0);
    QCOMPARE(dy, 42.0);
    RatInterp(xa.data(), ya.data(), 1, 5.0, y, dy);
    QCOMPARE(y, 7.0);
    QCOMPARE(dy, 42.0);
}

void TestNumeric::interpolatorsRefuseUnusableCounts()
{
    // n = 0: only element 0 exists, which these tables never use.
    std::vector<double> empty(1, kNaN);
    double y = 5.0;
    double dy = 6.0;
    PolyInterp(empty.data(), empty.data(), 0, 1.0, y, dy);
    QCOMPARE(y, 5.0);
    QCOMPARE(dy, 6.0);
    RatInterp(empty.data(), empty.data(), 0, 1.0, y, dy);
    QCOMPARE(y, 5.0);
    QCOMPARE(dy, 6.0);
    // A negative count is refused the same way.
    PolyInterp(empty.data(), empty.data(), -4, 1.0, y, dy);
    QCOMPARE(y, 5.0);

    // More points than the working rows hold.
    const int tooMany = kMathlibMaxInterpPoints + 1;
    std::vector<double> xa(tooMany + 1);
    std::vector<double> ya(tooMany + 1);
    for (int i = 1; i <= tooMany; ++i) {
        xa[i] = i;
        ya[i] = 2.0 * i;
    }
    // y still holds 5 from the refused calls above, so an unchanged 5 shows that the oversized
    // call wrote nothing.
    PolyInterp(xa.data(), ya.data(), tooMany, 3.5, y, dy);
    QCOMPARE(y, 5.0);
    RatInterp(xa.data(), ya.data(), tooMany, 3.5, y, dy);
    QCOMPARE(y, 5.0);

    // Exactly the limit still works.
    PolyInterp(xa.data(), ya.data(), kMathlibMaxInterpPoints, 3.0, y, dy);
    QCOMPARE(y, 6.0);
}

// ya holds 1/(1+x) at x 1 to 5. At the tabulated x 3 the value must be exactly 1/4, with dy
// exactly 0.
void TestNumeric::ratInterpExactAbscissaAndRationalFunction()
{
    auto xa = OneBased({ 1.0, 2.0, 3.0, 4.0, 5.0 });
    auto ya = OneBased({ 1.0 / 2.0, 1.0 / 3.0, 1.0 / 4.0, 1.0 / 5.0, 1.0 / 6.0 });
    double y = 0.0;
    double dy = 9.0;
    RatInterp(xa.data(), ya.data(), 5, 3.0, y, dy);
    QCOMPARE(y, 0.25);
    QCOMPARE(dy, 0.0);

    // 1/(1+x) is a rational function: the diagonal interpolant reproduces it.
    RatInterp(xa.data(), ya.data(), 5, 2.5, y, dy);
    QVERIFY2(qAbs(y - 1.0 / 3.5) < 1e-9, qPrintable(QString::number(y, 'g', 17)));
    RatInterp(xa.data(), ya.data(), 5, 10.0, y, dy);
    QVERIFY2(qAbs(y - 1.0 / 11.0) < 1e-9, qPrintable(QString::number(y, 'g', 17)));
}

// End slopes of 1e30 are expected to give natural-spline ends with zero second derivative. The
// zigzag 0,1,0,1,0 has a minimum at x 2 (slot 3), where the curvature must be positive.
void TestNumeric::naturalSplineHasZeroEndCurvature()
{
    auto x = OneBased({ 0.0, 1.0, 2.0, 3.0, 4.0 });
    auto y = OneBased({ 0.0, 1.0, 0.0, 1.0, 0.0 });
    std::vector<double> y2(6, 123.0);
    y2[0] = kNaN;
    GetCubicSplineDerivatives(x.data(), y.data(), 5, 1e30, 1e30, y2.data());
    QCOMPARE(y2[1], 0.0);
    QCOMPARE(y2[5], 0.0);
    QVERIFY(std::isnan(y2[0])); // element 0 is never written
    QVERIFY(y2[3] > 0.0);       // the curve bends up at the middle minimum

    double v = 0.0;
    CubicSplineInterp(x.data(), y.data(), y2.data(), 5, 2.0, v);
    QVERIFY(qAbs(v - 0.0) < 1e-12);
    CubicSplineInterp(x.data(), y.data(), y2.data(), 5, 1.0, v);
    QVERIFY(qAbs(v - 1.0) < 1e-12);

    // A straight line has no curvature anywhere.
    auto line = OneBased({ 1.0, 3.0, 5.0, 7.0 });
    GetCubicSplineDerivatives(x.data(), line.data(), 4, 1e30, 1e30, y2.data());
    for (int i = 1; i <= 4; ++i)
        QVERIFY(qAbs(y2[i]) < 1e-12);
    // Only four points are passed, so line holds 1,3,5,7 at x 0 to 3 with slope 2; at 2.25 the
    // value is 1 + 2·2.25 = 5.5.
    CubicSplineInterp(x.data(), line.data(), y2.data(), 4, 2.25, v);
    QVERIFY(qAbs(v - 5.5) < 1e-12);
}

void TestNumeric::clampedSplineReproducesCubic()
{
    // With the true end slopes a clamped spline is the cubic itself.
    auto x = OneBased({ 0.0, 1.0, 2.0, 3.0, 4.0 });
    auto y = OneBased({ Cube(0), Cube(1), Cube(2), Cube(3), Cube(4) });
    std::vector<double> y2(6, 0.0);
    // The end slopes 0 and 48 are 3x² at x 0 and 4. The spline's second derivatives must therefore
    // equal 6x at every knot, and its values must match x³ between knots, e.g. 2.5³ = 15.625.
    GetCubicSplineDerivatives(x.data(), y.data(), 5, 0.0, 48.0, y2.data());
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(qAbs(y2[i] - 6.0 * x[i]) < 1e-9, qPrintable(QString::number(y2[i])));
    double v = 0.0;
    CubicSplineInterp(x.data(), y.data(), y2.data(), 5, 2.5, v);
    QVERIFY(qAbs(v - 15.625) < 1e-9);
    CubicSplineInterp(x.data(), y.data(), y2.data(), 5, 0.5, v);
    QVERIFY(qAbs(v - 0.125) < 1e-9);
}

// Two knots at the same x leave no interval width to interpolate over, and v must keep its preset
// -3.
void TestNumeric::splineInterpEqualAbscissasLeaveValue()
{
    auto x = OneBased({ 1.0, 1.0 });
    auto y = OneBased({ 2.0, 3.0 });
    auto y2 = OneBased({ 0.0, 0.0 });
    double v = -3.0;
    CubicSplineInterp(x.data(), y.data(), y2.data(), 2, 1.0, v);
    QCOMPARE(v, -3.0);
}

// Fewer than two points, or more than kMathlibMaxInterpPoints, are refused: neither y2 nor the
// interpolated value is written.
void TestNumeric::splineRefusesUnusableCounts()
{
    std::vector<double> one = OneBased({ 1.0 });
    std::vector<double> y2 = OneBased({ 55.0 });
    GetCubicSplineDerivatives(one.data(), one.data(), 1, 0.0, 0.0, y2.data());
    QCOMPARE(y2[1], 55.0);
    GetCubicSplineDerivatives(one.data(), one.data(), 0, 0.0, 0.0, y2.data());
    QCOMPARE(y2[1], 55.0);

    double v = 8.0;
    CubicSplineInterp(one.data(), one.data(), y2.data(), 1, 1.0, v);
    QCOMPARE(v, 8.0);
    CubicSplineInterp(one.data(), one.data(), y2.data(), 0, 1.0, v);
    QCOMPARE(v, 8.0);

    const int tooMany = kMathlibMaxInterpPoints + 1;
    std::vector<double> x(tooMany + 1);
    std::vector<double> y(tooMany + 1, 1.0);
    std::vector<double> big(tooMany + 1, 77.0);
    for (int i = 0; i <= tooMany; ++i)
        x[i] = i;
    // big starts at 77 everywhere, so the first and last used slots show whether the oversized
    // call wrote anything.
    GetCubicSplineDerivatives(x.data(), y.data(), tooMany, 1e30, 1e30, big.data());
    QCOMPARE(big[1], 77.0);
    QCOMPARE(big[tooMany], 77.0);
}

// The calls run in stage order on the same s, and the expected values follow a refinement of the
// previous stage. Stage 1 gives (0+1)/2 = 0.5. Stage 2 adds the midpoint: (0.5 + 0.25)/2 = 0.375.
// Stage 3 adds 0.25 and 0.75: (0.375 + 0.5·(0.0625+0.5625))/2 = 0.34375.
void TestNumeric::trapRuleStages()
{
    double s = 0.0;
    TrapRule(Square, 0.0, 1.0, s, 1);
    QCOMPARE(s, 0.5);
    TrapRule(Square, 0.0, 1.0, s, 2);
    QCOMPARE(s, 0.375);
    TrapRule(Square, 0.0, 1.0, s, 3);
    QCOMPARE(s, 0.34375);
}

void TestNumeric::qTrapRuleConvergesOnConstantAtStageTwo()
{
    // Reset because g_calls is shared by the whole file.
    g_calls = 0;
    double s = 0.0;
    QVERIFY(QTrapRule(CountedConstant, 1.0, 3.0, s));
    QCOMPARE(s, 6.0);
    // Stage 1 evaluates both ends, stage 2 the midpoint; then it stops.
    QCOMPARE(g_calls, 3);
}

void TestNumeric::qTrapRuleConvergesOnSquare()
{
    double s = 0.0;
    QVERIFY(QTrapRule(Square, 0.0, 1.0, s));
    QVERIFY(qAbs(s - 1.0 / 3.0) < 1e-4);
}

void TestNumeric::qTrapRuleReportsNoConvergence()
{
    // The tolerance is absolute: large values do not settle within 1e-4 in ten stages.
    double s = 0.0;
    QVERIFY(!QTrapRule(SteepSquare, 0.0, 1.0, s));
    QVERIFY(qAbs(s / 1e9 - 1.0 / 3.0) < 1e-5); // the last estimate is kept

    s = 0.0;
    // A null integrand must be reported as not converged.
    QVERIFY(!QTrapRule(nullptr, 0.0, 1.0, s));
}

// Stages 0, -3 and 40 are all refused, and s keeps its 4.
void TestNumeric::trapRuleRefusesBadStage()
{
    double s = 4.0;
    TrapRule(Square, 0.0, 1.0, s, 0);
    QCOMPARE(s, 4.0);
    TrapRule(Square, 0.0, 1.0, s, -3);
    QCOMPARE(s, 4.0);
    TrapRule(Square, 0.0, 1.0, s, 40);
    QCOMPARE(s, 4.0);
}

void TestNumeric::smallHelpers()
{
    QCOMPARE(vx_sin(kPi / 6.0), 0.5);
    QCOMPARE(vx_sin(-kPi / 6.0), -0.5);
    QCOMPARE(vx_cos(0.0), 1.0);
    // A fuzzy comparison is relative and cannot accept a tiny residue against 0, so 1 is added and
    // the rounded sine of pi must vanish against it.
    QCOMPARE(vx_sin(kPi) + 1.0, 1.0);
    QCOMPARE(vx_cos(kPi / 3.0), 0.5);
    QCOMPARE(vx_sqrt(16.0), 4.0);
    QVERIFY(qAbs(expo(2.0, 10.0) - 1024.0) < 1e-9);
    // expo gives -1 for a base of zero or below instead of a power.
    QCOMPARE(expo(0.0, 2.0), -1.0);
    QCOMPARE(expo(-2.0, 2.0), -1.0);
    QCOMPARE(sqr(-3.0), 9.0);
    QCOMPARE(truncate(-2.7), -2.0);
    QCOMPARE(truncate(2.7), 2.0);
    // Truncation toward zero must also hold for magnitudes far beyond the int range.
    QCOMPARE(truncate(5e15 + 0.5), 5e15);
    // fractionof keeps the sign of its argument.
    QCOMPARE(fractionof(-2.75), -0.75);
    QCOMPARE(fractionof(2.75), 0.75);
}

// Values are computed while the rows are built and compared with ==, because vx_sin and vx_cos are
// expected to round to six decimals by RoundOff's rule.
void TestNumeric::sineAndCosineKeepSixDecimalsByTheRoundingRule_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    // Compared exactly: a fuzzy comparison cannot tell 0.5 from sin(pi/6)
    // unrounded (0.49999999999999994).
    QTest::newRow("sin pi/6") << vx_sin(kPi / 6.0) << 0.5;
    QTest::newRow("cos pi/3") << vx_cos(kPi / 3.0) << 0.5;
    QTest::newRow("sin 1") << vx_sin(1.0) << 0.841471;
    QTest::newRow("cos 1") << vx_cos(1.0) << 0.540302;
    // A remainder of 0.45 of the last kept digit goes up, not down.
    QTest::newRow("sin, 0.45 of a millionth") << vx_sin(std::asin(0.12345645)) << 0.123457;
    QTest::newRow("cos, 0.45 of a millionth") << vx_cos(std::acos(0.12345645)) << 0.123457;
    QTest::newRow("negative sine mirrors") << vx_sin(-std::asin(0.12345645)) << -0.123457;
}

void TestNumeric::sineAndCosineKeepSixDecimalsByTheRoundingRule()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QVERIFY2(actual == expected,
             qPrintable(QString::number(actual, 'g', 17) + " != " + QString::number(expected, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestNumeric)
#include "tst_numeric.moc"
