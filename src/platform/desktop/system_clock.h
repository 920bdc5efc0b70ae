/*
 * Implements the clock on the standard library, counting seconds from the moment the object is
 * made.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace Rungs {

class SystemClock : public Clock {
public:
    double Seconds() const override;
    DateTime Now() const override;
    DateTime UtcNow() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace Rungs
