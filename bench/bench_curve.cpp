// Cost of curve edits on a long thrust curve: every edit sorts and recalculates, so sorting a
// curve that is already in time order must be linear, and one edited point must stay well under
// a millisecond on 10,000 points. Run: bench_curve [-iterations N] [function names].

#include <QtTest>

#include <cmath>
#include <vector>

#include "CEngine.h"
#include "ThrustCurveSort.h"

namespace {

constexpr int kPoints = 10000;

// A smooth 10,000-point curve from (0, 0) to (burn time, 0).
void fillCurve(CEngine& motor, int points)
{
    motor.ClearThrustData();
    motor.SetPropMass(500, 2);
    motor.SetInitMass(900, 2);
    motor.SetLength(300, 1);
    const double burn = 5.0;
    for (int i = 0; i < points; ++i) {
        auto* point = new CEngineDataPoint;
        const double t = burn * i / (points - 1);
        point->SetTime(t);
        point->SetThrust(i == 0 || i == points - 1 ? 0.0 : 100.0 + 20.0 * std::sin(t), 0);
        motor.GetData().append(point);
    }
    motor.CalculateThrustData();
}

std::vector<ThrustCurveSample> samplesOf(const CEngine& motor)
{
    std::vector<ThrustCurveSample> samples;
    for (const CEngineDataPoint* p : motor.GetData())
        samples.push_back({p->GetTime(), p->GetThrust(0), p->GetMass(2), p->GetCG(1)});
    return samples;
}

} // namespace

class BenchCurve : public QObject
{
    Q_OBJECT

private slots:
    void sortOrderedCurve();
    void sortOrderedCurveWithExchangeSort();
    void recalculate();
    void replacePointInPlace();
    void replacePointPastNeighbours();
    void replacePointWithEqualTimesInCurve();
};

// The editor's sort on a curve already in time order: one pass.
void BenchCurve::sortOrderedCurve()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    QBENCHMARK {
        motor.SortThrustData(false);
    }
}

// The plain exchange sort on the same ordered curve, for comparison: quadratic in the points.
void BenchCurve::sortOrderedCurveWithExchangeSort()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    std::vector<ThrustCurveSample> samples = samplesOf(motor);
    QBENCHMARK {
        ThrustCurveSort::ExchangeSort(samples);
    }
    // Both leave an ordered curve as it is.
    motor.SortThrustData(false);
    const std::vector<ThrustCurveSample> sorted = samplesOf(motor);
    for (size_t i = 0; i < samples.size(); ++i)
        QCOMPARE(sorted[i].t, samples[i].t);
}

void BenchCurve::recalculate()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    QBENCHMARK {
        motor.CalculateThrustData();
    }
}

// Dragging a point up and down without passing its neighbours: replace, sort, recalculate.
void BenchCurve::replacePointInPlace()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    const unsigned long n = kPoints / 2;
    double t = 0;
    motor.GetData(n, &t, nullptr);
    bool up = false;
    QBENCHMARK {
        up = !up;
        motor.ReplaceThrustData(n, t, up ? 150.0 : 90.0);
    }
    QCOMPARE(motor.GetData().size(), kPoints);
}

// Dragging a point back and forth across a neighbour: every edit really reorders the curve.
void BenchCurve::replacePointPastNeighbours()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    const unsigned long n = kPoints / 2;
    double t = 0, next = 0, later = 0;
    motor.GetData(n, &t, nullptr);
    motor.GetData(n + 1, &next, nullptr);
    motor.GetData(n + 2, &later, nullptr);
    const double ahead = (next + later) / 2;
    bool forward = false;
    QBENCHMARK {
        forward = !forward;
        // After moving ahead the point sits at index n + 1.
        if (forward)
            motor.ReplaceThrustData(n, ahead, 120.0);
        else
            motor.ReplaceThrustData(n + 1, t, 120.0);
    }
    QCOMPARE(motor.GetData().size(), kPoints);
}

// The same drag on a curve that holds two points at one time (as RASP curves starting "0 5" do):
// the exact exchange order among equal times is kept without falling back to the quadratic loop.
void BenchCurve::replacePointWithEqualTimesInCurve()
{
    CEngine motor;
    fillCurve(motor, kPoints);
    motor.GetData().at(1)->SetTime(0.0);
    motor.CalculateThrustData();
    const unsigned long n = kPoints / 2;
    double t = 0, next = 0, later = 0;
    motor.GetData(n, &t, nullptr);
    motor.GetData(n + 1, &next, nullptr);
    motor.GetData(n + 2, &later, nullptr);
    const double ahead = (next + later) / 2;
    bool forward = false;
    QBENCHMARK {
        forward = !forward;
        if (forward)
            motor.ReplaceThrustData(n, ahead, 120.0);
        else
            motor.ReplaceThrustData(n + 1, t, 120.0);
    }
    QCOMPARE(motor.GetData().size(), kPoints);
}

QTEST_GUILESS_MAIN(BenchCurve)
#include "bench_curve.moc"
