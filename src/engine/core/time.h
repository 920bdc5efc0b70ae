#pragma once

#include <cstdint>

namespace Rungs {

/// The frame's clocks, in seconds since the engine was made. They stand still within a frame.
/// Main thread only.
namespace Time {

inline constexpr double kFixedStep = 0.02;

/// Scaled time, to which one frame adds at most a third of a second.
double Game();
float GameDelta();
double Real();
float RealDelta();
/// The one clock that also moves within a frame.
double RealNow();

inline double Reading(bool real) {
    return real ? Real() : Game();
}
inline float Delta(bool real) {
    return real ? RealDelta() : GameDelta();
}

float Scale();
/// Applies from the next frame. A negative scale counts as 0.
void SetScale(float scale);

/// 0 before the first frame, 1 during it.
std::int64_t FrameNumber();

}  // namespace Time

/// The state behind `Time`.
struct FrameClock {
    /// Begins a frame at this reading of the platform's clock.
    void Advance(double reading);
    /// Takes one fixed step from the game time that is not yet stepped, if there is that much.
    bool TakeFixedStep();

    double origin = 0;
    double game = 0, gameDelta = 0, real = 0, realDelta = 0, unstepped = 0;
    float scale = 1;
    std::int64_t frameNumber = 0;
};

}  // namespace Rungs
