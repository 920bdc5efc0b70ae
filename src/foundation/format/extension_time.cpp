/*
 * Does arithmetic on time stamps by converting them to `DateTime` or `TimeSpan`, and renders
 * durations and dates as text. `JavaTimeStampToDateTime` is the common entry for millisecond
 * stamps: the differences, the next-day waits and the weekday all start from it, and `AddMinutes`
 * returns through `ToJavaTimeStamp`.
 */
#include "foundation/format/extension.h"

#include "base/text/format.h"
#include "engine/core/environment.h"

namespace Rungs::Extension {
namespace {

TimeSpan Between(double newTimestamp, double oldTimestamp) {
    return JavaTimeStampToDateTime(newTimestamp) - JavaTimeStampToDateTime(oldTimestamp);
}

}  // namespace

DateTime JavaTimeStampToDateTime(double javaTimeStamp) {
    return DateTime::UnixEpoch().AddMilliseconds(javaTimeStamp);
}

double ToJavaTimeStamp(DateTime date) {
    return (date - DateTime::UnixEpoch()).TotalMilliseconds();
}

// Takes whole seconds, unlike the millisecond stamps elsewhere: 60 here is the same moment as
// 60,000 there.
DateTime TimeStampToDateTime(std::int64_t seconds) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

double DeltaSecond(double newTimestamp, double oldTimestamp) {
    return Between(newTimestamp, oldTimestamp).TotalSeconds();
}

double DeltaMinute(double newTimestamp, double oldTimestamp) {
    return Between(newTimestamp, oldTimestamp).TotalMinutes();
}

double DeltaHour(double newTimestamp, double oldTimestamp) {
    return Between(newTimestamp, oldTimestamp).TotalHours();
}

double DeltaDay(double newTimestamp, double oldTimestamp) {
    // Both times of day are cut off before subtracting, so 23:59 to 00:01 counts as 1 day although
    // two minutes passed.
    return (JavaTimeStampToDateTime(newTimestamp).Date() - JavaTimeStampToDateTime(oldTimestamp).Date())
        .TotalDays();
}

double DeltaSecondToNextDay(double javaTimeStamp) {
    return DeltaSecondToNextDayinTime(javaTimeStamp, 0, 0);
}

double DeltaSecondToNextDayinTime(double javaTimeStamp, int hours, int minutes) {
    const DateTime date = JavaTimeStampToDateTime(javaTimeStamp);
    // Adding a day first lets the month and year carry over, as from 31 January to 1 February. The
    // target is never today: at 01:00, asking for 06:00 gives 29 hours, or 104,400 seconds, and
    // midnight itself is a full 86,400 seconds from the next.
    const DateTime next = date.AddDays(1);
    return (DateTime(next.Year(), next.Month(), next.Day(), hours, minutes) - date).TotalSeconds();
}

double AddMinutes(double javaTimeStamp, double minutes) {
    return ToJavaTimeStamp(JavaTimeStampToDateTime(javaTimeStamp).AddMinutes(minutes));
}

int ToDayOfWeek(double javaTimeStamp) {
    // The epoch, a Thursday, gives 5.
    return static_cast<int>(JavaTimeStampToDateTime(javaTimeStamp).GetDayOfWeek()) + 1;
}

std::string ToShortTimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Format(CurrentCulture(), TIME_FORMAT_MM_SS, span.Minutes(), span.Seconds());
}

std::string ToFullTimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // `Hours` is the part left after whole days, so 90,000 seconds, or 25 hours, shows as
    // "1:00:00".
    return Format(CurrentCulture(), TIME_FORMAT_HH_MM_SS, span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToFullDateTimeString(double javaTimeStamp) {
    const DateTime date = JavaTimeStampToDateTime(javaTimeStamp);
    return CurrentCulture().LongDate(date) + ' ' + CurrentCulture().LongTime(date);
}

}  // namespace Rungs::Extension
