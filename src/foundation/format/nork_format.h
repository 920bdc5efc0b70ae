#pragma once

#include "base/text/format.h"

/// Dates, durations and numbers in fixed forms that are the same in every culture.
namespace Rungs::NorkFormat {

/// "dd-MM-yyyy", "HH:mm:ss", and both with a space between. Any other value throws `ArgumentError`.
enum class DateTimeFormat { OnlyDate, OnlyTime, DateAndTime };

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatInvariant(format, arguments...);
}

/// `format` is "mm:ss" or "hh:mm:ss", whose first field is not capped; any other throws `ArgumentError`.
std::string FormatTime(std::string_view format, std::int64_t seconds);

std::string DateTimeToString(DateTime date, DateTimeFormat format);
/// A time alone is one of today. Throws `FormatError`.
DateTime StringToDateTime(std::string_view text, DateTimeFormat format);

/// These throw `FormatError`, and the second also `OverflowError`.
float StringToFloat(std::string_view text);
Decimal StringToDecimal(std::string_view text);
/// These log the failure as an error and give 0.
bool TryStringToFloat(std::string_view text, float& result);
bool TryStringToDecimal(std::string_view text, Decimal& result);

std::string FloatToString(float value);
std::string DecimalToString(const Decimal& value);
/// Ungrouped, with at most seven decimals and no trailing zeros.
std::string FormatMoney(float value);

}  // namespace Rungs::NorkFormat
