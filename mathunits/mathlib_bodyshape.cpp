#include "mathlib_bodyshape.h"

#include <algorithm>
#include <cmath>

namespace {

// The values the product family's stored results were computed with.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kPiOver3 = 1.0471975511966;
constexpr double kTwoPiOver3 = 2.0943951023932;
constexpr double kOneOverSqrtPi = 0.5641895835477556;
constexpr double kCylinderRogFactor = 0.289;
constexpr double kTubeRogFactor = 0.707;
constexpr double kHollowFrustumRogFactor = 0.7071067811865488;

constexpr int kSlices = 1000;

double square(double v)
{
    return v * v;
}

// Radius of the tangent ogive's arc: (R^2 + L^2) / (2 R).
double tangentOgiveRho(double D, double L)
{
    return L * L / D + D / 4.0;
}

// sqrt() of a difference that is never negative in exact arithmetic but may
// come out a rounding step below zero.
double sqrtOfNonNegative(double v)
{
    return std::sqrt(std::max(0.0, v));
}

// asin() of a ratio that is at most 1 in exact arithmetic.
double asinOfRatio(double v)
{
    return std::asin(std::min(1.0, v));
}

double frustumSum(double r0, double r1)
{
    return r0 * r0 + r0 * r1 + r1 * r1;
}

// Volume of one slice of width delta; with a wall (t != 0) the inner frustum,
// t thick perpendicular to the profile, is taken away.
double sliceVolume(double r0, double r1, double delta, double t)
{
    double volume = kPiOver3 * delta * frustumSum(r0, r1);
    if (t != 0.0) {
        const double r1w = r1 == r0 ? r1 + 0.01 : r1;
        const double w = std::sqrt(square(t * (r1w - r0) / delta) + t * t);
        const double i0 = std::max(0.0, r0 - w);
        const double i1 = std::max(0.0, r1w - w);
        volume -= kPiOver3 * delta * frustumSum(i0, i1);
    }
    return volume;
}

// Axial position of a slice's centroid, measured from its end with radius r0
// towards the end with r1.
double sliceArm(double r0, double r1, double delta, double t)
{
    if (t == 0.0)
        return delta / 4.0 * (3.0 * r0 * r0 + 2.0 * r0 * r1 + r1 * r1) / frustumSum(r0, r1);
    return delta / 3.0 * (2.0 * r0 + r1) / (r0 + r1);
}

struct SliceSums
{
    double volume = 0.0;
    double moment = 0.0; // sum of slice volume times arm
    double surface = 0.0;

    double centroid() const { return volume == 0.0 ? 0.0 : moment / volume; }
};

// Integrates a profile r(x) from the tip (x = 0) to the base (x = L) in
// slices of L / 1000. The stations grow by the slice width and the last one is
// L itself: a station that falls short of L only by rounding is not followed
// by an extra sliver, which would be weighted as a whole slice.
template <typename Profile>
SliceSums integrateSlices(Profile radiusAt, double L, double t)
{
    SliceSums sums;
    const double delta = L / kSlices;
    double start = 0.0;
    double r0 = radiusAt(0.0);
    for (int i = 1; i <= kSlices; ++i) {
        const double end = i < kSlices ? start + delta : L;
        const double r1 = radiusAt(end);
        const double volume = sliceVolume(r0, r1, delta, t);
        sums.volume += volume;
        // A slice without volume or without radius has no defined arm (0 / 0)
        // and adds nothing to the moment.
        if (volume != 0.0 && (r0 != 0.0 || r1 != 0.0))
            sums.moment += volume * (start + sliceArm(r0, r1, delta, t));
        sums.surface += kPi * (r0 + r1) * std::sqrt(square(r1 - r0) + delta * delta);
        start = end;
        r0 = r1;
    }
    return sums;
}

} // namespace

// ---------------------------------------------------------------------------
// Radius at a station

double ConeRadiusAtOffset(double D, double L, double x)
{
    return D / 2.0 * x / L;
}

double OgiveRadiusAtOffset(double D, double L, double x)
{
    const double R = D / 2.0;
    const double rho = tangentOgiveRho(D, L);
    return sqrtOfNonNegative(rho * rho - square(L - x)) + R - rho;
}

double ParaboloidRadiusAtOffset(double D, double L, double x)
{
    return D / 2.0 * std::sqrt(x / L);
}

double ProlateHemiSpheroidRadiusAtOffset(double D, double L, double x)
{
    if (x == 0.0)
        return 0.0;
    return D / 2.0 * std::sqrt(1.0 - square(L - x) / (L * L));
}

double PowerSeriesRadiusAtOffset(double D, double L, double n, double x)
{
    return D / 2.0 * std::pow(x / L, n);
}

double ParabolicSeriesRadiusAtOffset(double D, double L, double K, double x)
{
    const double u = x / L;
    return D / 2.0 * (2.0 * u - K * u * u) / (2.0 - K);
}

double SearsHaackSeriesRadiusAtOffset(double D, double L, double C, double x)
{
    const double theta = std::acos(1.0 - 2.0 * x / L);
    const double s = std::sin(theta);
    return D / 2.0 * kOneOverSqrtPi * std::sqrt(theta - std::sin(2.0 * theta) / 2.0 + C * s * s * s);
}

double SecantOgiveRadiusAtOffset(double D, double L, double rho, double x)
{
    if (L == 0.0 || rho == 0.0)
        return 0.0;
    const double R = D / 2.0;
    const double alpha = std::atan(R / L);
    const double beta = std::acos(std::sqrt(L * L + R * R) / (2.0 * rho));
    const double u = x - rho * std::cos(alpha - beta);
    const double v = rho * rho - u * u;
    // An arc too small to span the chord leaves beta, and so v, without a
    // value: like a point off the arc, it has no radius there.
    if (!(v >= 0.0))
        return 0.0;
    return rho * std::sin(alpha - beta) + std::sqrt(v);
}

double HollowFrustumInsideRadius(double a, double b, double L, double t)
{
    return std::max(0.0, b - std::sqrt(square(t * (b - a) / L) + t * t));
}

double SecantOgiveMaximumRadius(double D, double L)
{
    const double R = D / 2.0;
    if (R <= 0.0)
        return 0.0;
    return (R * R + L * L) / (2.0 * R);
}

double SecantOgiveMinimumRadius(double D, double L)
{
    // The arc through the tip and the base edge must be the upper half of its
    // circle at the tip, so its centre may not lie above the axis: the centre
    // on the axis gives the smallest radius. Any smaller arc either misses the
    // tip (radius > 0 at x = 0) or cannot span the chord at all.
    if (L <= 0.0)
        return 0.0;
    const double R = D / 2.0;
    return (R * R + L * L) / (2.0 * L);
}

// ---------------------------------------------------------------------------
// Cylinders and tubes

double CylinderVolume(double D, double L)
{
    const double R = D / 2.0;
    return kPi * R * R * L;
}

double CylinderTotalSurface(double D, double L)
{
    const double R = D / 2.0;
    return kTwoPi * R * (R + L);
}

double CylinderLateralSurface(double D, double L)
{
    return kPi * D * L;
}

double CylinderCentroid(double, double L)
{
    return L / 2.0;
}

double CylinderLateralROG(double D, double L)
{
    const double R = D / 2.0;
    return kCylinderRogFactor * std::sqrt(3.0 * R * R + L * L);
}

double CylinderAxialROG(double D, double)
{
    return kTubeRogFactor * D / 2.0;
}

double TubeVolume(double D, double d, double L)
{
    const double R = D / 2.0;
    const double r = d / 2.0;
    return (R * R - r * r) * kPi * L;
}

double TubeInnerLateralSurface(double, double d, double L)
{
    return kPi * d * L;
}

double TubeOuterLateralSurface(double D, double, double L)
{
    return kPi * D * L;
}

double TubeTotalSurface(double D, double d, double L)
{
    const double R = D / 2.0;
    const double r = d / 2.0;
    return kPi * D * L + kPi * d * L + kPi * (R * R - r * r);
}

double TubeCentroid(double, double, double L)
{
    return L / 2.0;
}

double TubeLateralROG(double D, double d, double L)
{
    const double R = D / 2.0;
    const double r = d / 2.0;
    return kCylinderRogFactor * std::sqrt(3.0 * (R * R + r * r) + L * L);
}

double TubeAxialROG(double D, double d)
{
    const double R = D / 2.0;
    const double r = d / 2.0;
    return kTubeRogFactor * std::sqrt(R * R + r * r);
}

// ---------------------------------------------------------------------------
// Tangent ogive

double SolidOgiveVolume(double D, double L)
{
    const double R = D / 2.0;
    const double rho = tangentOgiveRho(D, L);
    return kPi * ((rho * rho - L * L / 3.0) * L - rho * rho * (rho - R) * asinOfRatio(L / rho));
}

double HollowOgiveVolume(double D, double L, double t)
{
    const double R = D / 2.0;
    // A wall as thick as the base radius leaves no cavity.
    if (t >= R)
        return SolidOgiveVolume(D, L);
    // The cavity is the ogive of the arc t further in: same centre, radius
    // rho - t, reaching the base plane at the length L'.
    const double rho = tangentOgiveRho(D, L);
    const double innerLength = sqrtOfNonNegative(square(rho - t) - square(rho - R));
    return SolidOgiveVolume(D, L) - SolidOgiveVolume(D - 2.0 * t, innerLength);
}

double OgiveLateralSurface(double D, double L)
{
    const double R = D / 2.0;
    const double rho = tangentOgiveRho(D, L);
    return kTwoPi * rho * (L - (rho - R) * asinOfRatio(L / rho));
}

double SolidOgiveCentroid(double D, double L)
{
    return HollowOgiveCentroid(D, L, 0.0);
}

double HollowOgiveCentroid(double D, double L, double t)
{
    // Sampled by the distance h from the base, from the tip (h = L) down; each
    // slice's arm is measured back from its base-side end.
    const double R = D / 2.0;
    const double rho = tangentOgiveRho(D, L);
    const double delta = L / kSlices;
    const auto radiusAtHeight = [&](double h) { return sqrtOfNonNegative(rho * rho - h * h) + R - rho; };

    double h = L;
    double r0 = radiusAtHeight(h);
    double start = 0.0; // tip-side end of the slice, from the tip
    double volumeSum = 0.0;
    double momentSum = 0.0;
    for (int i = 1; i <= kSlices; ++i) {
        h -= delta;
        const double r1 = i < kSlices ? radiusAtHeight(h) : R;
        const double volume = sliceVolume(r0, r1, delta, t);
        volumeSum += volume;
        if (volume != 0.0 && (r0 != 0.0 || r1 != 0.0)) {
            const double fromBaseSide = t == 0.0
                ? delta / 4.0 * (3.0 * r0 * r0 + 2.0 * r0 * r1 + r1 * r1) / frustumSum(r0, r1)
                : delta / 3.0 * (2.0 * r0 + r1) / (r0 + r1);
            momentSum += volume * (start + delta - fromBaseSide);
        }
        start += delta;
        r0 = r1;
    }
    return volumeSum == 0.0 ? 0.0 : momentSum / volumeSum;
}

// ---------------------------------------------------------------------------
// Cone

double SolidConeVolume(double D, double L)
{
    const double R = D / 2.0;
    return kPi * R * R * L / 3.0;
}

double HollowConeVolume(double D, double L, double t)
{
    const double R = D / 2.0;
    const double w = std::sqrt(square(t * R / L) + t * t);
    // The cavity is the cone set back by the wall; a wall as thick as the base
    // radius leaves none (its radius and length would turn negative).
    const double innerRadius = std::max(0.0, R - w);
    const double innerLength = std::max(0.0, L - L * w / R);
    return kPiOver3 * (R * R * L - innerRadius * innerRadius * innerLength);
}

double SolidConeCentroid(double, double L)
{
    return 3.0 * L / 4.0;
}

double HollowConeCentroid(double, double L, double)
{
    return 2.0 * L / 3.0;
}

double ConeLateralSurface(double D, double L)
{
    const double R = D / 2.0;
    return kPi * R * std::sqrt(L * L + R * R);
}

// ---------------------------------------------------------------------------
// Paraboloid

double SolidParaboloidVolume(double D, double L)
{
    const double R = D / 2.0;
    return kPi * R * R * L / 2.0;
}

double HollowParaboloidVolume(double D, double L, double t)
{
    return integrateSlices([&](double x) { return ParaboloidRadiusAtOffset(D, L, x); }, L, t).volume;
}

double SolidParaboloidCentroid(double, double L)
{
    return 2.0 * L / 3.0;
}

double HollowParaboloidCentroid(double D, double L, double)
{
    // Centroid of the paraboloid's surface.
    const double R = D / 2.0;
    const double s = std::pow(4.0 * L * L + R * R, 1.5);
    return (std::pow(R, 5) + (6.0 * L * L - R * R) * s) / ((s - R * R * R) * 10.0 * L);
}

double ParaboloidLateralSurface(double D, double L)
{
    const double R = D / 2.0;
    return kPi * R / (6.0 * L * L) * (std::pow(4.0 * L * L + R * R, 1.5) - R * R * R);
}

// ---------------------------------------------------------------------------
// Prolate hemispheroid

double SolidProlateHemiSpheroidVolume(double D, double L)
{
    const double R = D / 2.0;
    return kTwoPiOver3 * R * R * L;
}

double HollowProlateHemiSpheroidVolume(double D, double L, double t)
{
    return integrateSlices([&](double x) { return ProlateHemiSpheroidRadiusAtOffset(D, L, x); }, L, t).volume;
}

double SolidProlateHemiSpheroidCentroid(double D, double L)
{
    return HollowProlateHemiSpheroidCentroid(D, L, 0.0);
}

double HollowProlateHemiSpheroidCentroid(double D, double L, double t)
{
    return integrateSlices([&](double x) { return ProlateHemiSpheroidRadiusAtOffset(D, L, x); }, L, t).centroid();
}

double ProlateHemiSpheroidLateralSurface(double D, double L)
{
    return integrateSlices([&](double x) { return ProlateHemiSpheroidRadiusAtOffset(D, L, x); }, L, 0.0).surface;
}

// ---------------------------------------------------------------------------
// Power series

namespace {

SliceSums powerSeriesSlices(double D, double L, double n, double t)
{
    return integrateSlices([&](double x) { return PowerSeriesRadiusAtOffset(D, L, n, x); }, L, t);
}

SliceSums parabolicSeriesSlices(double D, double L, double K, double t)
{
    return integrateSlices([&](double x) { return ParabolicSeriesRadiusAtOffset(D, L, K, x); }, L, t);
}

SliceSums searsHaackSeriesSlices(double D, double L, double C, double t)
{
    return integrateSlices([&](double x) { return SearsHaackSeriesRadiusAtOffset(D, L, C, x); }, L, t);
}

SliceSums secantOgiveSlices(double D, double L, double rho, double t)
{
    return integrateSlices([&](double x) { return SecantOgiveRadiusAtOffset(D, L, rho, x); }, L, t);
}

} // namespace

double SolidPowerSeriesVolume(double D, double L, double n)
{
    return powerSeriesSlices(D, L, n, 0.0).volume;
}

double HollowPowerSeriesVolume(double D, double L, double n, double t)
{
    return powerSeriesSlices(D, L, n, t).volume;
}

double SolidPowerSeriesCentroid(double D, double L, double n)
{
    return powerSeriesSlices(D, L, n, 0.0).centroid();
}

double HollowPowerSeriesCentroid(double D, double L, double n, double t)
{
    return powerSeriesSlices(D, L, n, t).centroid();
}

double PowerSeriesLateralSurface(double D, double L, double n)
{
    return powerSeriesSlices(D, L, n, 0.0).surface;
}

// ---------------------------------------------------------------------------
// Parabolic series

double SolidParabolicSeriesVolume(double D, double L, double K)
{
    return parabolicSeriesSlices(D, L, K, 0.0).volume;
}

double HollowParabolicSeriesVolume(double D, double L, double K, double t)
{
    return parabolicSeriesSlices(D, L, K, t).volume;
}

double SolidParabolicSeriesCentroid(double D, double L, double K)
{
    return HollowParabolicSeriesCentroid(D, L, K, 0.0);
}

double HollowParabolicSeriesCentroid(double D, double L, double K, double t)
{
    return parabolicSeriesSlices(D, L, K, t).centroid();
}

double ParabolicSeriesLateralSurface(double D, double L, double K)
{
    return parabolicSeriesSlices(D, L, K, 0.0).surface;
}

// ---------------------------------------------------------------------------
// Sears-Haack series

double SolidSearsHaackSeriesVolume(double D, double L, double C)
{
    return HollowSearsHaackSeriesVolume(D, L, C, 0.0);
}

double HollowSearsHaackSeriesVolume(double D, double L, double C, double t)
{
    return searsHaackSeriesSlices(D, L, C, t).volume;
}

double SolidSearsHaackSeriesCentroid(double D, double L, double C)
{
    return HollowSearsHaackSeriesCentroid(D, L, C, 0.0);
}

double HollowSearsHaackSeriesCentroid(double D, double L, double C, double t)
{
    return searsHaackSeriesSlices(D, L, C, t).centroid();
}

double SearsHaackSeriesLateralSurface(double D, double L, double C)
{
    return searsHaackSeriesSlices(D, L, C, 0.0).surface;
}

// ---------------------------------------------------------------------------
// Secant ogive

double SolidSecantOgiveVolume(double D, double L, double rho)
{
    return HollowSecantOgiveVolume(D, L, rho, 0.0);
}

double HollowSecantOgiveVolume(double D, double L, double rho, double t)
{
    return secantOgiveSlices(D, L, rho, t).volume;
}

double SolidSecantOgiveCentroid(double D, double L, double rho)
{
    return HollowSecantOgiveCentroid(D, L, rho, 0.0);
}

double HollowSecantOgiveCentroid(double D, double L, double rho, double t)
{
    return secantOgiveSlices(D, L, rho, t).centroid();
}

double SecantOgiveLateralSurface(double D, double L, double rho)
{
    return secantOgiveSlices(D, L, rho, 0.0).surface;
}

// ---------------------------------------------------------------------------
// Frustums and trapezoids

double SolidFrustumVolume(double a, double b, double L)
{
    return kPiOver3 * L * frustumSum(a, b);
}

double HollowFrustumVolume(double a, double b, double L, double t)
{
    const double bw = b == a ? b + 0.01 : b;
    const double w = std::sqrt(square(t * (bw - a) / L) + t * t);
    const double ai = std::max(0.0, a - w);
    const double bi = std::max(0.0, bw - w);
    return kPiOver3 * L * (frustumSum(a, bw) - frustumSum(ai, bi));
}

double SolidFrustumCentroid(double a, double b, double L)
{
    return (3.0 * a * a + 2.0 * a * b + b * b) / frustumSum(a, b) * L / 4.0;
}

double HollowFrustumCentroid(double a, double b, double L)
{
    return (2.0 * a + b) / (a + b) * L / 3.0;
}

double FrustumLateralSurface(double a, double b, double L)
{
    return kPi * (a + b) * std::sqrt(L * L + square(b - a));
}

double SolidFrustumAxialROG(double a, double b, double)
{
    // 3 (b^5 - a^5) / (10 (b^3 - a^3)) with the common factor b - a divided
    // out: equal radii give the cylinder's a / sqrt(2) instead of 0 / 0, and
    // nearly equal ones keep their digits.
    const double numerator = b * b * b * b + b * b * b * a + b * b * a * a + b * a * a * a + a * a * a * a;
    const double denominator = frustumSum(a, b);
    if (denominator == 0.0)
        return 0.0;
    return std::sqrt(3.0 * numerator / (10.0 * denominator));
}

double SolidFrustumLateralROG(double a, double b, double L)
{
    const double k = SolidFrustumAxialROG(a, b, L);
    const double f = frustumSum(a, b);
    const double c = SolidFrustumCentroid(a, b, L);
    return std::sqrt((6.0 * a * a + 3.0 * a * b + b * b) / f * L * L / 10.0 + k * k / 2.0 - c * c);
}

double HollowFrustumLateralROG(double a, double b, double L)
{
    return std::sqrt((2.0 * a * b / square(a + b) + 1.0) * L * L / 18.0 + (a * a + b * b) / 4.0);
}

double HollowFrustumAxialROG(double a, double b)
{
    return std::sqrt(a * a + b * b) * kHollowFrustumRogFactor;
}

double TrapezoidAxialROG(double a, double b, double h)
{
    return std::sqrt(2.0 * (a * a + b * b + 4.0 * a * b)) / (6.0 * (a + b)) * h;
}

double MOI(double m, double x, double y)
{
    return m * (x * x + y * y);
}

double ROG(double I, double m)
{
    if (m == 0.0)
        return 0.0;
    return std::sqrt(I / m);
}
