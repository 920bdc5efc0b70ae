#pragma once

#include "base/time/date_time.h"

namespace Rungs {

/// The only source of time. Usable from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the platform was made; never goes back, whatever happens to the calendar.
    virtual double Seconds() const = 0;
    /// The local date and time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

}  // namespace Rungs
