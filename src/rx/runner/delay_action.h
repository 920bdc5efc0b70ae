#pragma once

#include "base/core/callback.h"
#include "engine/core/time.h"

namespace Rungs::Brask::RxSystem {

/// An action that waits in the runner. Its delay counts from `Initialize`, since only the main thread may
/// read the frame's clocks.
struct DelayAction {
    DelayAction(Callback<> action, float delayTime, bool ignoreTimeScale)
        : delayTime(delayTime), ignoreTimeScale(ignoreTimeScale), action(std::move(action)) {}

    void Initialize() {
        initialized = true;
        timeExecute = Time::Reading(ignoreTimeScale) + delayTime;
    }
    bool IsTimeToExecute() const { return initialized && Time::Reading(ignoreTimeScale) >= timeExecute; }

    float delayTime;
    bool ignoreTimeScale;
    bool initialized = false;
    double timeExecute = 0;
    Callback<> action;
};

}  // namespace Rungs::Brask::RxSystem
