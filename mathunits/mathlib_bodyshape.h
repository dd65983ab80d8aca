#ifndef MATHLIB_BODYSHAPE_H
#define MATHLIB_BODYSHAPE_H

// Body-shape geometry: radii at a station, volumes, centroids, surfaces and
// radii of gyration of rotationally symmetric rocket body shapes (nose cones,
// transitions, tubes) and of a few plane shapes.
//
// D is the base (largest) diameter and R = D / 2, L the length along the axis,
// t a wall thickness, x a distance from the tip (0 at the tip, L at the base);
// centroids are distances from the tip. Frustum and trapezoid functions take
// the two end radii a and b instead of a diameter. Shapes without a closed form
// are integrated in 1000 slices along the axis; their hollow forms with t = 0
// are the solid ones. The closed-form hollow volumes are the wall's volume.

// Radius at the distance x from the tip
double ConeRadiusAtOffset(double D, double L, double x);
double OgiveRadiusAtOffset(double D, double L, double x); // tangent ogive
double ParaboloidRadiusAtOffset(double D, double L, double x);
double ProlateHemiSpheroidRadiusAtOffset(double D, double L, double x);
double PowerSeriesRadiusAtOffset(double D, double L, double n, double x);
double ParabolicSeriesRadiusAtOffset(double D, double L, double K, double x);
double SearsHaackSeriesRadiusAtOffset(double D, double L, double C, double x);
double SecantOgiveRadiusAtOffset(double D, double L, double rho, double x);
double HollowFrustumInsideRadius(double a, double b, double L, double t);

// The range of secant-ogive radii: the maximum gives the tangent ogive, the
// minimum the blunt arc whose centre lies on the axis.
double SecantOgiveMaximumRadius(double D, double L);
double SecantOgiveMinimumRadius(double D, double L);

// Cylinders and tubes (d inner diameter)
double CylinderVolume(double D, double L);
double CylinderTotalSurface(double D, double L);
double CylinderLateralSurface(double D, double L);
double CylinderCentroid(double D, double L);
double CylinderLateralROG(double D, double L);
double CylinderAxialROG(double D, double L);
double TubeVolume(double D, double d, double L);
double TubeInnerLateralSurface(double D, double d, double L);
double TubeOuterLateralSurface(double D, double d, double L);
double TubeTotalSurface(double D, double d, double L); // with one end ring
double TubeCentroid(double D, double d, double L);
double TubeLateralROG(double D, double d, double L);
double TubeAxialROG(double D, double d);

// Tangent ogive
double SolidOgiveVolume(double D, double L);
double HollowOgiveVolume(double D, double L, double t);
double OgiveLateralSurface(double D, double L);
double SolidOgiveCentroid(double D, double L);
double HollowOgiveCentroid(double D, double L, double t);

// Cone
double SolidConeVolume(double D, double L);
double HollowConeVolume(double D, double L, double t);
double SolidConeCentroid(double D, double L);
double HollowConeCentroid(double D, double L, double t);
double ConeLateralSurface(double D, double L);

// Paraboloid
double SolidParaboloidVolume(double D, double L);
double HollowParaboloidVolume(double D, double L, double t);
double SolidParaboloidCentroid(double D, double L);
double HollowParaboloidCentroid(double D, double L, double t);
double ParaboloidLateralSurface(double D, double L);

// Prolate hemispheroid (elliptical)
double SolidProlateHemiSpheroidVolume(double D, double L);
double HollowProlateHemiSpheroidVolume(double D, double L, double t);
double SolidProlateHemiSpheroidCentroid(double D, double L);
double HollowProlateHemiSpheroidCentroid(double D, double L, double t);
double ProlateHemiSpheroidLateralSurface(double D, double L);

// Power series, r = R (x / L)^n
double SolidPowerSeriesVolume(double D, double L, double n);
double HollowPowerSeriesVolume(double D, double L, double n, double t);
double SolidPowerSeriesCentroid(double D, double L, double n);
double HollowPowerSeriesCentroid(double D, double L, double n, double t);
double PowerSeriesLateralSurface(double D, double L, double n);

// Parabolic series
double SolidParabolicSeriesVolume(double D, double L, double K);
double HollowParabolicSeriesVolume(double D, double L, double K, double t);
double SolidParabolicSeriesCentroid(double D, double L, double K);
double HollowParabolicSeriesCentroid(double D, double L, double K, double t);
double ParabolicSeriesLateralSurface(double D, double L, double K);

// Sears-Haack series
double SolidSearsHaackSeriesVolume(double D, double L, double C);
double HollowSearsHaackSeriesVolume(double D, double L, double C, double t);
double SolidSearsHaackSeriesCentroid(double D, double L, double C);
double HollowSearsHaackSeriesCentroid(double D, double L, double C, double t);
double SearsHaackSeriesLateralSurface(double D, double L, double C);

// Secant ogive of radius rho
double SolidSecantOgiveVolume(double D, double L, double rho);
double HollowSecantOgiveVolume(double D, double L, double rho, double t);
double SolidSecantOgiveCentroid(double D, double L, double rho);
double HollowSecantOgiveCentroid(double D, double L, double rho, double t);
double SecantOgiveLateralSurface(double D, double L, double rho);

// Frustums and trapezoids (end radii a and b)
double SolidFrustumVolume(double a, double b, double L);
double HollowFrustumVolume(double a, double b, double L, double t);
double SolidFrustumCentroid(double a, double b, double L);
double HollowFrustumCentroid(double a, double b, double L);
double FrustumLateralSurface(double a, double b, double L);
double SolidFrustumAxialROG(double a, double b, double L);
double SolidFrustumLateralROG(double a, double b, double L);
double HollowFrustumLateralROG(double a, double b, double L);
double HollowFrustumAxialROG(double a, double b);
double TrapezoidAxialROG(double a, double b, double h);

// Moment of inertia of a point mass at (x, y) about the origin, and the radius
// of gyration of a moment I for the mass m (0 for no mass).
double MOI(double m, double x, double y);
double ROG(double I, double m);

#endif // MATHLIB_BODYSHAPE_H
