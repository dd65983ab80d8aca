#ifndef MATHLIB_NUMERIC_H
#define MATHLIB_NUMERIC_H

// Numeric core of the math library: the rounding rule used by every unit
// conversion and graph-paper pixel position, tolerant comparisons, table
// interpolation, trapezoidal integration and a few small helpers.
// All functions are stateless; tables are caller-owned arrays of doubles.

// Largest table the polynomial, rational and spline routines accept; they work
// in fixed rows of this many points on their own stack.
constexpr int kMathlibMaxInterpPoints = 100;

// Rounding and comparison
double RoundOff(double x, int n);
bool DoubleEquals(double a, double b, double tolerance);
// Flags: 1 equal, 2 not equal, 4 greater, 8 less (with 1: "or equal");
// none of 1, 2, 4 means less than.
bool DoubleComp(double a, unsigned int flags, double b, int n);

// Interpolation. LinInterp indexes from 0 and leaves yv unchanged outside the
// table; the interleaved form takes n as a count of doubles (2 per point).
void LinInterp(double* x, double* y, int n, double xv, double& yv);
void LinInterp(double* xy, int n, double xv, double& yv);
// The following index their tables from 1 to n; element 0 is never touched.
void PolyInterp(double* xa, double* ya, int n, double x, double& y, double& dy);
void RatInterp(double* xa, double* ya, int n, double x, double& y, double& dy);
void GetCubicSplineDerivatives(double* x, double* y, int n, double yp1, double ypn, double* y2);
void CubicSplineInterp(double* xa, double* ya, double* y2a, int n, double x, double& y);

// Integration
void TrapRule(double (*f)(double), double a, double b, double& s, int stage);
bool QTrapRule(double (*f)(double), double a, double b, double& s);

// Small helpers
double vx_sqrt(double x);
double vx_sin(double x);
double vx_cos(double x);
double expo(double a, double b);
double sqr(double x);
double truncate(double x);
double fractionof(double x);

#endif // MATHLIB_NUMERIC_H
