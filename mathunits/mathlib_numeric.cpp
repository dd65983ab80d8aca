#include "mathlib_numeric.h"

#include <cmath>

namespace {

const double kRoundScale[7] = { 1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0 };
const double kRoundScaleAbove6 = 10000000.0;
// The kept last decimal goes up once the remainder reaches 0.4444445 of its unit.
const double kRoundOffset = 0.5555555;

// A spline end derivative above this asks for a natural end.
const double kNaturalSplineEnd = 9.9e29;

const double kRationalTiny = 1e-25;

// Neville's tableau update after each column: take the correction from the
// upper or lower path, whichever stays nearer the middle of the table.
double NextCorrection(const double* c, const double* d, int n, int m, int& ns)
{
    if (2 * ns < n - m)
        return c[ns + 1];
    return d[ns--];
}

bool InterpTableFits(int n)
{
    return n >= 1 && n <= kMathlibMaxInterpPoints;
}

} // namespace

double RoundOff(double x, int n)
{
    if (n < 0)
        return x;
    const double s = n <= 6 ? kRoundScale[n] : kRoundScaleAbove6;
    // x >= 0 is false for NaN, which therefore takes the negative offset.
    const double o = x >= 0.0 ? kRoundOffset : -kRoundOffset;
    // The order matters: offset over scale, plus x, times scale.
    return std::trunc((o / s + x) * s) / s;
}

bool DoubleEquals(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

bool DoubleComp(double a, unsigned int flags, double b, int n)
{
    if (n >= 0) {
        a = RoundOff(a, n);
        b = RoundOff(b, n);
    }
    const bool eq = flags & 1u;
    const bool ne = flags & 2u;
    const bool gt = flags & 4u;
    const bool lt = flags & 8u;
    if (eq && gt)
        return a >= b;
    if (eq && lt)
        return a <= b;
    if (eq)
        return a == b;
    if (ne)
        return a != b;
    if (gt)
        return a > b;
    return a < b;
}

void LinInterp(double* x, double* y, int n, double xv, double& yv)
{
    int i = 0;
    while (i < n && !(x[i] > xv))
        ++i;
    // Past the table, or below its first abscissa: the caller's preset stays.
    if (i >= n || i == 0)
        return;
    yv = y[i - 1] + (y[i] - y[i - 1]) / (x[i] - x[i - 1]) * (xv - x[i - 1]);
}

void LinInterp(double* xy, int n, double xv, double& yv)
{
    // n counts doubles; an odd trailing double has no partner and is ignored.
    const int points = n > 0 ? n / 2 : 0;
    int i = 0;
    while (i < points && !(xy[2 * i] > xv))
        ++i;
    if (i >= points || i == 0)
        return;
    const double x0 = xy[2 * (i - 1)];
    const double y0 = xy[2 * (i - 1) + 1];
    const double x1 = xy[2 * i];
    const double y1 = xy[2 * i + 1];
    yv = y0 + (y1 - y0) / (x1 - x0) * (xv - x0);
}

void PolyInterp(double* xa, double* ya, int n, double x, double& y, double& dy)
{
    // An empty or oversized table would be read outside its bounds or outside
    // the working rows: leave the outputs as they are.
    if (!InterpTableFits(n))
        return;

    double c[kMathlibMaxInterpPoints + 1];
    double d[kMathlibMaxInterpPoints + 1];
    int ns = 1;
    double dif = std::fabs(x - xa[1]);
    for (int i = 1; i <= n; ++i) {
        const double dift = std::fabs(x - xa[i]);
        if (dift < dif) {
            ns = i;
            dif = dift;
        }
        c[i] = ya[i];
        d[i] = ya[i];
    }
    y = ya[ns--];
    for (int m = 1; m < n; ++m) {
        for (int i = 1; i <= n - m; ++i) {
            const double ho = xa[i] - x;
            const double hp = xa[i + m] - x;
            const double w = c[i + 1] - d[i];
            if (ho - hp == 0.0) {
                // Two equal abscissas: no polynomial passes through both.
                y = 0.0;
                dy = -1.0;
                return;
            }
            const double den = w / (ho - hp);
            d[i] = hp * den;
            c[i] = ho * den;
        }
        dy = NextCorrection(c, d, n, m, ns);
        y += dy;
    }
}

void RatInterp(double* xa, double* ya, int n, double x, double& y, double& dy)
{
    if (!InterpTableFits(n))
        return;

    double c[kMathlibMaxInterpPoints + 1];
    double d[kMathlibMaxInterpPoints + 1];
    int ns = 1;
    double hh = std::fabs(x - xa[1]);
    for (int i = 1; i <= n; ++i) {
        const double h = std::fabs(x - xa[i]);
        if (h == 0.0) {
            y = ya[i];
            dy = 0.0;
            return;
        }
        if (h < hh) {
            ns = i;
            hh = h;
        }
        c[i] = ya[i];
        // The tiny term keeps a zero-over-zero out of the first column.
        d[i] = ya[i] + kRationalTiny;
    }
    y = ya[ns--];
    for (int m = 1; m < n; ++m) {
        for (int i = 1; i <= n - m; ++i) {
            const double w = c[i + 1] - d[i];
            const double h = xa[i + m] - x;
            const double t = (xa[i] - x) * d[i] / h;
            double dd = t - c[i + 1];
            if (dd == 0.0)
                return; // a pole at x: keep what was reached
            dd = w / dd;
            d[i] = c[i + 1] * dd;
            c[i] = t * dd;
        }
        dy = NextCorrection(c, d, n, m, ns);
        y += dy;
    }
}

void GetCubicSplineDerivatives(double* x, double* y, int n, double yp1, double ypn, double* y2)
{
    // A spline needs two points; more than the working row holds would overrun it.
    if (n < 2 || n > kMathlibMaxInterpPoints)
        return;

    double u[kMathlibMaxInterpPoints + 1];
    if (yp1 > kNaturalSplineEnd) {
        y2[1] = u[1] = 0.0;
    } else {
        y2[1] = -0.5;
        u[1] = (3.0 / (x[2] - x[1])) * ((y[2] - y[1]) / (x[2] - x[1]) - yp1);
    }
    for (int i = 2; i <= n - 1; ++i) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * y2[i - 1] + 2.0;
        y2[i] = (sig - 1.0) / p;
        u[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
        u[i] = (6.0 * u[i] / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
    }
    double qn = 0.0;
    double un = 0.0;
    if (!(ypn > kNaturalSplineEnd)) {
        qn = 0.5;
        un = (3.0 / (x[n] - x[n - 1])) * (ypn - (y[n] - y[n - 1]) / (x[n] - x[n - 1]));
    }
    y2[n] = (un - qn * u[n - 1]) / (qn * y2[n - 1] + 1.0);
    for (int k = n - 1; k >= 1; --k)
        y2[k] = y2[k] * y2[k + 1] + u[k];
}

void CubicSplineInterp(double* xa, double* ya, double* y2a, int n, double x, double& y)
{
    // With fewer than two points there is no bracketing pair to read.
    if (n < 2)
        return;

    int klo = 1;
    int khi = n;
    while (khi - klo > 1) {
        const int k = (khi + klo) / 2;
        if (x < xa[k])
            khi = k;
        else
            klo = k;
    }
    const double h = xa[khi] - xa[klo];
    if (h == 0.0)
        return;
    const double a = (xa[khi] - x) / h;
    const double b = (x - xa[klo]) / h;
    y = a * ya[klo] + b * ya[khi]
        + ((a * a * a - a) * y2a[klo] + (b * b * b - b) * y2a[khi]) * (h * h) / 6.0;
}

void TrapRule(double (*f)(double), double a, double b, double& s, int stage)
{
    // Stage 32 already evaluates f 2^30 times; later stages would overflow the count.
    if (!f || stage < 1 || stage > 32)
        return;
    if (stage == 1) {
        s = 0.5 * (b - a) * (f(a) + f(b));
        return;
    }
    const int it = 1 << (stage - 2);
    const double del = (b - a) / it;
    double xv = a + 0.5 * del;
    double sum = 0.0;
    for (int j = 0; j < it; ++j, xv += del)
        sum += f(xv);
    s = 0.5 * (s + (b - a) * sum / it);
}

bool QTrapRule(double (*f)(double), double a, double b, double& s)
{
    if (!f)
        return false;
    const int maxStages = 10;
    // An absolute tolerance: estimates near zero converge as readily as large ones.
    const double tolerance = 0.0001;
    double olds = -1e30;
    for (int j = 1; j <= maxStages; ++j) {
        TrapRule(f, a, b, s, j);
        if (std::fabs(s - olds) < tolerance)
            return true;
        olds = s;
    }
    return false;
}

double vx_sqrt(double x)
{
    return std::sqrt(x);
}

double vx_sin(double x)
{
    return RoundOff(std::sin(x), 6);
}

double vx_cos(double x)
{
    return RoundOff(std::cos(x), 6);
}

double expo(double a, double b)
{
    if (a <= 0.0)
        return -1.0;
    return std::exp(b * std::log(a));
}

double sqr(double x)
{
    return x * x;
}

double truncate(double x)
{
    return std::trunc(x);
}

double fractionof(double x)
{
    return x - truncate(x);
}
