/*
 * Answers calendar questions about a date; the text form of IsToday parses its input and hands
 * over to the DateTime form, which ignores the time of day.
 */
#include "foundation/extensions/date_time_extension.h"

#include "base/text/culture.h"
#include "engine/core/environment.h"
#include "foundation/format/nork_format.h"

namespace Rungs::DateTimeExtension {

bool IsToday(DateTime date) {
    return date.Date() == Now().Date();
}

bool IsToday(std::string_view date) {
    return IsToday(NorkFormat::StringToDateTime(date, NorkFormat::DateTimeFormat::OnlyDate));
}

int GetWeekOfYear(DateTime dateTime) {
    return CurrentCulture().WeekOfYear(dateTime);
}

DateTime GetStartOfWeek(DateTime dateTime, DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: for day 0 in a week that starts on day 1,
    // (0 - 1 + 7) % 7 goes 6 days back.
    const int daysSince = (static_cast<int>(dateTime.GetDayOfWeek()) - static_cast<int>(startOfWeek) + 7) % 7;
    return dateTime.Date().AddDays(-daysSince);
}

}  // namespace Rungs::DateTimeExtension
