#ifndef MATHLIB_MINIMIZE_H
#define MATHLIB_MINIMIZE_H

// One-dimensional minimisation (bracketing, then golden-section search) and
// two uniform random-number sources: a thin layer over the C library's
// generator and a portable generator with a shuffle table.

// Minimises the objective a subclass supplies. The objective may set m_bAbort
// to end a running search after the current step.
class GoldenSectionMinimization
{
public:
    virtual ~GoldenSectionMinimization();

    // From the starting abscissas ax and bx, finds ax, bx, cx with fb below fa
    // and fc, and the three function values.
    void mnbrak(double& ax, double& bx, double& cx, double& fa, double& fb, double& fc);
    // Golden-section search in the bracket (ax, bx, cx); stores the abscissa of
    // the minimum in xmin and returns the function value there.
    double golden(double ax, double bx, double cx, double tol, double& xmin);

protected:
    virtual double func(double x) = 0;

    bool m_bAbort = false;
};

// A uniform value in [lo, hi] from the C library's generator. A non-zero seed
// reseeds on every call; 0 seeds from the clock once.
double Random(double lo, double hi, unsigned int seed);

// Uniform values in (0, 1) (Park-Miller with a Bays-Durham shuffle). A state
// <= 0, or the first call, reseeds.
double ran1(int& state);
// The same on a state of its own; setRan1Seed forces reseeding at the next call.
double ran1();
void setRan1Seed(int seed);
int getRan1Seed();

#endif // MATHLIB_MINIMIZE_H
