#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/time_span.h"

namespace Rungs {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading in the Gregorian years 1 to 9999, in ticks of 100 ns. The kind is only a label:
/// comparison and arithmetic ignore it. Whatever would leave the range throws `ArgumentError`.
/// The present time comes from the platform's clock, not from here.
class DateTime {
public:
    /// The minimum, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    /// 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek GetDayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }

    DateTime AddTicks(std::int64_t count) const;
    /// These round to the nearest millisecond.
    DateTime AddMilliseconds(double count) const;
    DateTime AddSeconds(double count) const { return AddMilliseconds(count * 1e3); }
    DateTime AddMinutes(double count) const { return AddMilliseconds(count * 60e3); }
    DateTime AddHours(double count) const { return AddMilliseconds(count * 3600e3); }
    DateTime AddDays(double count) const { return AddMilliseconds(count * 86400e3); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int count) const;

    /// In the invariant culture; `Culture::FormatDate` is for the others. A pattern is made of yyyy, MM, dd,
    /// HH, mm, ss (or single letters, for no leading zero), runs of f for the second's fraction, and
    /// characters that stand for themselves.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    /// The whole text must match. A pattern without a date gives a time on the day of `today`.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 DateTime today = DateTime(0));
    /// Throws `FormatError`.
    static DateTime ParseExact(std::string_view text, std::string_view pattern, DateTime today = DateTime(0));

    /// "yyyy-MM-ddTHH:mm:ss.fffffff", followed by "Z" for UTC and by `localOffset` for a local time.
    std::string ToRoundTripString(TimeSpan localOffset) const;
    /// Keeps the kind; a time with an offset becomes the local time of the same instant. The fraction,
    /// or the whole time of day, may be left out.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text, TimeSpan localOffset);

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Rungs
