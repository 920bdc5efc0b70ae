/*
 * Keeps the keys sorted by time and evaluates the segment around a given time.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace Rungs {

Curve::Curve(std::vector<CurveKey> keys) : keys(std::move(keys)) {
    // The sort must be stable: of two keys at one time, the first given ends the segment before
    // the jump and the last starts the one after.
    std::ranges::stable_sort(this->keys, {}, &CurveKey::time);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The next key is strictly later than `time` and the one before it is not, so `span` is above
    // 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey& from = next[-1];
    const CurveKey& to = *next;
    const float span = to.time - from.time;
    const float u = (time - from.time) / span;
    const float rest = 1 - u;
    return from.value + (to.value - from.value) * u * u * (3 - 2 * u) +
           span * u * rest * (from.outSlope * rest - to.inSlope * u);
}

}  // namespace Rungs
