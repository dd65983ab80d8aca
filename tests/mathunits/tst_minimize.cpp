#include "mathlib.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>

namespace {

// Wraps a lambda as the objective and counts its evaluations; abortAfter > 0
// sets the abort flag on that evaluation.
class Objective : public GoldenSectionMinimization
{
public:
    explicit Objective(std::function<double(double)> f, int abortAfter = 0)
        : m_f(std::move(f))
        , m_abortAfter(abortAfter)
    {
    }

    int calls = 0;

protected:
    double func(double x) override
    {
        ++calls;
        if (m_abortAfter > 0 && calls == m_abortAfter)
            m_bAbort = true;
        return m_f(x);
    }

private:
    std::function<double(double)> m_f;
    int m_abortAfter;
};

double parabola(double x)
{
    return (x - 2.0) * (x - 2.0);
}

} // namespace

class TestMinimize : public QObject
{
    Q_OBJECT

private slots:
    void goldenFindsMinimum_data();
    void goldenFindsMinimum();
    void goldenAlwaysEnds_data();
    void goldenAlwaysEnds();
    void goldenStopsOnAbort();
    void mnbrakBracketsMinimum_data();
    void mnbrakBracketsMinimum();
    void mnbrakRoundsParabolicStepToSinglePrecision();
    void mnbrakStopsOnAbort();

    void randomWithSeedRepeats();
    void randomWithoutSeedVaries();

    void ran1MatchesParkMillerWithShuffle();
    void ran1FormsAgree_data();
    void ran1FormsAgree();
    void ran1SeedAccessors();
    void ran1StaysInOpenInterval();
};

void TestMinimize::goldenFindsMinimum_data()
{
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("bx");
    QTest::addColumn<double>("cx");
    QTest::newRow("right segment larger") << 0.0 << 1.0 << 5.0;
    QTest::newRow("left segment larger") << -4.0 << 3.0 << 3.5;
    QTest::newRow("descending bracket") << 5.0 << 1.0 << 0.0;
}

void TestMinimize::goldenFindsMinimum()
{
    QFETCH(double, ax);
    QFETCH(double, bx);
    QFETCH(double, cx);
    Objective objective(parabola);
    double xmin = 0.0;
    const double fmin = objective.golden(ax, bx, cx, 1e-6, xmin);
    QVERIFY2(std::fabs(xmin - 2.0) < 1e-5, QByteArray::number(xmin, 'g', 17).constData());
    QCOMPARE(fmin, parabola(xmin));
    QVERIFY(objective.calls < 100);
}

void TestMinimize::goldenAlwaysEnds_data()
{
    QTest::addColumn<double>("tol");
    QTest::addColumn<double>("offset");
    // A minimum at 0 never meets a tolerance relative to |x|; tol 0 never at all.
    QTest::newRow("minimum at zero") << 1e-6 << 0.0;
    QTest::newRow("zero tolerance") << 0.0 << 3.0;
    QTest::newRow("NaN tolerance") << std::nan("") << 3.0;
}

void TestMinimize::goldenAlwaysEnds()
{
    QFETCH(double, tol);
    QFETCH(double, offset);
    Objective objective([offset](double x) { return (x - offset) * (x - offset); });
    double xmin = -1.0;
    objective.golden(offset - 1.0, offset + 0.3, offset + 1.0, tol, xmin);
    QVERIFY(objective.calls <= 1002);
    QVERIFY(std::fabs(xmin - offset) < 1e-6 || std::isnan(tol));
}

void TestMinimize::goldenStopsOnAbort()
{
    Objective objective(parabola, 5);
    double xmin = 0.0;
    objective.golden(0.0, 1.0, 5.0, 1e-12, xmin);
    QCOMPARE(objective.calls, 5);

    // The flag left set by the aborted search is cleared when the next starts.
    objective.golden(0.0, 1.0, 5.0, 1e-6, xmin);
    QVERIFY(objective.calls > 20);
    QVERIFY(std::fabs(xmin - 2.0) < 1e-5);
}

void TestMinimize::mnbrakBracketsMinimum_data()
{
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("bx");
    QTest::addColumn<double>("centre");
    QTest::newRow("downhill to the right") << 0.0 << 1.0 << 2.0;
    QTest::newRow("start uphill, swapped") << 1.0 << 0.0 << 2.0;
    QTest::newRow("far away minimum") << 0.0 << 0.1 << 500.0;
    QTest::newRow("minimum to the left") << 0.0 << -0.5 << -30.0;
}

void TestMinimize::mnbrakBracketsMinimum()
{
    QFETCH(double, ax);
    QFETCH(double, bx);
    QFETCH(double, centre);
    // Quartic: the parabolic step does not land on the minimum at once.
    Objective objective([centre](double x) { return std::pow(x - centre, 4) + 0.1 * (x - centre) * (x - centre); });
    Objective reference([centre](double x) { return std::pow(x - centre, 4) + 0.1 * (x - centre) * (x - centre); });
    double cx = 0.0;
    double fa = 0.0;
    double fb = 0.0;
    double fc = 0.0;
    objective.mnbrak(ax, bx, cx, fa, fb, fc);
    QVERIFY(fb <= fa);
    QVERIFY(fb <= fc);
    QVERIFY((ax < bx && bx < cx) || (cx < bx && bx < ax));
    QVERIFY(std::min(ax, cx) <= centre && centre <= std::max(ax, cx));
    double xmin = 0.0;
    reference.golden(ax, bx, cx, 1e-8, xmin);
    QVERIFY(std::fabs(xmin - centre) < 1e-3);
}

void TestMinimize::mnbrakRoundsParabolicStepToSinglePrecision()
{
    // On a parabola the first extrapolated point would be exactly 2 in double
    // precision; the single-precision denominator moves it slightly.
    Objective objective(parabola);
    double ax = 0.0;
    double bx = 1.0;
    double cx = 0.0;
    double fa = 0.0;
    double fb = 0.0;
    double fc = 0.0;
    objective.mnbrak(ax, bx, cx, fa, fb, fc);

    const double c = 1.0 + 1.618034;
    const double r = (1.0 - 0.0) * (1.0 - parabola(c));
    const double q = (1.0 - c) * (1.0 - 4.0);
    const double denominator = static_cast<float>(std::fabs(q - r));
    const double u = 1.0 - ((1.0 - c) * q - (1.0 - 0.0) * r) / (2.0 * denominator);
    QCOMPARE(ax, 1.0);
    QCOMPARE(bx, u);
    QCOMPARE(cx, c);
    QCOMPARE(fa, 1.0);
    QCOMPARE(fb, parabola(u));
    QCOMPARE(fc, parabola(c));
    QVERIFY(std::fabs(u - 2.0) > 1e-9);
    QCOMPARE(objective.calls, 4);
}

void TestMinimize::mnbrakStopsOnAbort()
{
    // Steadily downhill: without the flag the bracketing would run far out.
    Objective objective([](double x) { return -x; }, 4);
    double ax = 0.0;
    double bx = 1.0;
    double cx = 0.0;
    double fa = 0.0;
    double fb = 0.0;
    double fc = 0.0;
    objective.mnbrak(ax, bx, cx, fa, fb, fc);
    QCOMPARE(objective.calls, 4);
}

void TestMinimize::randomWithSeedRepeats()
{
    const double first = Random(0.0, 1.0, 42);
    QCOMPARE(Random(0.0, 1.0, 42), first);
    QCOMPARE(Random(0.0, 1.0, 42), first);
    // Floating-point division: an integer quotient would always be 0.
    QVERIFY(first > 0.0 && first <= 1.0);
    QCOMPARE(Random(5.0, 15.0, 42), 5.0 + 10.0 * first);
    QVERIFY(Random(0.0, 1.0, 7) != first);
}

void TestMinimize::randomWithoutSeedVaries()
{
    Random(0.0, 1.0, 0);
    double previous = Random(-1.0, 1.0, 0);
    bool varied = false;
    for (int i = 0; i < 10; ++i) {
        const double value = Random(-1.0, 1.0, 0);
        QVERIFY(value >= -1.0 && value <= 1.0);
        varied = varied || value != previous;
        previous = value;
    }
    QVERIFY(varied);
}

void TestMinimize::ran1MatchesParkMillerWithShuffle()
{
    // Seeding takes 40 generator steps (8 discarded, 32 into the table from
    // the last entry down), each call one more: after the first call the state
    // is the 41st value of the minimal standard generator from 1.
    int state = -1;
    const double expected[] = { 0.41599935685098144, 0.09196489075755929, 0.7564104859514211, 0.5297001933351626,
        0.9304364947278223 };
    QCOMPARE(ran1(state), expected[0]);
    QCOMPARE(state, 530511967);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(ran1(state), expected[i]);
    QCOMPARE(state, 1399125485);
    // The published check value: the 10000th state from seed 1.
    for (int i = 5; i < 10000 - 40; ++i)
        ran1(state);
    QCOMPARE(state, 1043618065);
}

void TestMinimize::ran1FormsAgree_data()
{
    QTest::addColumn<int>("seed");
    QTest::newRow("-1") << -1;
    QTest::newRow("-12345") << -12345;
    QTest::newRow("0 seeds like -1") << 0;
    QTest::newRow("lowest int seeds like -1") << INT_MIN;
}

void TestMinimize::ran1FormsAgree()
{
    QFETCH(int, seed);
    // Both forms keep their own shuffle table; 0 and the lowest int seed as -1 does.
    const int referenceSeed = seed == -12345 ? -12345 : -1;
    int reference = referenceSeed;
    QVector<double> expected;
    for (int i = 0; i < 50; ++i)
        expected << ran1(reference);

    int state = seed;
    setRan1Seed(seed);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(ran1(state), expected.at(i));
        QCOMPARE(ran1(), expected.at(i));
        QCOMPARE(getRan1Seed(), state);
    }
    // A new negative state restarts the sequence, in the middle of a run too.
    state = referenceSeed;
    QCOMPARE(ran1(state), expected.at(0));
    setRan1Seed(referenceSeed);
    QCOMPARE(ran1(), expected.at(0));
}

void TestMinimize::ran1SeedAccessors()
{
    setRan1Seed(-77);
    QCOMPARE(getRan1Seed(), -77);
    QCOMPARE(getRan1Seed(), -77);
    ran1();
    QVERIFY(getRan1Seed() > 0);
    // A positive stored state still reseeds at the next call (from 1).
    setRan1Seed(5);
    QCOMPARE(getRan1Seed(), 5);
    const double afterPositive = ran1();
    int state = -1;
    QCOMPARE(afterPositive, ran1(state));
}

void TestMinimize::ran1StaysInOpenInterval()
{
    int state = -3;
    for (int i = 0; i < 20000; ++i) {
        const double value = ran1(state);
        QVERIFY(value > 0.0 && value < 1.0);
    }
}

QTEST_GUILESS_MAIN(TestMinimize)
#include "tst_minimize.moc"
