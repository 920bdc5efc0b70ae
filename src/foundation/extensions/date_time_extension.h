#pragma once

#include "base/time/date_time.h"

namespace Rungs::DateTimeExtension {

/// By the local calendar.
bool IsToday(DateTime date);
/// Of a text in the form "dd-MM-yyyy". Throws `FormatError`.
bool IsToday(std::string_view date);

/// By the current culture's rule for weeks.
int GetWeekOfYear(DateTime dateTime);
/// Midnight of the last `startOfWeek` on or before the date.
DateTime GetStartOfWeek(DateTime dateTime, DayOfWeek startOfWeek);

}  // namespace Rungs::DateTimeExtension
