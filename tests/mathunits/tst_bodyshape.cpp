/*
 * Checks the body-shape geometry in mathlib: radius profiles, closed-form volumes, surfaces,
 * centroids and radii of gyration, and the sliced integrals used for curved shapes. Most slots are
 * QtTest data-driven pairs. A *_data slot evaluates the library calls into actual and expected
 * columns, once per row, and its partner fetches them and compares, either exactly or within a
 * tolerance suited to the method. Sliced results are checked against closed forms, against the
 * matching solid shape when the wall is zero, and against an independent midpoint sum. The
 * remaining slots probe edge cases: walls past the radius, degenerate secant-ogive arcs and bodies
 * with no volume.
 */
#include "mathlib.h"

#include <QtTest>

#include <cmath>

namespace {

// The library's own pi; closed forms built on it match it to the last digit.
const double kPi = 3.1415926535898;

// Formats both values to 17 significant digits, which is enough to tell any two distinct doubles
// apart, so a failure message shows differences that default formatting would round away.
QByteArray describe(double actual, double expected)
{
    return QByteArray("actual ") + QByteArray::number(actual, 'g', 17) + " expected "
        + QByteArray::number(expected, 'g', 17);
}

// Evaluates each argument once into a local, so library calls inside it run once and the message
// reports the same values that were tested. The tolerance is absolute, so callers scale it
// themselves for relative checks. The do-while(false) wrapper makes the macro a single statement
// that takes a trailing semicolon, even after an unbraced if.
#define VERIFY_NEAR(actual, expected, tol)                                                   \
    do {                                                                                     \
        const double a_ = (actual);                                                          \
        const double e_ = (expected);                                                        \
        QVERIFY2(std::fabs(a_ - e_) <= (tol), describe(a_, e_).constData());                 \
    } while (false)

// The centroid of a solid of revolution by a fine midpoint sum, independent
// of the library's slices.
template <typename Profile>
double referenceCentroid(Profile radiusAt, double L)
{
    // 400000 midpoints keep the reference far finer than the library's slices; on L = 6 each step
    // is h = 1.5e-5.
    const int steps = 400000;
    const double h = L / steps;
    double volume = 0.0;
    double moment = 0.0;
    for (int i = 0; i < steps; ++i) {
        // Each step is sampled at its midpoint (x = 0.5h, 1.5h, ...), so the profile is never
        // evaluated exactly at 0 or at L.
        const double x = (i + 0.5) * h;
        const double r = radiusAt(x);
        // A slice's volume is pi r^2 h and its moment is x times that. Pi and h are common to both
        // sums, so they cancel in the ratio and are left out.
        volume += r * r;
        moment += r * r * x;
    }
    // The centroid is measured from x = 0; for the profile r = x this ratio tends to 3L/4.
    return moment / volume;
}

} // namespace

// QtTest runs each private slot as one test. For a slot with a *_data partner, it first calls the
// partner to build a table, then runs the slot once per row, and QFETCH reads that row's columns
// by name and type.
class TestBodyShape : public QObject
{
    Q_OBJECT

private slots:
    void radiusAtOffset_data();
    void radiusAtOffset();
    void closedForms_data();
    void closedForms();
    void closedFormsUseTheLibrarysConstants_data();
    void closedFormsUseTheLibrarysConstants();
    void slicesAgreeWithClosedForms_data();
    void slicesAgreeWithClosedForms();
    void hollowSliceShapesWithoutWallAreSolid_data();
    void hollowSliceShapesWithoutWallAreSolid();
    void thinWallsHoldSurfaceTimesThickness_data();
    void thinWallsHoldSurfaceTimesThickness();
    void wallAsThickAsTheRadiusLeavesNoCavity();
    void secantOgiveMinimumRadiusMakesANose_data();
    void secantOgiveMinimumRadiusMakesANose();
    void secantOgiveMaximumRadiusIsTheTangentOgive();
    void frustumRadiiOfGyration_data();
    void frustumRadiiOfGyration();
    void centroidsSkipSlicesWithoutBody();
};

// Each radius function takes a diameter, a length and an offset from the tip. The cone row has R =
// 2/2 = 1, L = 4 and x = 1, and expects R·x/L = 0.25. Other rows pin each profile to 0 at the tip
// and R at the base.
void TestBodyShape::radiusAtOffset_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    QTest::newRow("cone, quarter way") << ConeRadiusAtOffset(2, 4, 1) << 0.25;
    QTest::newRow("ogive at the tip") << OgiveRadiusAtOffset(2, 4, 0) << 0.0;
    QTest::newRow("ogive at the base") << OgiveRadiusAtOffset(2, 4, 4) << 1.0;
    // With R = L = 1 the tangent ogive is a quarter circle, so at x = 0.5 the radius is sqrt(1 -
    // 0.5²) = sqrt(0.75).
    QTest::newRow("ogive, hemisphere") << OgiveRadiusAtOffset(2, 1, 0.5) << std::sqrt(0.75);
    QTest::newRow("ogive, slender tip") << OgiveRadiusAtOffset(1, 20, 0) << 0.0;
    QTest::newRow("paraboloid") << ParaboloidRadiusAtOffset(2, 4, 1) << 0.5;
    QTest::newRow("prolate at the tip") << ProlateHemiSpheroidRadiusAtOffset(2, 4, 0) << 0.0;
    QTest::newRow("prolate at the base") << ProlateHemiSpheroidRadiusAtOffset(2, 4, 4) << 1.0;
    // R = 1, L = 2, x = 1: the ellipse gives sqrt(1 - ((L - x)/L)²) = sqrt(0.75).
    QTest::newRow("prolate halfway") << ProlateHemiSpheroidRadiusAtOffset(2, 2, 1) << std::sqrt(0.75);
    QTest::newRow("power series n 0.5") << PowerSeriesRadiusAtOffset(2, 4, 0.5, 1) << 0.5;
    QTest::newRow("power series n 1 at the tip") << PowerSeriesRadiusAtOffset(2, 4, 1, 0) << 0.0;
    QTest::newRow("parabolic series K 0 is a cone") << ParabolicSeriesRadiusAtOffset(2, 4, 0, 1) << 0.25;
    QTest::newRow("parabolic series K 1 at the base") << ParabolicSeriesRadiusAtOffset(2, 4, 1, 4) << 1.0;
    // With t = x/L = 0.5 the expected value is (2t - K·t²)/(2 - K) = (1 - 0.125)/1.5; K = 0, two
    // rows up, reduces this to t, the cone.
    QTest::newRow("parabolic series K 0.5") << ParabolicSeriesRadiusAtOffset(2, 4, 0.5, 2) << (1.0 - 0.125) / 1.5;
    QTest::newRow("Sears-Haack at the base") << SearsHaackSeriesRadiusAtOffset(2, 4, 0, 4) << 1.0;
    // D = 3 gives R = 1.5, so with C = 1/3 the base radius is still R.
    QTest::newRow("Sears-Haack C 1/3 at the base") << SearsHaackSeriesRadiusAtOffset(3, 4, 1.0 / 3, 4) << 1.5;
    QTest::newRow("Sears-Haack halfway") << SearsHaackSeriesRadiusAtOffset(2, 4, 0, 2) << std::sqrt(0.5);
    QTest::newRow("Sears-Haack at the tip") << SearsHaackSeriesRadiusAtOffset(2, 4, 0, 0) << 0.0;
    // A zero arc radius collapses the profile to 0 everywhere, and a zero length does the same two
    // rows down; neither produces a non-number.
    QTest::newRow("secant ogive, rho 0, tip") << SecantOgiveRadiusAtOffset(2, 4, 0, 0) << 0.0;
    QTest::newRow("secant ogive, rho 0, middle") << SecantOgiveRadiusAtOffset(2, 4, 0, 2) << 0.0;
    QTest::newRow("secant ogive, rho 0, base") << SecantOgiveRadiusAtOffset(2, 4, 0, 4) << 0.0;
    QTest::newRow("secant ogive, length 0") << SecantOgiveRadiusAtOffset(2, 0, 5, 0) << 0.0;
    QTest::newRow("secant ogive, rho 20, base") << SecantOgiveRadiusAtOffset(2, 4, 20, 4) << 1.0;
    QTest::newRow("secant ogive, rho 20, tip") << SecantOgiveRadiusAtOffset(2, 4, 20, 0) << 0.0;
    // Equal radii of 1 and a wall of 0.2 leave 1 - 0.2 = 0.8 inside.
    QTest::newRow("hollow frustum inside radius") << HollowFrustumInsideRadius(1, 1, 5, 0.2) << 0.8;
    // Radii 1 to 4 over a length of 4 give a slope of 3/4. A 0.4 wall measured square to that
    // slope spans 0.4·sqrt(1 + 0.75²) = sqrt(0.16 + 0.09) = 0.5 radially, leaving 3.5.
    QTest::newRow("hollow frustum inside radius, sloped")
        << HollowFrustumInsideRadius(1, 4, 4, 0.4) << 4.0 - std::sqrt(0.09 + 0.16);
    // A wall thicker than the radius gives an inside radius of 0, not a negative one.
    QTest::newRow("hollow frustum inside radius, thick wall") << HollowFrustumInsideRadius(1, 1, 5, 3) << 0.0;
}

void TestBodyShape::radiusAtOffset()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    // Radius formulas are direct evaluations, so an absolute 1e-12 is enough.
    VERIFY_NEAR(actual, expected, 1e-12);
}

void TestBodyShape::closedForms_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    // The cylinder has D = 2 (R = 1) and L = 3. Its volume is πR²L = 3π, its lateral surface 2πRL
    // = 6π, and the total adds two ends of πR² for 8π.
    QTest::newRow("cylinder volume") << CylinderVolume(2, 3) << 3 * kPi;
    QTest::newRow("cylinder total surface") << CylinderTotalSurface(2, 3) << 8 * kPi;
    QTest::newRow("cylinder lateral surface") << CylinderLateralSurface(2, 3) << 6 * kPi;
    QTest::newRow("cylinder centroid") << CylinderCentroid(2, 3) << 1.5;
    // The lateral ROG is 0.289·sqrt(L² + 3R²) = 0.289·sqrt(12); the axial one is 0.707·R, so
    // 0.707·2 = 1.414.
    QTest::newRow("cylinder lateral ROG") << CylinderLateralROG(2, 3) << 0.289 * std::sqrt(12.0);
    QTest::newRow("cylinder axial ROG") << CylinderAxialROG(4, 3) << 1.414;
    // For the tube, D = 4, d = 2 and L = 3, so the volume is π(2² - 1²)·3 = 9π. The expected total
    // of 21π is 6π inner plus 12π outer plus π(2² - 1²).
    QTest::newRow("tube volume") << TubeVolume(4, 2, 3) << 9 * kPi;
    QTest::newRow("tube inner surface") << TubeInnerLateralSurface(4, 2, 3) << 6 * kPi;
    QTest::newRow("tube outer surface") << TubeOuterLateralSurface(4, 2, 3) << 12 * kPi;
    QTest::newRow("tube total surface") << TubeTotalSurface(4, 2, 3) << 21 * kPi;
    QTest::newRow("tube centroid") << TubeCentroid(4, 2, 3) << 1.5;
    // Both tube ROG factors multiply a root of squared sizes: sqrt(3(2² + 1²) + 3²) = sqrt(24) and
    // sqrt(2² + 1²) = sqrt(5).
    QTest::newRow("tube lateral ROG") << TubeLateralROG(4, 2, 3) << 0.289 * std::sqrt(24.0);
    QTest::newRow("tube axial ROG") << TubeAxialROG(4, 2) << 0.707 * std::sqrt(5.0);
    // With R = L the tangent ogive is a hemisphere.
    QTest::newRow("ogive volume, hemisphere") << SolidOgiveVolume(4, 2) << 2 * kPi * 8 / 3;
    QTest::newRow("ogive surface, hemisphere") << OgiveLateralSurface(4, 2) << 2 * kPi * 4;
    // With a zero wall, closed-form hollow volumes give 0 here and in the hollow cone row, whereas
    // the sliced hollow shapes tested further down give back the solid.
    QTest::newRow("hollow ogive without wall") << HollowOgiveVolume(2, 6, 0) << 0.0;
    QTest::newRow("cone volume") << SolidConeVolume(2, 3) << kPi;
    // The solid cone's centroid lies 3/4 of L = 8 from the tip, at 6. The thin hollow cone in the
    // next row sits at 2/3 of L = 9, which is also 6.
    QTest::newRow("cone centroid") << SolidConeCentroid(1, 8) << 6.0;
    QTest::newRow("hollow cone centroid") << HollowConeCentroid(1, 9, 0.1) << 6.0;
    // R = 3 and L = 4 give a slant of 5, so πRs = 15π.
    QTest::newRow("cone surface") << ConeLateralSurface(6, 4) << 15 * kPi;
    QTest::newRow("hollow cone without wall") << HollowConeVolume(2, 3, 0) << 0.0;
    // A paraboloid with R = 1 and L = 3 has half the cylinder's volume, 1.5π, and its centroid at
    // 2/3 of L, which is 2.
    QTest::newRow("paraboloid volume") << SolidParaboloidVolume(2, 3) << 1.5 * kPi;
    QTest::newRow("paraboloid centroid") << SolidParaboloidCentroid(2, 3) << 2.0;
    // A slender paraboloid's surface centroid tends to 3/5 of its length.
    QTest::newRow("paraboloid surface centroid, slender") << HollowParaboloidCentroid(1e-4, 10, 0.1) << 6.0;
    QTest::newRow("paraboloid surface") << ParaboloidLateralSurface(2, 1) << kPi / 6 * (std::pow(5.0, 1.5) - 1);
    QTest::newRow("prolate volume") << SolidProlateHemiSpheroidVolume(2, 3) << 2.0943951023932 * 3;
    // The frustum takes two radii and a length: π/3·L·(a² + ab + b²) with a = b = 1 and L = 2
    // gives π/3·6, the cylinder's 2π.
    QTest::newRow("frustum volume, cylinder") << SolidFrustumVolume(1, 1, 2) << 1.0471975511966 * 6;
    QTest::newRow("frustum volume, cone") << SolidFrustumVolume(0, 1, 3) << 1.0471975511966 * 3;
    // A 0.5 wall on a slope of 1 insets by 0.5·sqrt(2) = sqrt(0.5). That inset comes off both
    // radii before the inner a² + ab + b² is subtracted from the outer 1 + 2 + 4 = 7.
    const double ai = 1 - std::sqrt(0.5);
    const double bi = 2 - std::sqrt(0.5);
    QTest::newRow("hollow frustum volume") << HollowFrustumVolume(1, 2, 1, 0.5)
                                           << 1.0471975511966 * (7 - (ai * ai + ai * bi + bi * bi));
    // The expected value is built with radii 1 and 1.01, so the slope is 0.01/10 and a 0.1 wall
    // insets by sqrt(0.01 + 0.0001²); the same inset comes off both radii.
    QTest::newRow("hollow frustum, equal radii") << HollowFrustumVolume(1, 1, 10, 0.1)
                                                 << 1.0471975511966 * 10
            * (1 + 1.01 + 1.01 * 1.01
                - (std::pow(1 - std::sqrt(0.0001 * 0.0001 + 0.01), 2)
                    + (1 - std::sqrt(0.0001 * 0.0001 + 0.01)) * (1.01 - std::sqrt(0.0001 * 0.0001 + 0.01))
                    + std::pow(1.01 - std::sqrt(0.0001 * 0.0001 + 0.01), 2)));
    QTest::newRow("frustum centroid, cone") << SolidFrustumCentroid(1, 0, 8) << 6.0;
    QTest::newRow("frustum centroid, cylinder") << SolidFrustumCentroid(1, 1, 8) << 4.0;
    // 2/3 of 9, the same shell centroid as the hollow cone row.
    QTest::newRow("hollow frustum centroid") << HollowFrustumCentroid(1, 0, 9) << 6.0;
    // Radii 0 and 3 over L = 4 have a slant of 5, giving π(0 + 3)·5 = 15π. Radii 1 and 4 have a
    // slant of sqrt(9 + 16) = 5, giving π·5·5 = 25π.
    QTest::newRow("frustum surface, cone") << FrustumLateralSurface(0, 3, 4) << 15 * kPi;
    QTest::newRow("frustum surface") << FrustumLateralSurface(1, 4, 4) << 25 * kPi;
    QTest::newRow("moment of inertia") << MOI(2, 3, 4) << 50.0;
    // sqrt(8 / 2) = 2; in the next row a zero mass gives 0 instead of a division by zero.
    QTest::newRow("radius of gyration") << ROG(8, 2) << 2.0;
    QTest::newRow("radius of gyration, no mass") << ROG(5, 0) << 0.0;
}

void TestBodyShape::closedForms()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    // Relative 1e-9 of the expected magnitude, with a floor of 1 so that rows expecting 0 get an
    // absolute 1e-9.
    VERIFY_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
}

void TestBodyShape::closedFormsUseTheLibrarysConstants_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    // Each one a constant times 1, so it must come back to the last digit;
    // the full-precision values differ only around the 15th digit.
    QTest::newRow("pi") << CylinderVolume(2, 1) << 3.1415926535898;
    // R = 1 and L = 0 leave only the two ends, 2πR² = 2π.
    QTest::newRow("2 pi") << CylinderTotalSurface(2, 0) << 6.2831853071796;
    // Radii 1 and 0 with L = 1 give π/3·1.
    QTest::newRow("pi / 3") << SolidFrustumVolume(1, 0, 1) << 1.0471975511966;
    // R = 1 and L = 1 leave the factor alone.
    QTest::newRow("2 pi / 3") << SolidProlateHemiSpheroidVolume(2, 1) << 2.0943951023932;
    QTest::newRow("hollow frustum factor") << HollowFrustumAxialROG(1, 0) << 0.7071067811865488;
    // 0.707·sqrt(1 + 0) and, in the next row, 0.289·sqrt(0 + 1): each factor bare.
    QTest::newRow("tube factor") << TubeAxialROG(2, 0) << 0.707;
    QTest::newRow("cylinder factor") << CylinderLateralROG(0, 1) << 0.289;
}

void TestBodyShape::closedFormsUseTheLibrarysConstants()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    // This compares exactly rather than within a tolerance, because full-precision constants would
    // move results by less than any tolerance used elsewhere here.
    QVERIFY2(actual == expected, describe(actual, expected).constData());
}

void TestBodyShape::slicesAgreeWithClosedForms_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("relativeTolerance");

    // Frustum slices are exact on a cone, whatever the length: lengths such
    // as 10 or 100 reach the base a rounding step short by repeated addition.
    for (const double L : { 1.0, 5.0, 10.0, 100.0, 250.0 }) {
        const QByteArray l = QByteArray::number(L);
        // A cone with R = 1 has volume πL/3.
        QTest::newRow("power series n 1 volume, L " + l) << SolidPowerSeriesVolume(2, L, 1) << kPi * L / 3 << 1e-12;
        QTest::newRow("power series n 1 surface, L " + l)
            << PowerSeriesLateralSurface(2, L, 1) << ConeLateralSurface(2, L) << 1e-12;
        QTest::newRow("parabolic series K 0 volume, L " + l)
            << SolidParabolicSeriesVolume(2, L, 0) << kPi * L / 3 << 1e-12;
    }
    // n = 1 is a cone, so its centroid is 3/4 of L = 10.
    QTest::newRow("power series n 1 centroid") << SolidPowerSeriesCentroid(2, 10, 1) << 7.5 << 1e-5;
    QTest::newRow("power series n 0, cylinder") << SolidPowerSeriesVolume(2, 10, 0) << 10 * kPi << 1e-12;
    QTest::newRow("power series n 0 centroid") << SolidPowerSeriesCentroid(2, 10, 0) << 5.0 << 1e-12;
    QTest::newRow("power series n 0.5, paraboloid")
        << SolidPowerSeriesVolume(2, 10, 0.5) << SolidParaboloidVolume(2, 10) << 1e-5;
    QTest::newRow("power series n 0.5, paraboloid centroid")
        << SolidPowerSeriesCentroid(2, 10, 0.5) << SolidParaboloidCentroid(2, 10) << 1e-5;
    QTest::newRow("power series n 0.5, paraboloid surface")
        << PowerSeriesLateralSurface(2, 10, 0.5) << ParaboloidLateralSurface(2, 10) << 1e-4;
    QTest::newRow("hollow paraboloid without wall")
        << HollowParaboloidVolume(2, 10, 0) << SolidParaboloidVolume(2, 10) << 1e-5;
    QTest::newRow("hollow power series n 1, hollow cone")
        << HollowPowerSeriesVolume(2, 6, 1, 0.1) << HollowConeVolume(2, 6, 0.1) << 1e-6;
    QTest::newRow("prolate volume") << HollowProlateHemiSpheroidVolume(2, 10, 0)
                                    << SolidProlateHemiSpheroidVolume(2, 10) << 1e-5;
    QTest::newRow("prolate centroid, 5/8 of the length") << SolidProlateHemiSpheroidCentroid(2, 10) << 6.25 << 1e-5;
    // R = L = 1 makes the half-spheroid a hemisphere, with surface 2πR².
    QTest::newRow("prolate surface, hemisphere") << ProlateHemiSpheroidLateralSurface(2, 1) << 2 * kPi << 1e-5;
    // Von Karman (C = 0): pi R^2 L / 2; C = 1/3: 9/16 pi R^2 L.
    QTest::newRow("Sears-Haack C 0 volume") << SolidSearsHaackSeriesVolume(2, 10, 0) << 5 * kPi << 1e-5;
    QTest::newRow("Sears-Haack C 1/3 volume")
        << SolidSearsHaackSeriesVolume(2, 10, 1.0 / 3) << 10 * kPi * 9 / 16 << 1e-5;
    QTest::newRow("Sears-Haack volume, L 1") << SolidSearsHaackSeriesVolume(2, 1, 0) << kPi / 2 << 1e-5;

    // The secant ogive at its largest radius is the tangent ogive.
    const double rho = SecantOgiveMaximumRadius(2, 6);
    // rho is 18.5 here, (R² + L²)/(2R) with R = 1 and L = 6, as pinned in its own slot.
    QTest::newRow("secant ogive volume") << SolidSecantOgiveVolume(2, 6, rho) << SolidOgiveVolume(2, 6) << 1e-5;
    QTest::newRow("secant ogive surface") << SecantOgiveLateralSurface(2, 6, rho) << OgiveLateralSurface(2, 6)
                                          << 1e-5;
    QTest::newRow("secant ogive centroid") << SolidSecantOgiveCentroid(2, 6, rho) << SolidOgiveCentroid(2, 6) << 1e-5;
    QTest::newRow("hollow secant ogive centroid")
        << HollowSecantOgiveCentroid(2, 6, rho, 0.05) << HollowOgiveCentroid(2, 6, 0.05) << 1e-5;
    // The ogive's own centroid slices, measured back from each slice's base
    // side, against an independent fine sum (an arm one slice off would be
    // L / 1000 out).
    QTest::newRow("ogive centroid") << SolidOgiveCentroid(2, 6)
                                    << referenceCentroid([](double x) { return OgiveRadiusAtOffset(2, 6, x); }, 6)
                                    << 1e-6;
    QTest::newRow("ogive centroid, blunt") << SolidOgiveCentroid(4, 3)
                                           << referenceCentroid([](double x) { return OgiveRadiusAtOffset(4, 3, x); }, 3)
                                           << 1e-6;
}

void TestBodyShape::slicesAgreeWithClosedForms()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, relativeTolerance);
    // The tolerance scales with |expected|. Every row's expected value is nonzero, so no row gets
    // a zero tolerance.
    VERIFY_NEAR(actual, expected, relativeTolerance * std::fabs(expected));
}

void TestBodyShape::hollowSliceShapesWithoutWallAreSolid_data()
{
    QTest::addColumn<double>("hollow");
    QTest::addColumn<double>("solid");
    // Each row has a zero wall, so the sliced hollow path must reproduce the solid one.
    QTest::newRow("ogive centroid") << HollowOgiveCentroid(2, 6, 0) << SolidOgiveCentroid(2, 6);
    QTest::newRow("prolate centroid") << HollowProlateHemiSpheroidCentroid(2, 6, 0)
                                      << SolidProlateHemiSpheroidCentroid(2, 6);
    QTest::newRow("power series volume") << HollowPowerSeriesVolume(2, 6, 0.7, 0) << SolidPowerSeriesVolume(2, 6, 0.7);
    QTest::newRow("power series centroid") << HollowPowerSeriesCentroid(2, 6, 0.7, 0)
                                           << SolidPowerSeriesCentroid(2, 6, 0.7);
    QTest::newRow("parabolic series volume") << HollowParabolicSeriesVolume(2, 6, 0.5, 0)
                                             << SolidParabolicSeriesVolume(2, 6, 0.5);
    QTest::newRow("parabolic series centroid") << HollowParabolicSeriesCentroid(2, 6, 0.5, 0)
                                               << SolidParabolicSeriesCentroid(2, 6, 0.5);
    QTest::newRow("Sears-Haack volume") << HollowSearsHaackSeriesVolume(2, 6, 0.2, 0)
                                        << SolidSearsHaackSeriesVolume(2, 6, 0.2);
    QTest::newRow("Sears-Haack centroid") << HollowSearsHaackSeriesCentroid(2, 6, 0.2, 0)
                                          << SolidSearsHaackSeriesCentroid(2, 6, 0.2);
    QTest::newRow("secant ogive volume") << HollowSecantOgiveVolume(2, 6, 10, 0) << SolidSecantOgiveVolume(2, 6, 10);
    QTest::newRow("secant ogive centroid") << HollowSecantOgiveCentroid(2, 6, 10, 0)
                                           << SolidSecantOgiveCentroid(2, 6, 10);
}

void TestBodyShape::hollowSliceShapesWithoutWallAreSolid()
{
    QFETCH(double, hollow);
    QFETCH(double, solid);
    // Guards against both paths agreeing on 0 or on a non-number, which QCOMPARE would accept as
    // equal.
    QVERIFY(std::isfinite(solid) && solid > 0);
    // QCOMPARE on doubles is a fuzzy relative comparison, so the two values must agree to about 12
    // significant digits.
    QCOMPARE(hollow, solid);
}

void TestBodyShape::thinWallsHoldSurfaceTimesThickness_data()
{
    // A wall much thinner than the body holds about its surface times its
    // thickness of material.
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("surface");
    // Dividing each wall volume by t = 0.001 turns it into an effective area to compare with the
    // outer surface.
    const double t = 0.001;
    QTest::newRow("ogive") << HollowOgiveVolume(2, 6, t) / t << OgiveLateralSurface(2, 6);
    QTest::newRow("cone") << HollowConeVolume(2, 6, t) / t << ConeLateralSurface(2, 6);
    QTest::newRow("frustum") << HollowFrustumVolume(1, 2, 5, t) / t << FrustumLateralSurface(1, 2, 5);
    QTest::newRow("prolate") << HollowProlateHemiSpheroidVolume(2, 6, t) / t << ProlateHemiSpheroidLateralSurface(2, 6);
    QTest::newRow("power series") << HollowPowerSeriesVolume(2, 6, 0.7, t) / t << PowerSeriesLateralSurface(2, 6, 0.7);
    QTest::newRow("Sears-Haack") << HollowSearsHaackSeriesVolume(2, 6, 0, t) / t
                                 << SearsHaackSeriesLateralSurface(2, 6, 0);
}

void TestBodyShape::thinWallsHoldSurfaceTimesThickness()
{
    QFETCH(double, volume);
    QFETCH(double, surface);
    // 1% of the surface. For the cone, a slant of sqrt(1 + 36) ≈ 6.08 gives a surface near 19.1
    // and a margin of about 0.19.
    VERIFY_NEAR(volume, surface, 0.01 * surface);
}

void TestBodyShape::wallAsThickAsTheRadiusLeavesNoCavity()
{
    // A wall of 5 or 1.5 on a base radius of 1 leaves no cavity, so the hollow cone equals the
    // solid one; 0.5 leaves some.
    VERIFY_NEAR(HollowConeVolume(2, 6, 5), SolidConeVolume(2, 6), 1e-12);
    VERIFY_NEAR(HollowConeVolume(2, 6, 1.5), SolidConeVolume(2, 6), 1e-12);
    QVERIFY(HollowConeVolume(2, 6, 0.5) < SolidConeVolume(2, 6));
    // The ogive already reaches the solid with a wall equal to R = 1; a wall of 0.9 still leaves a
    // cavity.
    QCOMPARE(HollowOgiveVolume(2, 6, 1), SolidOgiveVolume(2, 6));
    QCOMPARE(HollowOgiveVolume(2, 6, 4), SolidOgiveVolume(2, 6));
    QVERIFY(HollowOgiveVolume(2, 6, 0.9) < SolidOgiveVolume(2, 6));
}

void TestBodyShape::secantOgiveMinimumRadiusMakesANose_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("L");
    // R = 1 < L = 6; the stubby row has R = 2 > L = 1.5; the last has R = L = 1.
    QTest::newRow("slender") << 2.0 << 6.0;
    QTest::newRow("stubby") << 4.0 << 1.5;
    QTest::newRow("R equals L") << 2.0 << 1.0;
}

void TestBodyShape::secantOgiveMinimumRadiusMakesANose()
{
    QFETCH(double, D);
    QFETCH(double, L);
    const double R = D / 2;
    const double rho = SecantOgiveMinimumRadius(D, L);

    // The arc's own formula accepts it: a finite profile from 0 at the tip to
    // R at the base.
    VERIFY_NEAR(SecantOgiveRadiusAtOffset(D, L, rho, 0), 0.0, 1e-12);
    VERIFY_NEAR(SecantOgiveRadiusAtOffset(D, L, rho, L), R, 1e-9);
    // Checks 101 evenly spaced offsets from tip to base, both ends included; a negative value down
    // to -1e-12 is allowed as rounding.
    for (int i = 0; i <= 100; ++i) {
        const double r = SecantOgiveRadiusAtOffset(D, L, rho, L * i / 100);
        QVERIFY(std::isfinite(r) && r >= -1e-12);
    }
    // It is the bound: a slightly smaller arc no longer starts at the tip.
    QVERIFY(SecantOgiveRadiusAtOffset(D, L, 0.99 * rho, 0) > 0.01 * R);
    // Half the length, the bound for a vanishing base, is too small here: the
    // arc cannot span the chord, so the profile has no radius anywhere and
    // the nose no volume, rather than a radius that is no number.
    QVERIFY(rho > L / 2);
    for (const double x : { 0.0, L / 2, L })
        QCOMPARE(SecantOgiveRadiusAtOffset(D, L, L / 2, x), 0.0);
    QCOMPARE(SolidSecantOgiveVolume(D, L, L / 2), 0.0);
    QCOMPARE(SolidSecantOgiveCentroid(D, L, L / 2), 0.0);

    const double volume = SolidSecantOgiveVolume(D, L, rho);
    QVERIFY(std::isfinite(volume) && volume > 0);
    QVERIFY(std::isfinite(SolidSecantOgiveCentroid(D, L, rho)));
    // The strict inequality is only demanded when R < L; the stubby and R-equals-L rows are
    // exempt.
    QVERIFY(rho < SecantOgiveMaximumRadius(D, L) || D >= 2 * L);

    // A zero diameter gives L/2 = 3, the bound for a vanishing base.
    QCOMPARE(SecantOgiveMinimumRadius(0, 6), 3.0);
}

void TestBodyShape::secantOgiveMaximumRadiusIsTheTangentOgive()
{
    const double rho = SecantOgiveMaximumRadius(2, 6);
    // (R² + L²)/(2R) with R = 1 and L = 6 gives 37/2 = 18.5.
    QCOMPARE(rho, 18.5);
    // Sampled at both ends and at three interior points.
    for (const double x : { 0.0, 0.5, 2.0, 4.5, 6.0 })
        VERIFY_NEAR(SecantOgiveRadiusAtOffset(2, 6, rho, x), OgiveRadiusAtOffset(2, 6, x), 1e-9);
    // A zero diameter yields 0 rather than dividing by R = 0.
    QCOMPARE(SecantOgiveMaximumRadius(0, 6), 0.0);
}

void TestBodyShape::frustumRadiiOfGyration_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    // Equal radii: the cylinder's a / sqrt(2), not 0 / 0.
    QTest::newRow("axial, equal radii") << SolidFrustumAxialROG(2, 2, 5) << 2 / std::sqrt(2.0);
    // Radii differing by one part in 10^12 must still give the cylinder value to 1e-12, so the
    // result must not lose digits to the near-vanishing differences in the general formula.
    QTest::newRow("axial, nearly equal radii") << SolidFrustumAxialROG(2, 2 * (1 + 1e-12), 5) << 2 / std::sqrt(2.0);
    QTest::newRow("axial, cone") << SolidFrustumAxialROG(0, 2, 5) << std::sqrt(0.3 * 4);
    // Radii 1 and 2 give sqrt(3/10·(2^5 - 1)/(2^3 - 1)) = sqrt(3·31/(10·7)). The cone row above is
    // the same with a = 0, which reduces to sqrt(0.3·b²).
    QTest::newRow("axial, general") << SolidFrustumAxialROG(1, 2, 5) << std::sqrt(3.0 * 31 / (10 * 7));
    QTest::newRow("axial, nothing") << SolidFrustumAxialROG(0, 0, 5) << 0.0;
    // A cylinder with R = 1 and L = 6 gives sqrt(L²/12 + R²/4) = sqrt(3.25). The cone row is
    // sqrt(3/80·(4R² + L²)) with R = 2 and L = 8.
    QTest::newRow("lateral, cylinder") << SolidFrustumLateralROG(1, 1, 6) << std::sqrt(36.0 / 12 + 1.0 / 4);
    QTest::newRow("lateral, cone") << SolidFrustumLateralROG(0, 2, 8) << std::sqrt(3.0 / 80 * (16 + 64));
    // The thin tube uses R²/2 where the solid cylinder uses R²/4: sqrt(3 + 0.5).
    QTest::newRow("hollow lateral, tube") << HollowFrustumLateralROG(1, 1, 6) << std::sqrt(3.0 + 0.5);
    QTest::newRow("hollow axial") << HollowFrustumAxialROG(1, 1) << 1.0;
    // Equal sides of 1 and a length of 6 give 6/sqrt(12).
    QTest::newRow("trapezoid, rectangle") << TrapezoidAxialROG(1, 1, 6) << 6 / std::sqrt(12.0);
}

void TestBodyShape::frustumRadiiOfGyration()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    VERIFY_NEAR(actual, expected, 1e-12);
}

void TestBodyShape::centroidsSkipSlicesWithoutBody()
{
    // No body at all: 0 rather than 0 / 0.
    QCOMPARE(SolidPowerSeriesCentroid(0, 10, 1), 0.0);
    // rho = 0 is the empty profile from radiusAtOffset, here for both the solid and the hollow
    // centroid.
    QCOMPARE(SolidSecantOgiveCentroid(2, 6, 0), 0.0);
    QCOMPARE(HollowSecantOgiveCentroid(2, 6, 0, 0.1), 0.0);
    // A steep power series is exactly 0 over its first slices.
    const double steep = SolidPowerSeriesCentroid(2, 10, 200);
    QVERIFY(std::isfinite(steep));
    // Nearly all of the volume sits in the last slices, so the centroid lies in the final 1% of L
    // = 10 but never past the base.
    QVERIFY(steep > 9.9 && steep <= 10.0);
    QVERIFY(std::isfinite(HollowPowerSeriesCentroid(2, 10, 200, 0.01)));
}

// Generates main() with a QCoreApplication rather than a GUI application and runs every slot of
// TestBodyShape.
QTEST_GUILESS_MAIN(TestBodyShape)
#include "tst_bodyshape.moc"
