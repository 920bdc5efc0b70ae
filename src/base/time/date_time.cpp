/*
 * Maps a count of ticks since 0001-01-01 to calendar fields and back, using the calendar of
 * `std::chrono`. The constructors check the range, and arithmetic goes through `AddTicks`, so the
 * stored count stays between 0 and the last tick of year 9999. Year, month and day are worked out
 * from the ticks at each call.
 */
#include "base/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/core/error.h"

namespace Rungs {
namespace {

namespace Chrono = std::chrono;

constexpr Chrono::sys_days kFirstDay = Chrono::year(1) / 1 / 1;
constexpr Chrono::sys_days kEndDay = Chrono::year(10000) / 1 / 1;
// The end day is the first one outside the range, so the last valid tick is one before it.
constexpr std::int64_t kMaxTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

void RequireRange(bool inRange) {
    if (!inRange) throw ArgumentError("The date or time is out of range.");
}

Chrono::year_month_day CivilDate(std::int64_t ticks) {
    return kFirstDay + Chrono::days(ticks / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    RequireRange(ticks >= 0 && ticks <= kMaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind(kind) {
    // `DaysInMonth` also rejects a bad year or month, so this must run before the date is built
    // from them.
    RequireRange(day >= 1 && day <= DaysInMonth(year, month));
    RequireRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const Chrono::sys_days date = Chrono::year(year) / month / day;
    ticks = (date - kFirstDay).count() * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

bool DateTime::IsLeapYear(int year) {
    return DaysInMonth(year, 2) == 29;
}

int DateTime::DaysInMonth(int year, int month) {
    RequireRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    return static_cast<int>(unsigned{(Chrono::year(year) / month / Chrono::last).day()});
}

int DateTime::Year() const {
    return int{CivilDate(ticks).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CivilDate(ticks).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CivilDate(ticks).day()});
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, the order of the enumerators.
    return static_cast<DayOfWeek>(Chrono::weekday(CivilDate(ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddTicks(std::int64_t count) const {
    // Compares with the room left on either side, so the sum below cannot overflow.
    RequireRange(count >= -ticks && count <= kMaxTicks - ticks);
    return DateTime(ticks + count, kind);
}

DateTime DateTime::AddMilliseconds(double count) const {
    // NaN fails this too. The limit also keeps `FromMilliseconds` from throwing its own
    // `OverflowError`.
    RequireRange(std::abs(count) <= TimeSpan(kMaxTicks).TotalMilliseconds());
    return *this + TimeSpan::FromMilliseconds(count);
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0 with January as 0. For 2024-01-31 plus one month, 24289 / 12 is
    // 2024 with remainder 1, so February, and the day drops to 29.
    const std::int64_t months = Year() * 12LL + Month() - 1 + count;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

}  // namespace Rungs
