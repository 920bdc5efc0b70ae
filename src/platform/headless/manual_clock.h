#pragma once

#include <atomic>

#include "platform/clock.h"

namespace Rungs {

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime now) { SetNow(now); }

    /// Moves the calendar too.
    void Advance(double by) { seconds += by; }
    /// Changes the calendar, as a user might; `Seconds()` is not affected.
    void SetNow(DateTime now) { startTicks = now.Ticks() - ElapsedTicks(); }
    /// How far local time is ahead of UTC; zero at first.
    void SetUtcOffset(TimeSpan offset) { offsetTicks = offset.Ticks(); }

    double Seconds() const override { return seconds; }
    DateTime Now() const override { return DateTime(startTicks + ElapsedTicks(), DateTimeKind::Local); }
    DateTime UtcNow() const override { return DateTime(Now().Ticks() - offsetTicks, DateTimeKind::Utc); }

private:
    /// In whole milliseconds, so that sixty sixtieths make a second.
    std::int64_t ElapsedTicks() const { return TimeSpan::FromSeconds(seconds).Ticks(); }

    std::atomic<double> seconds = 0;
    std::atomic<std::int64_t> startTicks = 0, offsetTicks = 0;
};

}  // namespace Rungs
