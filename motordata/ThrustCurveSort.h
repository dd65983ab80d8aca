#ifndef THRUSTCURVESORT_H
#define THRUSTCURVESORT_H

// Orders a motor's curve samples by time exactly as the motor's exchange sort does (for every
// position, each later sample with a strictly smaller time is swapped in), including the order
// that sort leaves among samples of equal time, but without its quadratic cost on curves that are
// in order or nearly so: the editor sorts after every point it changes.

#include <cstddef>
#include <vector>

struct ThrustCurveSample
{
    double t;
    double f;
    double m;
    double cg;
};

namespace ThrustCurveSort {

// True when the exchange sort would change nothing: no time is smaller than an earlier one.
bool IsInExchangeOrder(const std::vector<ThrustCurveSample>& samples);

// The exchange sort itself, quadratic: the reference the faster paths must agree with.
void ExchangeSort(std::vector<ThrustCurveSample>& samples);

// Same result as ExchangeSort: linear on an ordered curve, about linear with one moved sample.
void Sort(std::vector<ThrustCurveSample>& samples);

// Where Sort puts each sample: element i is the position samples[i] takes. Among equal times this
// is the exchange sort's own order, so a caller can tell which sample went where.
std::vector<std::size_t> SortedPositions(const std::vector<ThrustCurveSample>& samples);

} // namespace ThrustCurveSort

#endif // THRUSTCURVESORT_H
