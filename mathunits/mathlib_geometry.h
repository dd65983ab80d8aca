#ifndef MATHLIB_GEOMETRY_H
#define MATHLIB_GEOMETRY_H

// Plane geometry of the math library: points, lines, triangles, polygons and
// polar coordinates. The graph paper builds its lines, hit tests and chamfers
// on the line functions; the mounted motor uses CircleArea.

struct DPOINT
{
    double x = 0.0;
    double y = 0.0;
};

// quadrant: 0 for x >= 0 and y >= 0, 1 for x < 0 and y >= 0,
// 2 for x < 0 and y < 0, 3 for x >= 0 and y < 0.
struct DPOINT_POLAR
{
    double radius = 0.0;
    double angle = 0.0; // radians
    int quadrant = 0;
};

struct mathlib_DLINE
{
    DPOINT start;
    DPOINT end;
};

// Lines and points
double LineLength(DPOINT a, DPOINT b);
// A vertical line has the slope 1e12.
double LineSlope(DPOINT a, DPOINT b);
double LineSlope(mathlib_DLINE line);
void LineMidPoint(DPOINT a, DPOINT b, DPOINT& m);
// True when p lies in the bounding box of a and b, edges included; meant for a
// point already known to lie on the line.
bool PointOnLine(DPOINT a, DPOINT b, DPOINT p);
// Intersection of the line through a, b with the line through c, d. False for
// parallel lines and when two or more of the four points are the intersection
// (segments meeting in a shared end point do not intersect).
bool LineIntersect(DPOINT a, DPOINT b, DPOINT c, DPOINT d, DPOINT& p);
bool LinesCross(DPOINT a, DPOINT b, DPOINT c, DPOINT d);
// Distance of p from the line through a, b (0 when no foot is found).
double PointDistanceFromLine(DPOINT a, DPOINT b, DPOINT p, DPOINT& foot);
// Moves b along the ray from a through b to the distance |d| from a.
void ExtendLine(DPOINT a, DPOINT& b, double d);
// The angle at b between b->a and b->c, from 0 to pi.
double AngleBetweenLines(DPOINT a, DPOINT b, DPOINT c);
void RotatePoint(DPOINT& p, DPOINT centre, double angle);

// Polar coordinates
void RectangularToPolar(DPOINT p, DPOINT_POLAR& q);
void PolarToRectangular(DPOINT_POLAR q, DPOINT& p);
// With full set, the angle lies in [0, 2 pi); returns the angle.
double RtoP(double x, double y, double& r, double& a, bool full);
void PtoR(double r, double a, double& x, double& y);
int AngleQuadrant(double a);

// Triangles, polygons, circles
double TriangleArea(DPOINT& a, DPOINT& b, DPOINT c); // signed, positive counter-clockwise
double TriangleVolume(DPOINT& a, DPOINT& b, DPOINT c, double thickness);
void TriangleCentroid(DPOINT& a, DPOINT& b, DPOINT c, DPOINT& g);
double TriangleLateralROG(DPOINT a, DPOINT b, DPOINT c);
double PolygonArea(const DPOINT* p, int n);
void PolygonCentroid(DPOINT* p, int n, DPOINT& g);
void PolygonCentroid(DPOINT* p, int n, DPOINT& g, double& area);
// Regular n-gon of circumscribed diameter d.
double PolygonArea(double d, int n);
double PolygonVolume(double d, int n, double h);
double PolygonLateralROG(DPOINT* p, int n);
double CircleArea(double d);
double CircleCircumference(double d);

// Point sets, changed in place
int PolygonCleanup(DPOINT* p, int n, double tol);
void normalizePoints(DPOINT* p, int n, double scale, bool flipY);
void dataLimits(DPOINT* p, int n, double& minX, double& maxX, double& minY, double& maxY);

#endif // MATHLIB_GEOMETRY_H
