/*
 * Finds a one-dimensional minimum of the objective a subclass supplies, and produces uniform
 * random numbers. mnbrak grows a starting pair of abscissas into a bracket a, b, c whose middle
 * value is lowest, by golden steps and parabolic extrapolation; golden then narrows such a
 * bracket. Both clear m_bAbort on entry and call func, which can set it to stop the loop after the
 * current step. ran1 and ran1() run one Park-Miller step with a shuffle table: the first uses a
 * static table shared by every caller, the second a static state and table that setRan1Seed
 * resets.
 */
#include "mathlib_minimize.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// kGold grows the bracket by the golden ratio, kGrowLimit caps a parabolic step at 100 bracket
// widths, and kTiny keeps the parabola's denominator from being zero.
constexpr double kGold = 1.618034;
constexpr double kGrowLimit = 100.0;
constexpr double kTiny = 1e-25;

// R and C sum to nearly 1, so a new trial point at fraction C of the larger segment leaves
// fraction R on its other side.
constexpr double kGoldenR = 0.61803399;
constexpr double kGoldenC = 0.38196600999999997;
// Far beyond any useful search: 0.618^1000 shrinks a bracket by ~1e-209. A
// minimum at x = 0 never meets the relative tolerance, and tol = 0 never at
// all, so without a cap those searches could run forever.
constexpr int kGoldenMaxIterations = 1000;

// The bracketing step has always taken this maximum in single precision; the
// rounded denominator is part of where its trial points land.
double singlePrecisionMax(double a, double b)
{
    const auto toFloat = [](double v) -> float {
        if (v > FLT_MAX)
            return std::numeric_limits<float>::infinity();
        if (v < -FLT_MAX)
            return -std::numeric_limits<float>::infinity();
        return static_cast<float>(v);
    };
    const float fa = toFloat(a);
    const float fb = toFloat(b);
    return fa > fb ? fa : fb;
}

double withSignOf(double magnitude, double sign)
{
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

bool strictlyBetween(double lo, double x, double hi)
{
    // True for x strictly inside in either order: lo = 3, x = 2, hi = 1 gives (1)(1) > 0; an end
    // point gives 0.
    return (lo - x) * (x - hi) > 0.0;
}

// Park-Miller minimal standard generator, a = 16807, m = 2^31 - 1, by Schrage's
// decomposition so that no product leaves the int range.
constexpr int kIA = 16807;
constexpr int kIM = 2147483647;
constexpr int kIQ = 127773;
constexpr int kIR = 2836;
constexpr int kTableSize = 32;
constexpr int kTableDivisor = 67108864; // 1 + (m - 1) / 32
constexpr double kAM = 4.656612875245797e-10; // 1 / m
constexpr double kLargestOutput = 0.9999999999999997;

int generatorStep(int s)
{
    // Schrage's identity with q = m / a and r = m mod a: 16807 * 127773 = 2147480811, which is m -
    // 2836.
    const int k = s / kIQ;
    s = kIA * (s - k * kIQ) - kIR * k;
    if (s < 0)
        s += kIM;
    return s;
}

struct ShuffleTable
{
    int y = 0; // last output; 0 means not yet seeded
    int entries[kTableSize] = {};
};

double ran1Step(int& s, ShuffleTable& table)
{
    // A state of 0 would stay 0 under generatorStep, so it becomes 1; a negative state is used as
    // its magnitude.
    if (s <= 0 || table.y == 0) {
        // -INT_MIN does not fit an int; it is 1 modulo m anyway.
        if (s < 0)
            s = s == std::numeric_limits<int>::min() ? 1 : -s;
        else
            s = 1;
        // The steps for j from 39 to 32 are discarded; the next 32 fill the table from index 31
        // down to 0.
        for (int j = kTableSize + 7; j >= 0; --j) {
            s = generatorStep(s);
            if (j < kTableSize)
                table.entries[j] = s;
        }
        table.y = table.entries[0];
    }
    s = generatorStep(s);
    // y is below m, so y / 67108864 lies in 0..31 and always picks a table slot.
    const int j = table.y / kTableDivisor;
    table.y = table.entries[j];
    table.entries[j] = s;
    // The returned value is the entry that was in the slot, and the fresh step replaces it;
    // scaling by 1/m gives (0, 1).
    return std::min(table.y * kAM, kLargestOutput);
}

ShuffleTable& callerStateTable()
{
    static ShuffleTable table;
    return table;
}

struct OwnRan1State
{
    int state = 0;
    ShuffleTable table;
};

OwnRan1State& ownRan1State()
{
    static OwnRan1State own;
    return own;
}

bool& randomSeeded()
{
    static bool seeded = false;
    return seeded;
}

} // namespace

GoldenSectionMinimization::~GoldenSectionMinimization() = default;

void GoldenSectionMinimization::mnbrak(double& ax, double& bx, double& cx, double& fa, double& fb, double& fc)
{
    m_bAbort = false;
    fa = func(ax);
    fb = func(bx);
    // After the swap, the step from a to b goes downhill, so c is sought beyond b.
    if (fb > fa) {
        std::swap(ax, bx);
        std::swap(fa, fb);
    }
    cx = bx + kGold * (bx - ax);
    fc = func(cx);
    while (fc < fb && !m_bAbort) {
        // Parabolic extrapolation through a, b, c.
        const double r = (bx - ax) * (fb - fc);
        const double q = (bx - cx) * (fb - fa);
        double u = bx
            - ((bx - cx) * q - (bx - ax) * r) / (2.0 * withSignOf(singlePrecisionMax(std::fabs(q - r), kTiny), q - r));
        const double ulim = bx + kGrowLimit * (cx - bx);
        double fu = 0.0;
        // A vertex between b and c either closes the bracket or falls back to a golden step past
        // c.
        if (strictlyBetween(bx, u, cx)) {
            fu = func(u);
            if (fu < fc) {
                ax = bx;
                bx = u;
                fa = fb;
                fb = fu;
                return;
            }
            if (fu > fb) {
                cx = u;
                fc = fu;
                return;
            }
            u = cx + kGold * (cx - bx);
            fu = func(u);
        } else if (strictlyBetween(cx, u, ulim)) {
            fu = func(u);
            if (fu < fc) {
                bx = cx;
                cx = u;
                u = cx + kGold * (cx - bx);
                fb = fc;
                fc = fu;
                fu = func(u);
            }
        } else if ((u - ulim) * (ulim - cx) >= 0.0) {
            u = ulim;
            fu = func(u);
        } else {
            u = cx + kGold * (cx - bx);
            fu = func(u);
        }
        // The oldest point is dropped and the search moves on with b, c, u.
        ax = bx;
        bx = cx;
        cx = u;
        fa = fb;
        fb = fc;
        fc = fu;
    }
}

double GoldenSectionMinimization::golden(double ax, double bx, double cx, double tol, double& xmin)
{
    m_bAbort = false;
    double x0 = ax;
    double x3 = cx;
    double x1 = 0.0;
    double x2 = 0.0;
    // Start the new trial point in the larger of the two segments.
    if (std::fabs(cx - bx) > std::fabs(bx - ax)) {
        x1 = bx;
        x2 = bx + kGoldenC * (cx - bx);
    } else {
        x2 = bx;
        x1 = bx - kGoldenC * (bx - ax);
    }
    double f1 = func(x1);
    double f2 = func(x2);
    // Stops after 1000 iterations, on abort, or when the bracket is narrower than tol times |x1| +
    // |x2|.
    for (int iteration = 0; iteration < kGoldenMaxIterations && !m_bAbort
         && std::fabs(x3 - x0) > tol * (std::fabs(x1) + std::fabs(x2));
         ++iteration) {
        // The outer segment beyond the higher inner point is dropped, and one new point is
        // evaluated per pass.
        if (f2 < f1) {
            x0 = x1;
            x1 = x2;
            x2 = kGoldenR * x2 + kGoldenC * x3;
            f1 = f2;
            f2 = func(x2);
        } else {
            x3 = x2;
            x2 = x1;
            x1 = kGoldenR * x1 + kGoldenC * x0;
            f2 = f1;
            f1 = func(x1);
        }
    }
    if (f1 < f2) {
        xmin = x1;
        return f1;
    }
    xmin = x2;
    return f2;
}

double Random(double lo, double hi, unsigned int seed)
{
    bool& seeded = randomSeeded();
    // A non-zero seed reseeds on every call, so equal seeds repeat the same value.
    if (seed != 0 || !seeded) {
        std::srand(seed != 0 ? seed : static_cast<unsigned int>(std::time(nullptr)));
        seeded = true;
    }
    return lo + (hi - lo) * (std::rand() / 2147483647.0);
}

double ran1(int& state)
{
    // The state is the caller's, but the shuffle table is one static table for all such callers.
    return ran1Step(state, callerStateTable());
}

double ran1()
{
    OwnRan1State& own = ownRan1State();
    return ran1Step(own.state, own.table);
}

void setRan1Seed(int seed)
{
    OwnRan1State& own = ownRan1State();
    own.state = seed;
    // Clearing y makes the next ran1() reseed from this state.
    own.table.y = 0;
}

int getRan1Seed()
{
    return ownRan1State().state;
}
