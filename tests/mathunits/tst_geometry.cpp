/*
 * Exercises the plane-geometry routines from mathlib.h with Qt Test. It covers line measures and
 * intersections, polar and rectangular conversion, angle quadrants, triangle and polygon area,
 * centroid and radius of gyration, and the point-array utilities. Each data-driven slot pairs a
 * _data function, which fills named columns, with a test that QFETCHes one row at a time, so
 * DPOINT is registered as a metatype. The helpers in the anonymous namespace are an
 * absolute-tolerance check that prints 17-digit values and an independent side-length formula for
 * checking radius of gyration. Slots run in declaration order, and the first slot depends on that
 * because PtoR and RotatePoint share a cosine/sine cache.
 */
#include "mathlib.h"

#include <QtTest>

#include <cmath>
#include <vector>

// Lets DPOINT be stored in QTest data columns and QVariant; without it addColumn<DPOINT> and
// QFETCH(DPOINT, ...) do not compile.
Q_DECLARE_METATYPE(DPOINT)

namespace {

// Full-precision pi, for expected values that do not pass through the library's constant; the two
// differ by about 7e-15.
const double kPi = 3.14159265358979323846;
// The library's own pi, which full angles are built from.
const double kLibPi = 3.1415926535898;

// Absolute difference test; a tolerance of 0 demands exact equality, which the "centre stays"
// rotation row relies on.
bool closeTo(double actual, double expected, double tol)
{
    return std::fabs(actual - expected) <= tol;
}

// Builds the failure text with 17 significant digits, enough to show every double exactly so that
// a last-bit difference is visible.
QByteArray describe(double actual, double expected)
{
    return QByteArray("actual ") + QByteArray::number(actual, 'g', 17) + " expected "
        + QByteArray::number(expected, 'g', 17);
}

// Copies each argument into a local so that it is evaluated once, and the do/while(false) wrapper
// makes the macro behave as a single statement inside if/else.
#define VERIFY_NEAR(actual, expected, tol)                                                   \
    do {                                                                                     \
        const double a_ = (actual);                                                          \
        const double e_ = (expected);                                                        \
        QVERIFY2(closeTo(a_, e_, (tol)), describe(a_, e_).constData());                      \
    } while (false)

DPOINT pt(double x, double y)
{
    return DPOINT { x, y };
}

// The in-plane radius of gyration of a triangle about its centroid.
double triangleRogFromSides(DPOINT a, DPOINT b, DPOINT c)
{
    const double ab = LineLength(a, b);
    const double bc = LineLength(b, c);
    const double ca = LineLength(c, a);
    // Worked example: the 3-4-5 right triangle gives (9 + 16 + 25) / 36 ≈ 1.389, so the radius is
    // about 1.1785; only LineLength from the library is involved.
    return std::sqrt((ab * ab + bc * bc + ca * ca) / 36.0);
}

} // namespace

// Qt Test runs private slots in declaration order, so the order below is part of the test and
// ptoRBeforeAnyOtherCall must stay first.
class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    // PtoR reads the shared cosine/sine cache; run it before anything fills it.
    void ptoRBeforeAnyOtherCall();

    void lineBasics();
    void lineSlope_data();
    void lineSlope();
    void pointOnLineIncludesEdges();
    void lineIntersect_data();
    void lineIntersect();
    void linesCross_data();
    void linesCross();
    void pointDistanceFromLine_data();
    void pointDistanceFromLine();
    void extendLine_data();
    void extendLine();
    void angleBetweenLines_data();
    void angleBetweenLines();

    void rtoP_data();
    void rtoP();
    void ptoRUsesFiveDecimalCosineAndSine();
    void cachedCosineAndSineRoundByTheLibraryRule();
    void rotatePoint_data();
    void rotatePoint();
    void polarRoundTripKeepsQuadrant_data();
    void polarRoundTripKeepsQuadrant();
    void rectangularToPolarAtOrigin();
    void angleQuadrant_data();
    void angleQuadrant();

    void triangleAreaVolumeCentroid();
    void triangleLateralRog_data();
    void triangleLateralRog();
    void polygonArea();
    void polygonCentroid();
    void regularPolygonAndCircle();
    void polygonLateralRog_data();
    void polygonLateralRog();

    void polygonCleanup();
    void normalizePoints();
    void dataLimits();
};

// PtoR(2, 0) must give exactly 2 and 0 from cos 0 = 1 and sin 0 = 0; the second call has radius 0,
// so both outputs are 0 whatever the angle, and replacing the -1 seeds shows they were written.
void TestGeometry::ptoRBeforeAnyOtherCall()
{
    double x = -1.0;
    double y = -1.0;
    PtoR(2.0, 0.0, x, y);
    QCOMPARE(x, 2.0);
    QCOMPARE(y, 0.0);
    PtoR(0.0, 1.0, x, y);
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 0.0);
}

void TestGeometry::lineBasics()
{
    // Legs of 3 and 4 give an exact length of 5, and coincident points give 0.
    QCOMPARE(LineLength(pt(1, 1), pt(4, 5)), 5.0);
    QCOMPARE(LineLength(pt(1, 1), pt(1, 1)), 0.0);
    DPOINT m;
    // The midpoint of (-2, 4) and (6, 0) is ((-2 + 6) / 2, (4 + 0) / 2) = (2, 2).
    LineMidPoint(pt(-2, 4), pt(6, 0), m);
    QCOMPARE(m.x, 2.0);
    QCOMPARE(m.y, 2.0);
}

void TestGeometry::lineSlope_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<double>("slope");
    // Vertical lines report the sentinel slope 1e12 instead of an infinity, even when both points
    // coincide.
    QTest::newRow("vertical") << pt(1, 1) << pt(1, 5) << 1e12;
    QTest::newRow("vertical, single point") << pt(1, 1) << pt(1, 1) << 1e12;
    QTest::newRow("horizontal") << pt(1, 1) << pt(3, 1) << 0.0;
    QTest::newRow("rising") << pt(0, 0) << pt(2, 3) << 1.5;
    // (3 - (-1)) / (0 - 2) = -2, so listing the higher point first does not change the sign.
    QTest::newRow("falling, reversed") << pt(2, -1) << pt(0, 3) << -2.0;
}

void TestGeometry::lineSlope()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(double, slope);
    // Both overloads, two points and mathlib_DLINE, must give the same slope on every row.
    QCOMPARE(LineSlope(a, b), slope);
    mathlib_DLINE line;
    line.start = a;
    line.end = b;
    QCOMPARE(LineSlope(line), slope);
}

void TestGeometry::pointOnLineIncludesEdges()
{
    // Both end points count as on the segment, while a collinear point past an end does not; an
    // offset of only 1e-9 from a horizontal segment is already rejected.
    QVERIFY(PointOnLine(pt(0, 0), pt(2, 2), pt(1, 1)));
    QVERIFY(PointOnLine(pt(2, 2), pt(0, 0), pt(2, 2)));
    QVERIFY(PointOnLine(pt(0, 0), pt(2, 0), pt(2, 0)));
    QVERIFY(!PointOnLine(pt(0, 0), pt(2, 2), pt(3, 3)));
    QVERIFY(!PointOnLine(pt(0, 0), pt(2, 0), pt(1, 1e-9)));
}

void TestGeometry::lineIntersect_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<DPOINT>("c");
    QTest::addColumn<DPOINT>("d");
    QTest::addColumn<bool>("found");
    QTest::addColumn<DPOINT>("p");

    // LineIntersect works on the infinite lines through each pair: it returns true for a meeting
    // point outside both segments and false for parallel or identical lines, and the expected
    // point is checked even on false rows.
    QTest::newRow("crossing diagonals") << pt(0, 0) << pt(2, 2) << pt(0, 2) << pt(2, 0) << true << pt(1, 1);
    // A shared end point returns false, yet that point is still written to the result.
    QTest::newRow("shared end point") << pt(0, 0) << pt(1, 1) << pt(1, 1) << pt(2, 0) << false << pt(1, 1);
    QTest::newRow("one end point on the other line")
        << pt(0, 0) << pt(2, 0) << pt(1, 0) << pt(1, 5) << true << pt(1, 0);
    QTest::newRow("outside both segments") << pt(0, 0) << pt(1, 1) << pt(5, 0) << pt(6, -1) << true
                                           << pt(2.5, 2.5);
    // With a vertical line, x comes from that line and y from the other: x = 1 on y = x gives (1,
    // 1).
    QTest::newRow("vertical first line") << pt(1, -5) << pt(1, 5) << pt(0, 0) << pt(2, 2) << true << pt(1, 1);
    QTest::newRow("vertical second line") << pt(0, 0) << pt(2, 2) << pt(1, -5) << pt(1, 5) << true << pt(1, 1);
    // Equal after rounding x to millionths by the library's own rule
    // (0.45e-6 goes up, so both ends sit at 1e-6): vertical, x from a.
    QTest::newRow("vertical by rounding") << pt(4.5e-7, 0) << pt(5.5e-7, 1) << pt(-1, 0.5) << pt(1, 0.5) << true
                                          << pt(4.5e-7, 0.5);
    // Not vertical after rounding: the slope comes from the exact coordinates.
    QTest::newRow("steep slope from exact x") << pt(4e-7, 0) << pt(1.6e-6, 1) << pt(-1, 0.25) << pt(1, 0.25)
                                              << true << pt(7e-7, 0.25);
    // Parallel and coincident pairs all return false, and the result must still read as the
    // origin.
    QTest::newRow("two horizontal lines") << pt(0, 0) << pt(2, 0) << pt(0, 1) << pt(2, 1) << false << pt(0, 0);
    QTest::newRow("two vertical lines") << pt(0, 0) << pt(0, 2) << pt(1, 0) << pt(1, 2) << false << pt(0, 0);
    QTest::newRow("parallel sloped lines") << pt(0, 0) << pt(1, 1) << pt(0, 1) << pt(1, 2) << false << pt(0, 0);
    QTest::newRow("same line") << pt(0, 0) << pt(1, 2) << pt(2, 4) << pt(3, 6) << false << pt(0, 0);
}

void TestGeometry::lineIntersect()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(DPOINT, c);
    QFETCH(DPOINT, d);
    QFETCH(bool, found);
    QFETCH(DPOINT, p);

    // Seeded with the origin so that the rows returning false have a known point to compare
    // against.
    DPOINT result = pt(0, 0);
    QCOMPARE(LineIntersect(a, b, c, d, result), found);
    VERIFY_NEAR(result.x, p.x, 1e-12);
    VERIFY_NEAR(result.y, p.y, 1e-12);
    // Every row, including the parallel and vertical ones, must leave finite coordinates rather
    // than infinity or NaN.
    QVERIFY(std::isfinite(result.x) && std::isfinite(result.y));
}

void TestGeometry::linesCross_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<DPOINT>("c");
    QTest::addColumn<DPOINT>("d");
    QTest::addColumn<bool>("cross");
    // Unlike LineIntersect, LinesCross needs the meeting point to lie within both segments.
    QTest::newRow("crossing") << pt(0, 0) << pt(2, 2) << pt(0, 2) << pt(2, 0) << true;
    QTest::newRow("meeting beyond the segments") << pt(0, 0) << pt(1, 1) << pt(5, 0) << pt(6, -1) << false;
    // Line y = x meets x + y = 3 at (1.5, 1.5); that point is inside a-b but past the c-d segment,
    // which only spans x from 2.5 to 3.
    QTest::newRow("beyond one segment only") << pt(0, 0) << pt(4, 4) << pt(3, 0) << pt(2.5, 0.5) << false;
    // Touching at a shared end point is not a crossing, but an end point lying inside the other
    // segment, the T junction, is.
    QTest::newRow("shared end point") << pt(0, 0) << pt(1, 1) << pt(1, 1) << pt(2, 0) << false;
    QTest::newRow("T junction") << pt(0, 0) << pt(2, 0) << pt(1, 0) << pt(1, 5) << true;
}

void TestGeometry::linesCross()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(DPOINT, c);
    QFETCH(DPOINT, d);
    QFETCH(bool, cross);
    QCOMPARE(LinesCross(a, b, c, d), cross);
}

void TestGeometry::pointDistanceFromLine_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<DPOINT>("p");
    QTest::addColumn<double>("distance");
    QTest::addColumn<DPOINT>("foot");
    // The foot is the perpendicular projection onto the infinite line through a and b, and the
    // distance runs from p to that foot.
    QTest::newRow("vertical line") << pt(1, 0) << pt(1, 5) << pt(4, 2) << 3.0 << pt(1, 2);
    QTest::newRow("horizontal line") << pt(0, 1) << pt(5, 1) << pt(2, 4) << 3.0 << pt(2, 1);
    QTest::newRow("diagonal line") << pt(0, 0) << pt(4, 4) << pt(0, 4) << 2.0 * std::sqrt(2.0) << pt(2, 2);
    // (4, 2) projects onto y = x at (3, 3), past b, and its distance is √(1² + 1²).
    QTest::newRow("foot beyond the segment") << pt(0, 0) << pt(1, 1) << pt(4, 2) << std::sqrt(2.0) << pt(3, 3);
}

void TestGeometry::pointDistanceFromLine()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(DPOINT, p);
    QFETCH(double, distance);
    QFETCH(DPOINT, foot);
    DPOINT result;
    VERIFY_NEAR(PointDistanceFromLine(a, b, p, result), distance, 1e-12);
    VERIFY_NEAR(result.x, foot.x, 1e-12);
    VERIFY_NEAR(result.y, foot.y, 1e-12);
}

void TestGeometry::extendLine_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<DPOINT>("expected");
    // ExtendLine moves b along the direction a→b until it lies |d| from a: (3, 4) has length 5, so
    // scaling by 10 / 5 gives (6, 8).
    QTest::newRow("longer") << pt(0, 0) << pt(3, 4) << 10.0 << pt(6, 8);
    QTest::newRow("negative distance acts like positive") << pt(0, 0) << pt(3, 4) << -10.0 << pt(6, 8);
    // Shortening works the same way: the direction (-0.6, -0.8) times 2.5, starting from (1, 1),
    // gives (-0.5, -1).
    QTest::newRow("shorter, third quadrant") << pt(1, 1) << pt(-2, -3) << 2.5 << pt(-0.5, -1);
    QTest::newRow("second quadrant") << pt(0, 0) << pt(-3, 4) << 10.0 << pt(-6, 8);
    QTest::newRow("straight down") << pt(0, 0) << pt(0, -2) << 3.0 << pt(0, -3);
    QTest::newRow("to the left") << pt(5, 1) << pt(4, 1) << 2.0 << pt(3, 1);
    // No direction to follow: the point goes along +x, like an angle of 0.
    QTest::newRow("zero length") << pt(1, 2) << pt(1, 2) << 5.0 << pt(6, 2);
}

void TestGeometry::extendLine()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(double, d);
    QFETCH(DPOINT, expected);
    // b is updated in place; only b is checked afterwards.
    ExtendLine(a, b, d);
    VERIFY_NEAR(b.x, expected.x, 1e-12);
    VERIFY_NEAR(b.y, expected.y, 1e-12);
}

void TestGeometry::angleBetweenLines_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<DPOINT>("c");
    QTest::addColumn<double>("angle");
    // The angle is measured at the middle point b between the arms b→a and b→c, and the expected
    // values range from 0 to pi.
    QTest::newRow("right angle") << pt(1, 0) << pt(0, 0) << pt(0, 1) << kPi / 2;
    QTest::newRow("straight angle") << pt(1, 0) << pt(0, 0) << pt(-1, 0) << kPi;
    // Vertical arms pointing in opposite directions still give pi.
    QTest::newRow("straight angle, vertical") << pt(2, 5) << pt(2, 3) << pt(2, -1) << kPi;
    QTest::newRow("obtuse") << pt(1, 0) << pt(0, 0) << pt(-1, 1) << 3 * kPi / 4;
    QTest::newRow("obtuse, left arms") << pt(-1, 1) << pt(0, 0) << pt(-1, -1) << kPi / 2;
    QTest::newRow("acute, away from origin") << pt(3, 1) << pt(1, 1) << pt(2, 2) << kPi / 4;
    // Arms pointing the same way give 0, even when their lengths differ.
    QTest::newRow("same direction") << pt(2, 2) << pt(0, 0) << pt(1, 1) << 0.0;
}

void TestGeometry::angleBetweenLines()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(DPOINT, c);
    QFETCH(double, angle);
    VERIFY_NEAR(AngleBetweenLines(a, b, c), angle, 1e-12);
    // Swapping the outer points must not change the angle.
    VERIFY_NEAR(AngleBetweenLines(c, b, a), angle, 1e-12);
}

void TestGeometry::rtoP_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("a");
    // The origin gives radius and angle 0 instead of an undefined direction.
    QTest::newRow("origin") << 0.0 << 0.0 << true << 0.0 << 0.0;
    // Negative x yields exactly kLibPi, so the half turn itself comes from the library constant.
    QTest::newRow("negative x axis") << -1.0 << 0.0 << true << 1.0 << kLibPi;
    // The expected value combines the library's full turn with a full-precision quarter turn,
    // which matches 2π plus asin(-1) using the library's 2π.
    QTest::newRow("negative y axis") << 0.0 << -1.0 << true << 1.0 << 6.2831853071796 - kPi / 2;
    QTest::newRow("first quadrant") << 1.0 << 1.0 << true << std::sqrt(2.0) << kPi / 4;
    QTest::newRow("third quadrant, full") << -1.0 << -1.0 << true << std::sqrt(2.0) << kLibPi + kPi / 4;
    // With full false the angle stays signed: (-1, -1) gives -π/4, the value of asin(y / r),
    // instead of an angle past π.
    QTest::newRow("third quadrant, half") << -1.0 << -1.0 << false << std::sqrt(2.0) << -kPi / 4;
    // For (3, -4), r = 5 and asin(-0.8) ≈ -0.6435, plus the library's full turn.
    QTest::newRow("fourth quadrant, full") << 3.0 << -4.0 << true << 5.0 << 2 * kLibPi + std::asin(-0.8);
}

void TestGeometry::rtoP()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, full);
    QFETCH(double, r);
    QFETCH(double, a);
    double radius = -1.0;
    double angle = -1.0;
    const double returned = RtoP(x, y, radius, angle, full);
    // Tight enough to tell the library's 13-digit pi from the full one.
    VERIFY_NEAR(radius, r, 1e-15);
    VERIFY_NEAR(angle, a, 1e-15);
    // The return value must equal the angle written to the output argument.
    QCOMPARE(returned, angle);
}

void TestGeometry::ptoRUsesFiveDecimalCosineAndSine()
{
    double x = 0.0;
    double y = 0.0;
    // x is the radius times the rounded cosine, while sin(pi/6) = 0.5 is unchanged by rounding, so
    // y is 1.
    PtoR(2.0, kPi / 6, x, y);
    // cos(pi/6) = 0.8660254... is kept as 0.86603.
    VERIFY_NEAR(x, 2 * 0.86603, 1e-12);
    VERIFY_NEAR(y, 1.0, 1e-12);
    // Same angle again (cached) and a new one (recomputed).
    PtoR(4.0, kPi / 6, x, y);
    VERIFY_NEAR(x, 4 * 0.86603, 1e-12);
    // cos(pi) = -1 and the double sine of pi, about 1.2e-16, rounds to 0 at five decimals.
    PtoR(1.0, kPi, x, y);
    VERIFY_NEAR(x, -1.0, 1e-12);
    VERIFY_NEAR(y, 0.0, 1e-12);
}

void TestGeometry::cachedCosineAndSineRoundByTheLibraryRule()
{
    // cos = 0.1234546: the remainder 0.46 of the fifth decimal goes up.
    double x = 0.0;
    double y = 0.0;
    // Exact == is possible because a radius of 1 leaves x and y equal to the stored five-decimal
    // values.
    PtoR(1.0, std::acos(0.1234546), x, y);
    QVERIFY2(x == 0.12346, describe(x, 0.12346).constData());
    QVERIFY2(y == 0.99235, describe(y, 0.99235).constData());

    // RotatePoint reads the same five-decimal values for its angle.
    DPOINT p = pt(2, 0);
    // Rotating (2, 0) about the origin by this angle gives twice the cached cosine and sine.
    RotatePoint(p, pt(0, 0), std::acos(0.1234546));
    VERIFY_NEAR(p.x, 2 * 0.12346, 1e-15);
    VERIFY_NEAR(p.y, 2 * 0.99235, 1e-15);
}

void TestGeometry::rotatePoint_data()
{
    QTest::addColumn<DPOINT>("p");
    QTest::addColumn<DPOINT>("centre");
    QTest::addColumn<double>("angle");
    QTest::addColumn<DPOINT>("expected");
    QTest::addColumn<double>("tolerance");
    // Positive angles turn counterclockwise: (1, 0) goes to (0, 1).
    QTest::newRow("quarter turn") << pt(1, 0) << pt(0, 0) << kPi / 2 << pt(0, 1) << 1e-12;
    QTest::newRow("half turn about a centre") << pt(2, 1) << pt(1, 1) << kPi << pt(0, 1) << 1e-12;
    // A point on the centre has radius 0, so it stays put exactly under zero tolerance.
    QTest::newRow("centre stays") << pt(3, -2) << pt(3, -2) << 1.0 << pt(3, -2) << 0.0;
    // The looser 1e-5 tolerance allows for the five-decimal cosine and sine.
    QTest::newRow("from the third quadrant") << pt(-1, -1) << pt(0, 0) << kPi << pt(1, 1) << 1e-5;
    // cos and sin of pi/4 are kept as 0.70711.
    QTest::newRow("five-decimal rotation") << pt(1, 1) << pt(0, 0) << 0.0
                                           << pt(std::sqrt(2.0) * 0.70711, std::sqrt(2.0) * 0.70711) << 1e-12;
}

void TestGeometry::rotatePoint()
{
    QFETCH(DPOINT, p);
    QFETCH(DPOINT, centre);
    QFETCH(double, angle);
    QFETCH(DPOINT, expected);
    QFETCH(double, tolerance);
    // The rows show that the point's own direction also goes through the rounded values: (1, 1) at
    // angle 0 lands at √2 × 0.70711 on each axis, not back on itself.
    RotatePoint(p, centre, angle);
    VERIFY_NEAR(p.x, expected.x, tolerance);
    VERIFY_NEAR(p.y, expected.y, tolerance);
}

void TestGeometry::polarRoundTripKeepsQuadrant_data()
{
    QTest::addColumn<DPOINT>("p");
    QTest::addColumn<int>("quadrant");
    // Quadrants are numbered 0 to 3 counterclockwise from +x; on the axes, +x belongs to 0, -x to
    // 1 and -y to 3.
    QTest::newRow("first") << pt(3, 4) << 0;
    QTest::newRow("second") << pt(-3, 4) << 1;
    QTest::newRow("third") << pt(-3, -4) << 2;
    QTest::newRow("fourth") << pt(3, -4) << 3;
    QTest::newRow("positive x axis") << pt(2, 0) << 0;
    QTest::newRow("negative x axis") << pt(-2, 0) << 1;
    QTest::newRow("negative y axis") << pt(0, -2) << 3;
}

void TestGeometry::polarRoundTripKeepsQuadrant()
{
    QFETCH(DPOINT, p);
    QFETCH(int, quadrant);
    DPOINT_POLAR q;
    // The stored angle is asin(y / r), which cannot tell the two signs of x apart, so the quadrant
    // carries that, and PolarToRectangular uses both to rebuild the point within 1e-12.
    RectangularToPolar(p, q);
    QCOMPARE(q.quadrant, quadrant);
    VERIFY_NEAR(q.radius, LineLength(pt(0, 0), p), 1e-12);
    VERIFY_NEAR(q.angle, std::asin(p.y / q.radius), 1e-15);
    DPOINT back;
    PolarToRectangular(q, back);
    VERIFY_NEAR(back.x, p.x, 1e-12);
    VERIFY_NEAR(back.y, p.y, 1e-12);
}

void TestGeometry::rectangularToPolarAtOrigin()
{
    DPOINT_POLAR q;
    // Stale angle and quadrant values must be overwritten with 0 at the origin.
    q.angle = 7.0;
    q.quadrant = 2;
    RectangularToPolar(pt(0, 0), q);
    QCOMPARE(q.radius, 0.0);
    QCOMPARE(q.angle, 0.0);
    QCOMPARE(q.quadrant, 0);
    // Seeded with (5, 5) so that a zero result proves PolarToRectangular wrote it.
    DPOINT back = pt(5, 5);
    PolarToRectangular(q, back);
    QCOMPARE(back.x, 0.0);
    QCOMPARE(back.y, 0.0);
}

void TestGeometry::angleQuadrant_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("quadrant");
    QTest::newRow("0") << 0.0 << 0;
    // An upper bound belongs to the lower quadrant, and the bounds use the library's slightly
    // larger pi, so values up to its pi/2 still count as quadrant 0.
    QTest::newRow("pi/2 exactly") << kPi / 2 << 0;
    QTest::newRow("past full pi/2, within the library's") << 1.570796326794898 << 0;
    QTest::newRow("just past the library's pi/2") << 1.5707963267950 << 1;
    QTest::newRow("past full pi, within the library's") << 3.1415926535897966 << 1;
    QTest::newRow("2") << 2.0 << 1;
    QTest::newRow("pi") << kPi << 1;
    QTest::newRow("3.5") << 3.5 << 2;
    QTest::newRow("past full 3pi/2, within the library's") << 4.712388980384695 << 2;
    QTest::newRow("same, negative") << -4.712388980384695 << 1;
    QTest::newRow("just past the library's 3pi/2") << 4.7123889803848 << 3;
    QTest::newRow("5") << 5.0 << 3;
    // Negative angles land where an added full turn would put them: -1 becomes about 5.28
    // (quadrant 3), -2 about 4.28 (2) and -5 about 1.28 (0).
    QTest::newRow("-1") << -1.0 << 3;
    QTest::newRow("-2") << -2.0 << 2;
    QTest::newRow("-3.5") << -3.5 << 1;
    QTest::newRow("-5") << -5.0 << 0;
}

void TestGeometry::angleQuadrant()
{
    QFETCH(double, angle);
    QFETCH(int, quadrant);
    QCOMPARE(AngleQuadrant(angle), quadrant);
}

void TestGeometry::triangleAreaVolumeCentroid()
{
    DPOINT a = pt(0, 0);
    DPOINT b = pt(4, 0);
    DPOINT c = pt(0, 3);
    // TriangleArea is signed: counterclockwise order gives +6, and swapping two vertices gives -6.
    QCOMPARE(TriangleArea(a, b, c), 6.0);
    QCOMPARE(TriangleArea(a, c, b), -6.0);
    // The volume is the area times the depth: 6 × 2.5 = 15.
    QCOMPARE(TriangleVolume(a, b, c, 2.5), 15.0);
    DPOINT g;
    // The centroid is the mean of the vertices, ((0 + 4 + 0) / 3, (0 + 0 + 3) / 3).
    TriangleCentroid(a, b, c, g);
    VERIFY_NEAR(g.x, 4.0 / 3.0, 1e-15);
    VERIFY_NEAR(g.y, 1.0, 1e-15);
}

void TestGeometry::triangleLateralRog_data()
{
    QTest::addColumn<DPOINT>("a");
    QTest::addColumn<DPOINT>("b");
    QTest::addColumn<DPOINT>("c");
    // The rows place the right or obtuse angle at each vertex in turn and add a clockwise triangle
    // and one with a vertical side.
    QTest::newRow("acute") << pt(0, 0) << pt(4, 0) << pt(1, 3);
    QTest::newRow("right angle at a") << pt(0, 0) << pt(4, 0) << pt(0, 3);
    QTest::newRow("right angle at b") << pt(0, 0) << pt(4, 0) << pt(4, 3);
    QTest::newRow("obtuse at a") << pt(0, 0) << pt(10, 0) << pt(-3, 2);
    QTest::newRow("obtuse at b") << pt(0, 0) << pt(10, 0) << pt(13, 2);
    QTest::newRow("obtuse at c") << pt(0, 0) << pt(10, 0) << pt(5, 1);
    QTest::newRow("clockwise, tilted") << pt(1, 7) << pt(-2, 1) << pt(6, -3);
    QTest::newRow("vertical side") << pt(100, 0) << pt(100, 5) << pt(0, 0);
}

void TestGeometry::triangleLateralRog()
{
    QFETCH(DPOINT, a);
    QFETCH(DPOINT, b);
    QFETCH(DPOINT, c);
    const double expected = triangleRogFromSides(a, b, c);
    // The tolerance is relative to the expected radius, and the rotated and swapped vertex orders
    // must give the same value.
    VERIFY_NEAR(TriangleLateralROG(a, b, c), expected, 1e-9 * expected);
    VERIFY_NEAR(TriangleLateralROG(c, a, b), expected, 1e-9 * expected);
    VERIFY_NEAR(TriangleLateralROG(b, a, c), expected, 1e-9 * expected);
}

void TestGeometry::polygonArea()
{
    const DPOINT square[] = { pt(0, 0), pt(2, 0), pt(2, 2), pt(0, 2) };
    const DPOINT clockwise[] = { pt(0, 0), pt(0, 2), pt(2, 2), pt(2, 0) };
    const DPOINT lShape[] = { pt(0, 0), pt(3, 0), pt(3, 1), pt(1, 1), pt(1, 3), pt(0, 3) };
    // The area is unsigned, so the clockwise square also gives 4; the L shape is a 3×1 rectangle
    // plus a 1×2 rectangle.
    QCOMPARE(PolygonArea(square, 4), 4.0);
    QCOMPARE(PolygonArea(clockwise, 4), 4.0);
    QCOMPARE(PolygonArea(lShape, 6), 5.0);
    // A null array or a zero count gives 0.
    QCOMPARE(PolygonArea(static_cast<const DPOINT*>(nullptr), 4), 0.0);
    QCOMPARE(PolygonArea(square, 0), 0.0);
}

void TestGeometry::polygonCentroid()
{
    DPOINT square[] = { pt(0, 0), pt(2, 0), pt(2, 2), pt(0, 2) };
    DPOINT g;
    double area = -1.0;
    PolygonCentroid(square, 4, g, area);
    VERIFY_NEAR(g.x, 1.0, 1e-15);
    VERIFY_NEAR(g.y, 1.0, 1e-15);
    QCOMPARE(area, 4.0);

    // Concave: the fan from p[0] covers it exactly.
    DPOINT lShape[] = { pt(0, 0), pt(3, 0), pt(3, 1), pt(1, 1), pt(1, 3), pt(0, 3) };
    // The overload without an area argument still fills the centroid: a 3×1 piece centred at (1.5,
    // 0.5) and a 1×2 piece centred at (0.5, 2) give (3 × 1.5 + 2 × 0.5) / 5 = 1.1 and (3 × 0.5 + 2
    // × 2) / 5 = 1.1.
    PolygonCentroid(lShape, 6, g);
    VERIFY_NEAR(g.x, 1.1, 1e-12);
    VERIFY_NEAR(g.y, 1.1, 1e-12);

    // Clockwise gives the same point and a positive area.
    DPOINT clockwise[] = { pt(0, 0), pt(0, 2), pt(2, 2), pt(2, 0) };
    PolygonCentroid(clockwise, 4, g, area);
    VERIFY_NEAR(g.x, 1.0, 1e-15);
    VERIFY_NEAR(g.y, 1.0, 1e-15);
    QCOMPARE(area, 4.0);

    // Fewer than three points.
    g = pt(9, 9);
    // Only the first two points are passed, which is too few, so the centroid and the area are
    // zeroed.
    PolygonCentroid(square, 2, g, area);
    QCOMPARE(g.x, 0.0);
    QCOMPARE(g.y, 0.0);
    QCOMPARE(area, 0.0);

    // A bow tie whose fan areas cancel keeps the unnormalised sum.
    DPOINT bowTie[] = { pt(0, 0), pt(2, 2), pt(2, 0), pt(0, 2) };
    PolygonCentroid(bowTie, 4, g, area);
    VERIFY_NEAR(g.x, -4.0 / 3.0, 1e-12);
    VERIFY_NEAR(g.y, 0.0, 1e-12);
    QCOMPARE(area, 0.0);
}

void TestGeometry::regularPolygonAndCircle()
{
    // The first argument acts as the diameter across the corners: a square with corners 1 from the
    // centre has area 2, and a hexagon with side 1 has area 1.5√3.
    VERIFY_NEAR(PolygonArea(2.0, 4), 2.0, 1e-12);
    VERIFY_NEAR(PolygonArea(2.0, 6), 1.5 * std::sqrt(3.0), 1e-12);
    // PolygonVolume is that area times the depth, 2 × 3.
    VERIFY_NEAR(PolygonVolume(2.0, 4, 3.0), 6.0, 1e-12);
    // The library's 13-digit pi shows through.
    QCOMPARE(CircleArea(2.0), 3.1415926535898);
    // Both circle functions take a diameter: the area is π × 2² / 4 and the circumference is π ×
    // 2.
    QCOMPARE(CircleCircumference(2.0), 6.2831853071796);
    QCOMPARE(CircleArea(10.0), 25.0 * 3.1415926535898);
    // QCOMPARE is fuzzy at 1e-12; the full-precision pi differs only at 2e-15.
    QVERIFY2(CircleArea(2.0) == 3.1415926535898, describe(CircleArea(2.0), 3.1415926535898).constData());
    QVERIFY2(CircleCircumference(1.0) == 3.1415926535898,
             describe(CircleCircumference(1.0), 3.1415926535898).constData());
}

void TestGeometry::polygonLateralRog_data()
{
    QTest::addColumn<QVector<DPOINT>>("points");
    QTest::addColumn<double>("rog");
    // The expected values come from the rectangle formula r² = (w² + h²) / 12: a 2×2 square gives
    // 8 / 12, so r = 2 / √6.
    QTest::newRow("square") << QVector<DPOINT> { pt(0, 0), pt(2, 0), pt(2, 2), pt(0, 2) } << 2.0 / std::sqrt(6.0);
    QTest::newRow("square, clockwise") << QVector<DPOINT> { pt(0, 0), pt(0, 2), pt(2, 2), pt(2, 0) }
                                       << 2.0 / std::sqrt(6.0);
    QTest::newRow("rectangle off the origin") << QVector<DPOINT> { pt(1, 1), pt(5, 1), pt(5, 3), pt(1, 3) }
                                              << std::sqrt(20.0 / 12.0);
    QTest::newRow("triangle") << QVector<DPOINT> { pt(0, 0), pt(4, 0), pt(1, 3) }
                              << triangleRogFromSides(pt(0, 0), pt(4, 0), pt(1, 3));
    // Two points or collinear points enclose no area, and the result must be 0.
    QTest::newRow("two points") << QVector<DPOINT> { pt(0, 0), pt(4, 0) } << 0.0;
    QTest::newRow("collinear") << QVector<DPOINT> { pt(0, 0), pt(1, 0), pt(2, 0) } << 0.0;
}

void TestGeometry::polygonLateralRog()
{
    QFETCH(QVector<DPOINT>, points);
    QFETCH(double, rog);
    VERIFY_NEAR(PolygonLateralROG(points.data(), points.size()), rog, 1e-9);
}

void TestGeometry::polygonCleanup()
{
    // With a tolerance of 0.01, (0.001, 0) is dropped as a near-duplicate of (0, 0), and the last
    // point (0, 0.0005) is dropped because it nearly repeats the first; the kept points are packed
    // to the front and the new count is returned.
    DPOINT example[] = { pt(0, 0), pt(0.001, 0), pt(1, 0), pt(1, 1), pt(0, 0.0005) };
    QCOMPARE(PolygonCleanup(example, 5, 0.01), 3);
    QCOMPARE(example[0].x, 0.0);
    QCOMPARE(example[1].x, 1.0);
    QCOMPARE(example[1].y, 0.0);
    QCOMPARE(example[2].x, 1.0);
    QCOMPARE(example[2].y, 1.0);

    // A run of near-duplicates collapses onto its first point.
    DPOINT run[] = { pt(5, 5), pt(0, 0), pt(0.001, 0), pt(0.002, 0.001), pt(2, 0) };
    // (0.001, 0) and (0.002, 0.001) both lie within 0.01 of (0, 0), while (5, 5) and (2, 0) stay.
    QCOMPARE(PolygonCleanup(run, 5, 0.01), 3);
    QCOMPARE(run[1].x, 0.0);
    QCOMPARE(run[2].x, 2.0);

    // Trailing near-duplicates are removed to the end of the array.
    DPOINT tail[] = { pt(0, 0), pt(3, 0), pt(3.001, 0), pt(3.002, 0) };
    // Both points near (3, 0) go, leaving (0, 0) and (3, 0).
    QCOMPARE(PolygonCleanup(tail, 4, 0.01), 2);

    DPOINT single[] = { pt(1, 1) };
    // A single point, a null array and a zero count all return 0.
    QCOMPARE(PolygonCleanup(single, 1, 0.01), 0);
    QCOMPARE(PolygonCleanup(nullptr, 3, 0.01), 0);
    QCOMPARE(PolygonCleanup(example, 0, 0.01), 0);
}

void TestGeometry::normalizePoints()
{
    DPOINT points[] = { pt(1, 1), pt(2, 3), pt(1.5, -1) };
    ::normalizePoints(points, 3, 2.0, true);
    // Scaled: (2, 2), (4, 6), (3, -2); shifted: (0, 4), (2, 8), (1, 0); flipped with max y 8.
    QCOMPARE(points[0].x, 0.0);
    QCOMPARE(points[0].y, 4.0);
    QCOMPARE(points[1].x, 2.0);
    QCOMPARE(points[1].y, 0.0);
    QCOMPARE(points[2].x, 1.0);
    QCOMPARE(points[2].y, 8.0);

    // A scale of 0 leaves sizes alone and false skips the flip, so only the shift by the minima
    // (-1, 5) applies: (-1, 5) → (0, 0) and (3, 7) → (4, 2).
    DPOINT unscaled[] = { pt(-1, 5), pt(3, 7) };
    ::normalizePoints(unscaled, 2, 0.0, false);
    QCOMPARE(unscaled[0].x, 0.0);
    QCOMPARE(unscaled[0].y, 0.0);
    QCOMPARE(unscaled[1].x, 4.0);
    QCOMPARE(unscaled[1].y, 2.0);

    ::normalizePoints(nullptr, 4, 1.0, true);
}

void TestGeometry::dataLimits()
{
    // Seeded with 7 so that every output is seen to be written.
    double minX = 7;
    double maxX = 7;
    double minY = 7;
    double maxY = 7;
    DPOINT points[] = { pt(1, -2), pt(-3, 4), pt(2, 0) };
    ::dataLimits(points, 3, minX, maxX, minY, maxY);
    QCOMPARE(minX, -3.0);
    QCOMPARE(maxX, 2.0);
    QCOMPARE(minY, -2.0);
    QCOMPARE(maxY, 4.0);

    ::dataLimits(points, 0, minX, maxX, minY, maxY);
    // An empty input sets every limit to 0 instead of keeping the earlier values.
    QCOMPARE(minX, 0.0);
    QCOMPARE(maxX, 0.0);
    QCOMPARE(minY, 0.0);
    QCOMPARE(maxY, 0.0);

    // Reset so that the null-array case must write its own zeros.
    minX = maxX = minY = maxY = 7;
    ::dataLimits(nullptr, 3, minX, maxX, minY, maxY);
    QCOMPARE(minX, 0.0);
    QCOMPARE(maxY, 0.0);
}

// Runs the slots under a QCoreApplication with no GUI, and the .moc include supplies the
// meta-object code for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
