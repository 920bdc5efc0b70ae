#pragma once

#include <optional>

#include "engine/core/time.h"
#include "engine/routine/waits.h"

namespace Rungs::Brask::RxSystem {

/// A wait in real time that starts afresh each time it is awaited.
class WaitForSecondsUnscaledTime final : public CustomWait {
public:
    explicit WaitForSecondsUnscaledTime(float time) : waitTime(time) {}

    bool KeepWaiting() override {
        if (!waitUntilTime) waitUntilTime = Time::Real() + waitTime;
        if (Time::Real() < *waitUntilTime) return true;
        Reset();
        return false;
    }
    void Reset() { waitUntilTime.reset(); }

    /// In seconds; read when a wait begins.
    float waitTime;

private:
    std::optional<double> waitUntilTime;
};

}  // namespace Rungs::Brask::RxSystem
