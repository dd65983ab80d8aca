#include "ThrustCurveSort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

bool hasNaNTime(const std::vector<ThrustCurveSample>& samples)
{
    return std::any_of(samples.begin(), samples.end(),
                       [](const ThrustCurveSample& s) { return std::isnan(s.t); });
}

bool strictlyIncreasing(const std::vector<ThrustCurveSample>& samples)
{
    for (size_t i = 1; i < samples.size(); ++i) {
        if (!(samples[i - 1].t < samples[i].t))
            return false;
    }
    return true;
}

// Insertion sort that gives up after maxMoves shifts; true when it finished.
bool boundedInsertionSort(std::vector<ThrustCurveSample>& samples, size_t maxMoves)
{
    size_t moves = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const ThrustCurveSample item = samples[i];
        size_t j = i;
        while (j > 0 && item.t < samples[j - 1].t) {
            samples[j] = samples[j - 1];
            --j;
            if (++moves > maxMoves)
                return false;
        }
        samples[j] = item;
    }
    return true;
}

// Minimum of the times over a range, to find the next sample the exchange sort would swap in
// without scanning. A NaN time never compares smaller, so it counts as +infinity here.
class MinTimeTree
{
public:
    explicit MinTimeTree(const std::vector<ThrustCurveSample>& samples)
    {
        while (m_leaves < samples.size())
            m_leaves *= 2;
        m_min.assign(2 * m_leaves, kNone);
        for (size_t i = 0; i < samples.size(); ++i)
            m_min[m_leaves + i] = key(samples[i].t);
        for (size_t node = m_leaves - 1; node > 0; --node)
            m_min[node] = std::min(m_min[2 * node], m_min[2 * node + 1]);
    }

    void update(size_t index, double t)
    {
        size_t node = m_leaves + index;
        m_min[node] = key(t);
        for (node /= 2; node > 0; node /= 2)
            m_min[node] = std::min(m_min[2 * node], m_min[2 * node + 1]);
    }

    // First index at or after from whose time is strictly smaller than limit; -1 when none.
    long firstSmaller(size_t from, double limit) const
    {
        if (from >= m_leaves)
            return -1;
        return search(1, 0, m_leaves, from, limit);
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();

    static double key(double t) { return std::isnan(t) ? kNone : t; }

    long search(size_t node, size_t begin, size_t end, size_t from, double limit) const
    {
        if (end <= from || !(m_min[node] < limit))
            return -1;
        if (end - begin == 1)
            return static_cast<long>(begin);
        const size_t middle = (begin + end) / 2;
        const long left = search(2 * node, begin, middle, from, limit);
        if (left >= 0)
            return left;
        return search(2 * node + 1, middle, end, from, limit);
    }

    size_t m_leaves = 1;
    std::vector<double> m_min;
};

void exchangeSortFrom(std::vector<ThrustCurveSample>& samples, size_t first)
{
    const size_t n = samples.size();
    for (size_t i = first; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (samples[j].t < samples[i].t)
                std::swap(samples[i], samples[j]);
        }
    }
}

// Runs the exchange sort step by step, jumping straight to each sample it would swap. Falls back to
// the plain loop once the swaps pass a budget (a badly disordered curve swaps quadratically often).
void simulatedExchangeSort(std::vector<ThrustCurveSample>& samples)
{
    const size_t n = samples.size();
    const size_t maxSwaps = 16 * n + 64;
    size_t swaps = 0;
    MinTimeTree tree(samples);
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t j = i;
        for (;;) {
            const long next = tree.firstSmaller(j + 1, samples[i].t);
            if (next < 0)
                break;
            j = static_cast<size_t>(next);
            std::swap(samples[i], samples[j]);
            tree.update(j, samples[j].t);
            ++swaps;
        }
        // Position i is final; later searches start beyond it.
        tree.update(i, std::numeric_limits<double>::infinity());
        if (swaps > maxSwaps) {
            exchangeSortFrom(samples, i + 1);
            return;
        }
    }
}

// Sorts a curve without NaN times like the exchange sort.
void sortWindow(std::vector<ThrustCurveSample>& samples)
{
    // With distinct times every correct sort gives the exchange sort's result.
    std::vector<ThrustCurveSample> sorted = samples;
    if (!boundedInsertionSort(sorted, 4 * sorted.size())) {
        sorted = samples;
        std::sort(sorted.begin(), sorted.end(),
                  [](const ThrustCurveSample& a, const ThrustCurveSample& b) { return a.t < b.t; });
    }
    if (strictlyIncreasing(sorted)) {
        samples.swap(sorted);
        return;
    }
    // Equal times: their order is the exchange sort's own, so follow its steps.
    simulatedExchangeSort(samples);
}

} // namespace

namespace ThrustCurveSort {

bool IsInExchangeOrder(const std::vector<ThrustCurveSample>& samples)
{
    // The exchange sort swaps only when a later time is strictly smaller than an earlier one;
    // NaN times compare false both ways and never cause a swap.
    bool haveMax = false;
    double maxTime = 0.0;
    for (const ThrustCurveSample& s : samples) {
        if (std::isnan(s.t))
            continue;
        if (haveMax && s.t < maxTime)
            return false;
        if (!haveMax || s.t > maxTime) {
            maxTime = s.t;
            haveMax = true;
        }
    }
    return true;
}

void ExchangeSort(std::vector<ThrustCurveSample>& samples)
{
    exchangeSortFrom(samples, 0);
}

void Sort(std::vector<ThrustCurveSample>& samples)
{
    if (samples.size() < 2 || IsInExchangeOrder(samples))
        return;
    if (hasNaNTime(samples)) {
        simulatedExchangeSort(samples);
        return;
    }

    // Only the disordered middle moves: a leading run that is in order and no greater than anything
    // after it, and a trailing run that is in order and no smaller than anything before it, are
    // never swapped by the exchange sort, so it may run on the window between them alone.
    const size_t n = samples.size();
    std::vector<double> suffixMin(n);
    suffixMin[n - 1] = samples[n - 1].t;
    for (size_t i = n - 1; i > 0; --i)
        suffixMin[i - 1] = std::min(samples[i - 1].t, suffixMin[i]);
    size_t first = 0;
    while (first + 1 < n && !(samples[first].t > suffixMin[first + 1]))
        ++first;
    size_t last = 0;
    double prefixMax = samples[0].t;
    for (size_t i = 1; i < n; ++i) {
        if (samples[i].t < prefixMax)
            last = i;
        prefixMax = std::max(prefixMax, samples[i].t);
    }

    std::vector<ThrustCurveSample> window(samples.begin() + static_cast<long>(first),
                                          samples.begin() + static_cast<long>(last) + 1);
    sortWindow(window);
    std::copy(window.begin(), window.end(), samples.begin() + static_cast<long>(first));
}

std::vector<std::size_t> SortedPositions(const std::vector<ThrustCurveSample>& samples)
{
    // The sort compares times alone and carries the other values along: let the thrust carry each
    // sample's own index (exact in a double for any curve that fits in memory).
    std::vector<ThrustCurveSample> tagged = samples;
    for (std::size_t i = 0; i < tagged.size(); ++i)
        tagged[i].f = static_cast<double>(i);
    Sort(tagged);
    std::vector<std::size_t> positions(tagged.size());
    for (std::size_t place = 0; place < tagged.size(); ++place)
        positions[static_cast<std::size_t>(tagged[place].f)] = place;
    return positions;
}

} // namespace ThrustCurveSort
