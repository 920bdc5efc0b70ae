/*
 * Represents a duration as one signed 64-bit count of ticks, from which every part and total is
 * computed on demand. Addition, subtraction and negation are checked for overflow, while the
 * constructors take their values unchecked. The part getters split the span into days, hours and
 * so on; the totals express all of it in a single unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Rungs {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // The parts need not be in range: 0 hours and 90 minutes make an hour and a half. The `LL`
    // factors keep large hour counts from overflowing `int`.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks((hours * 3600LL + minutes * 60LL + seconds) * kTicksPerSecond) {}

    /// These round to the nearest millisecond, and throw `OverflowError` for what does not fit.
    static TimeSpan FromMilliseconds(double milliseconds);
    // All four go through milliseconds, so finer input is lost: 0.0004 seconds is 0.4 ms and
    // becomes 0.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400e3); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The parts of the span; each has the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // Division and remainder both round toward zero, so minus 90 minutes has -1 hours and -30
    // minutes.
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // The cast comes before the division to keep the fraction: 36 hours are 1.5 days.
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", the same in every culture.
    std::string ToString() const;
    // Empty for text that does not match and also for a span too long for the ticks.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static TimeSpan Parse(std::string_view text);

    /// Throw `OverflowError`.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the checked subtraction, so negating the lowest value throws instead of
    // overflowing.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    // Being defaulted, it also supplies `==`.
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace Rungs
