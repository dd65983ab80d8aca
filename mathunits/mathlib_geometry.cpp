#include "mathlib_geometry.h"

#include "mathlib_numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// The product family's stored angles were computed with these values; keep
// them rather than the full-precision library constants.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kThreeHalfPi = 4.7123889803847;

constexpr double kVerticalSlope = 1e12;

// The last angle used by PtoR and RotatePoint with its cosine and sine, each
// kept at five decimals so that repeated rotations by one angle reuse them.
struct TrigCache
{
    double angle = 0.0;
    double cosine = 1.0;
    double sine = 0.0;
};

TrigCache& trigCache()
{
    static TrigCache cache;
    return cache;
}

void cachedCosSin(double angle, double& cosine, double& sine)
{
    TrigCache& cache = trigCache();
    if (angle != cache.angle) {
        cache.angle = angle;
        cache.cosine = RoundOff(std::cos(angle), 5);
        cache.sine = RoundOff(std::sin(angle), 5);
    }
    cosine = cache.cosine;
    sine = cache.sine;
}

bool samePoint(DPOINT a, DPOINT b)
{
    return a.x == b.x && a.y == b.y;
}

bool withinTolerance(DPOINT a, DPOINT b, double tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
}

// The angle of (x, y) from the positive x axis in [0, 2 pi), found from the
// arcsine with the quadrant correction; (0, 0) gives 0.
double fullAngle(double x, double y, double& r)
{
    r = std::sqrt(x * x + y * y);
    if (r == 0.0)
        return 0.0;
    double a = std::asin(y / r);
    if (x < 0.0)
        a = kPi - a;
    else if (y < 0.0)
        a = a + kTwoPi;
    return a;
}

struct FanTriangles
{
    double signedArea = 0.0;
    DPOINT weightedCentroid; // sum of area * centroid over the fan
};

// Fan triangulation from p[0]; triangles of area 0 add nothing.
FanTriangles sumFanTriangles(DPOINT* p, int n)
{
    FanTriangles fan;
    for (int i = 2; i < n; ++i) {
        DPOINT g;
        const double area = TriangleArea(p[0], p[i - 1], p[i]);
        TriangleCentroid(p[0], p[i - 1], p[i], g);
        fan.signedArea += area;
        fan.weightedCentroid.x += area * g.x;
        fan.weightedCentroid.y += area * g.y;
    }
    return fan;
}

struct TriangleHeight
{
    double base = 0.0;   // w
    double height = 0.0; // h
    double footOffset = 0.0; // s, negative when the foot lies outside the base
    bool footOutside = false;
};

// The height from apex onto the side e0-e1 by the perpendicular construction;
// an outside foot is measured from the nearer end of the base.
TriangleHeight heightOnSide(DPOINT e0, DPOINT e1, DPOINT apex)
{
    TriangleHeight t;
    DPOINT foot = apex;
    // The foot is used even when the intersection test calls it shared with
    // a corner (a right angle), so the height is measured from it directly.
    PointDistanceFromLine(e0, e1, apex, foot);
    t.height = LineLength(apex, foot);
    t.base = LineLength(e0, e1);
    if (PointOnLine(e0, e1, foot)) {
        t.footOffset = LineLength(e0, foot);
    } else {
        t.footOutside = true;
        t.footOffset = -std::min(LineLength(e0, foot), LineLength(e1, foot));
    }
    return t;
}

} // namespace

double LineLength(DPOINT a, DPOINT b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double LineSlope(DPOINT a, DPOINT b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0.0)
        return kVerticalSlope;
    if (dy == 0.0)
        return 0.0;
    return dy / dx;
}

double LineSlope(mathlib_DLINE line)
{
    return LineSlope(line.start, line.end);
}

void LineMidPoint(DPOINT a, DPOINT b, DPOINT& m)
{
    m.x = (a.x + b.x) / 2.0;
    m.y = (a.y + b.y) / 2.0;
}

bool PointOnLine(DPOINT a, DPOINT b, DPOINT p)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x)
        && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

bool LineIntersect(DPOINT a, DPOINT b, DPOINT c, DPOINT d, DPOINT& p)
{
    // Lines closer to vertical than a millionth count as vertical; the slopes
    // below still use the exact coordinates.
    const bool abVertical = RoundOff(a.x, 6) == RoundOff(b.x, 6);
    const bool cdVertical = RoundOff(c.x, 6) == RoundOff(d.x, 6);
    if (abVertical && cdVertical)
        return false;
    if (a.y == b.y && c.y == d.y)
        return false;

    double x = 0.0;
    double y = 0.0;
    if (!abVertical) {
        const double m1 = LineSlope(a, b);
        if (!cdVertical) {
            const double m2 = LineSlope(c, d);
            if (m1 == m2)
                return false; // parallel: no point to report
            x = (c.y - a.y + m1 * a.x - m2 * c.x) / (m1 - m2);
        } else {
            x = c.x;
        }
        y = a.y + m1 * (x - a.x);
    } else {
        const double m2 = LineSlope(c, d);
        x = a.x;
        y = m2 * (x - c.x) + c.y;
    }
    p.x = x;
    p.y = y;

    const int shared = int(samePoint(a, p)) + int(samePoint(b, p)) + int(samePoint(c, p))
        + int(samePoint(d, p));
    return shared < 2;
}

bool LinesCross(DPOINT a, DPOINT b, DPOINT c, DPOINT d)
{
    DPOINT p;
    return LineIntersect(a, b, c, d, p) && PointOnLine(a, b, p) && PointOnLine(c, d, p);
}

double PointDistanceFromLine(DPOINT a, DPOINT b, DPOINT p, DPOINT& foot)
{
    DPOINT q;
    if (a.x == b.x) {
        q.x = p.x + 100.0;
        q.y = p.y;
    } else if (a.y != b.y) {
        const double perpendicular = -1.0 / LineSlope(a, b);
        q.x = p.x + 10.0;
        q.y = p.y + perpendicular * 10.0;
    } else {
        q.x = p.x;
        q.y = p.y + 100.0;
    }
    if (!LineIntersect(a, b, p, q, foot))
        return 0.0;
    return LineLength(p, foot);
}

void ExtendLine(DPOINT a, DPOINT& b, double d)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = LineLength(a, b);
    // A line of length 0 has no direction; like RtoP at the origin it takes the angle 0.
    const double theta = length == 0.0 ? 0.0 : std::asin(dy / length);
    double ox = std::fabs(d * std::cos(theta));
    double oy = std::fabs(d * std::sin(theta));
    if (dx < 0.0)
        ox = -ox;
    if (dy < 0.0)
        oy = -oy;
    b.x = a.x + ox;
    b.y = a.y + oy;
}

double AngleBetweenLines(DPOINT a, DPOINT b, DPOINT c)
{
    // From both components of each direction, so that a straight angle is pi
    // and obtuse angles are not folded back below pi / 2.
    const double ux = a.x - b.x;
    const double uy = a.y - b.y;
    const double vx = c.x - b.x;
    const double vy = c.y - b.y;
    const double cross = ux * vy - uy * vx;
    const double dot = ux * vx + uy * vy;
    return std::atan2(std::fabs(cross), dot);
}

void RotatePoint(DPOINT& p, DPOINT centre, double angle)
{
    p.x -= centre.x;
    p.y -= centre.y;
    if (p.x == 0.0 && p.y == 0.0) {
        p = centre;
        return;
    }
    double r = 0.0;
    const double alpha = fullAngle(p.x, p.y, r) + angle;
    double cosine = 1.0;
    double sine = 0.0;
    cachedCosSin(alpha, cosine, sine);
    p.x = r * cosine + centre.x;
    p.y = r * sine + centre.y;
}

void RectangularToPolar(DPOINT p, DPOINT_POLAR& q)
{
    q.radius = std::sqrt(p.x * p.x + p.y * p.y);
    // The origin has no direction; it takes the angle 0, as in RtoP.
    q.angle = q.radius == 0.0 ? 0.0 : std::asin(p.y / q.radius);
    if (p.x >= 0.0)
        q.quadrant = p.y >= 0.0 ? 0 : 3;
    else
        q.quadrant = p.y >= 0.0 ? 1 : 2;
}

void PolarToRectangular(DPOINT_POLAR q, DPOINT& p)
{
    p.x = std::fabs(q.radius * std::cos(q.angle));
    p.y = std::fabs(q.radius * std::sin(q.angle));
    switch (q.quadrant) {
    case 1:
        p.x = -p.x;
        break;
    case 2:
        p.x = -p.x;
        p.y = -p.y;
        break;
    case 3:
        p.y = -p.y;
        break;
    default:
        break;
    }
}

double RtoP(double x, double y, double& r, double& a, bool full)
{
    if (x == 0.0 && y == 0.0) {
        r = 0.0;
        a = 0.0;
        return a;
    }
    r = std::sqrt(x * x + y * y);
    a = std::asin(y / r);
    if (full) {
        if (x < 0.0)
            a = kPi - a;
        else if (y < 0.0)
            a = a + kTwoPi;
    }
    return a;
}

void PtoR(double r, double a, double& x, double& y)
{
    if (r == 0.0) {
        x = 0.0;
        y = 0.0;
        return;
    }
    double cosine = 1.0;
    double sine = 0.0;
    cachedCosSin(a, cosine, sine);
    x = r * cosine;
    y = r * sine;
}

int AngleQuadrant(double a)
{
    const double magnitude = std::fabs(a);
    int quadrant = 3;
    if (magnitude <= kHalfPi)
        quadrant = 0;
    else if (magnitude <= kPi)
        quadrant = 1;
    else if (magnitude <= kThreeHalfPi)
        quadrant = 2;
    // Below the x axis the quadrants mirror: 0 <-> 3, 1 <-> 2.
    if (a < 0.0)
        quadrant = 3 - quadrant;
    return quadrant;
}

double TriangleArea(DPOINT& a, DPOINT& b, DPOINT c)
{
    return 0.5 * (a.x * b.y + b.x * c.y + c.x * a.y - b.x * a.y - c.x * b.y - a.x * c.y);
}

double TriangleVolume(DPOINT& a, DPOINT& b, DPOINT c, double thickness)
{
    return TriangleArea(a, b, c) * thickness;
}

void TriangleCentroid(DPOINT& a, DPOINT& b, DPOINT c, DPOINT& g)
{
    g.x = (a.x + b.x + c.x) / 3.0;
    g.y = (a.y + b.y + c.y) / 3.0;
}

double TriangleLateralROG(DPOINT a, DPOINT b, DPOINT c)
{
    // Any side serves as base; an obtuse triangle is measured on a side whose
    // height falls outside it.
    TriangleHeight t = heightOnSide(a, b, c);
    if (!t.footOutside) {
        t = heightOnSide(b, c, a);
        if (!t.footOutside)
            t = heightOnSide(c, a, b);
    }
    const double w = t.base;
    const double h = t.height;
    const double s = t.footOffset;
    return std::sqrt((s * s + h * h + w * w - w * s) * (w * h / 36.0) / (w * h / 2.0));
}

double PolygonArea(const DPOINT* p, int n)
{
    if (!p || n <= 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const DPOINT& here = p[i];
        const DPOINT& next = p[(i + 1) % n];
        sum += here.x * next.y - here.y * next.x;
    }
    return 0.5 * std::fabs(sum);
}

void PolygonCentroid(DPOINT* p, int n, DPOINT& g)
{
    double area = 0.0;
    PolygonCentroid(p, n, g, area);
}

void PolygonCentroid(DPOINT* p, int n, DPOINT& g, double& area)
{
    g = DPOINT();
    area = 0.0;
    if (!p || n < 3)
        return;
    const FanTriangles fan = sumFanTriangles(p, n);
    g = fan.weightedCentroid;
    if (fan.signedArea != 0.0) {
        g.x /= fan.signedArea;
        g.y /= fan.signedArea;
    }
    area = std::fabs(fan.signedArea);
}

double PolygonArea(double d, int n)
{
    const double r = d / 2.0;
    return std::sin(kTwoPi / n) * r * r * n / 2.0;
}

double PolygonVolume(double d, int n, double h)
{
    return PolygonArea(d, n) * h;
}

double PolygonLateralROG(DPOINT* p, int n)
{
    if (!p || n < 3)
        return 0.0;
    const FanTriangles fan = sumFanTriangles(p, n);
    const double signedArea = fan.signedArea;
    if (signedArea == 0.0)
        return 0.0;
    const DPOINT centroid { fan.weightedCentroid.x / signedArea, fan.weightedCentroid.y / signedArea };

    double sum = 0.0;
    for (int i = 2; i < n; ++i) {
        const double triangleArea = TriangleArea(p[0], p[i - 1], p[i]);
        if (std::fabs(triangleArea) < 1e-6)
            continue;
        DPOINT g;
        TriangleCentroid(p[0], p[i - 1], p[i], g);
        const double k = TriangleLateralROG(p[0], p[i - 1], p[i]);
        const double offset = LineLength(g, centroid);
        sum += triangleArea * (k * k + offset * offset); // parallel-axis theorem
    }
    // The fan's areas carry the polygon's orientation; dividing by the signed
    // total makes a clockwise polygon come out like its counter-clockwise twin.
    return std::sqrt(sum / signedArea);
}

double CircleArea(double d)
{
    const double r = d / 2.0;
    return r * r * kPi;
}

double CircleCircumference(double d)
{
    return d * kPi;
}

int PolygonCleanup(DPOINT* p, int n, double tol)
{
    if (!p || n <= 0)
        return 0;
    for (int i = 1; i < n; ++i) {
        while (i < n && withinTolerance(p[i], p[i - 1], tol)) {
            std::copy(p + i + 1, p + n, p + i);
            --n;
        }
    }
    // A closing point that repeats the first one is dropped.
    if (n >= 1 && withinTolerance(p[0], p[n - 1], tol))
        --n;
    return n;
}

void normalizePoints(DPOINT* p, int n, double scale, bool flipY)
{
    if (!p || n <= 0)
        return;
    if (scale != 0.0) {
        for (int i = 0; i < n; ++i) {
            p[i].x *= scale;
            p[i].y *= scale;
        }
    }
    double minX = 1e12;
    double minY = 1e12;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, p[i].x);
        minY = std::min(minY, p[i].y);
    }
    double maxY = -1e12;
    for (int i = 0; i < n; ++i) {
        p[i].x -= minX;
        p[i].y -= minY;
        maxY = std::max(maxY, p[i].y);
    }
    if (flipY) {
        for (int i = 0; i < n; ++i)
            p[i].y = maxY - p[i].y;
    }
}

void dataLimits(DPOINT* p, int n, double& minX, double& maxX, double& minY, double& maxY)
{
    if (!p || n <= 0) {
        minX = maxX = minY = maxY = 0.0;
        return;
    }
    minX = minY = 1e12;
    maxX = maxY = -1e12;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
}
