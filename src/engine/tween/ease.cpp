#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Rungs {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
    constexpr float kFallsInAll = 2.75f;
    float sinceTop = (1 - t) * kFallsInAll;
    float half = 1;
    for (int rebound = 0; rebound < 3 && sinceTop > half; ++rebound) {
        sinceTop -= half * 1.5f;
        half /= 2;
    }
    return half * half - sinceTop * sinceTop;
}

/// The `In` form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Rungs
