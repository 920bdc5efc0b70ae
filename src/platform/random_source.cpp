/*
 * Steps an atomic counter and mixes each value into 64 random bits, from which the two ranges take
 * an int or a float.
 */
#include "platform/random_source.h"

#include <cmath>
#include <cstdlib>

namespace Rungs {

// SplitMix64: its whole state is one counter, so threads need no lock.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int maxExclusive) {
    // Taken in 64 bits, as the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    if (span == 0) return min;
    // From 5 to 2 the span is -3, so the step is 0 to 2 and gives 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::llabs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomSource::Range(float min, float maxInclusive) {
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, and dividing by the largest of them lets the quotient reach
    // 1.
    return std::lerp(min, maxInclusive, static_cast<float>(Next() >> 40) / kLargest24Bits);
}

}  // namespace Rungs
