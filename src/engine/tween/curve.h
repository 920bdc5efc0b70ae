#pragma once

#include <vector>

namespace Rungs {

struct CurveKey {
    float time = 0, value = 0;
    /// In value per unit of time, on either side of the key.
    float inSlope = 0, outSlope = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A function of time that passes through its keys, in cubic Hermite segments. It is level before the
/// first key and after the last, and 0 everywhere when it has none.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order. Two at the same time make a jump.
    explicit Curve(std::vector<CurveKey> keys);

    const std::vector<CurveKey>& Keys() const { return keys; }
    /// The time of the last key.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> keys;
};

}  // namespace Rungs
