#pragma once

#include <atomic>
#include <cstdint>

namespace Rungs {

/// Uniform random numbers for play, not for secrets. A seed gives the same sequence everywhere.
/// Usable from any thread.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }
    /// `min` when the two are equal. With the bounds reversed, `min` is still the one that can come up.
    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);

private:
    std::uint64_t Next();

    std::atomic<std::uint64_t> state;
};

}  // namespace Rungs
