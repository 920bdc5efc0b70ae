/*
 * Turns readings of the platform's clock into real and game time once per frame, and pays game
 * time out in fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/environment.h"

namespace Rungs {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr double kRoundingSlack = 1e-9;

FrameClock& Clocks() {
    return Engine::Current().GetFrameClock();
}

}  // namespace

void FrameClock::Advance(double reading) {
    ++frameNumber;
    // Needs the previous `real`, so it comes before the update.
    realDelta = reading - origin - real;
    real = reading - origin;
    // The limit applies after scaling: 0.25 s at scale 2 gives 1/3, not 0.5.
    gameDelta = std::min(realDelta * scale, kLongestFrame);
    game += gameDelta;
    unstepped += gameDelta;
}

bool FrameClock::TakeFixedStep() {
    // Sums of fractions may fall just short of a step. The slack still grants it, leaving a
    // remainder barely below 0.
    if (unstepped + kRoundingSlack < Time::kFixedStep) return false;
    unstepped -= Time::kFixedStep;
    return true;
}

double Time::Game() {
    return Clocks().game;
}

float Time::GameDelta() {
    return static_cast<float>(Clocks().gameDelta);
}

double Time::Real() {
    return Clocks().real;
}

float Time::RealDelta() {
    return static_cast<float>(Clocks().realDelta);
}

double Time::RealNow() {
    return CurrentPlatform().GetClock().Seconds() - Clocks().origin;
}

float Time::Scale() {
    return Clocks().scale;
}

void Time::SetScale(float scale) {
    Clocks().scale = std::max(scale, 0.0f);
}

std::int64_t Time::FrameNumber() {
    return Clocks().frameNumber;
}

}  // namespace Rungs
