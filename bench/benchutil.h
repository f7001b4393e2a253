#ifndef BENCHUTIL_H
#define BENCHUTIL_H

// Timing scaffolding of the benchmarks: the median of many rounds, so that a
// stray slow round (a page fault, another process) does not move the figure.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench
{

// Median duration of step(i) over the rounds, in milliseconds, after one
// untimed warm-up call step(-1). afterRound, if given, runs untimed after
// each timed round.
inline double medianMs(int rounds, const std::function<void(int)> &step,
                       const std::function<void()> &afterRound = nullptr)
{
    std::vector<qint64> ns;
    ns.reserve(rounds);
    step(-1);
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        step(i);
        ns.push_back(t.nsecsElapsed());
        if (afterRound)
            afterRound();
    }
    std::nth_element(ns.begin(), ns.begin() + rounds / 2, ns.end());
    return double(ns[rounds / 2]) / 1.0e6;
}

} // namespace bench

#endif // BENCHUTIL_H
