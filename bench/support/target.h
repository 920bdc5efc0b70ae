#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Rungs::Bench {

/// Registers a measurement, which reports one or more targets:
/// `const Bench::Measurement kPools(MeasurePools);`.
struct Measurement {
    explicit Measurement(void (*measure)());
};

/// Prints "NAME MEASURED LIMIT ok", or "over" when the limit is exceeded. Names have no spaces.
void Report(std::string_view name, double measured, double limit);

/// Seconds that one call takes: the best of several batches, each long enough to time well.
double SecondsPerCall(const std::function<void()>& call);
/// Seconds that a single call takes, for work that cannot be repeated as it stands.
double SecondsOnce(const std::function<void()>& call);

/// Times a subject against its yardstick in pairs of runs, one straight after the other, so that a
/// machine whose load comes and goes slows both sides of a pair alike. Each pair turns the order of the
/// one before, so that neither side always runs second, on warm caches.
class Race {
public:
    /// Each function runs its side once and returns the seconds that it took.
    void Add(const std::function<double()>& subject, const std::function<double()>& yardstick);
    /// The median of the pairs' ratios, subject over yardstick. Needs at least one pair.
    double Ratio() const;

private:
    std::vector<double> ratios;
};

/// Keeps the compiler from dropping the work that made `result`.
template <class T>
void Keep(const T& result) {
    asm volatile("" : : "r"(&result) : "memory");
}

/// Heap allocations that this thread makes during `call`.
std::size_t Allocations(const std::function<void()>& call);

/// Runs every registered measurement.
void RunAll();

}  // namespace Rungs::Bench
