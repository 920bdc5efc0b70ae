#pragma once

namespace Rungs {

/// How a tween spreads its way over its time. `In` starts slowly, `Out` ends slowly, `InOut` does both;
/// the `Back`, `Elastic` and `Bounce` kinds overshoot or rebound.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way gone after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace Rungs
