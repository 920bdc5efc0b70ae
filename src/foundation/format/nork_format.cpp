/*
 * Converts dates, durations and numbers to and from text without regard to the user's culture.
 * Dates are written and read through the one table in `PatternOf`, so both directions agree on the
 * form. The `Try` functions wrap the throwing parsers in `TryParse`.
 */
#include "foundation/format/nork_format.h"

#include "base/core/error.h"
#include "base/core/log.h"
#include "base/text/number_parse.h"
#include "engine/core/environment.h"

namespace Rungs::NorkFormat {
namespace {

std::string_view PatternOf(DateTimeFormat format) {
    switch (format) {
        case DateTimeFormat::OnlyDate:
            return "dd-MM-yyyy";
        case DateTimeFormat::OnlyTime:
            return "HH:mm:ss";
        case DateTimeFormat::DateAndTime:
            return "dd-MM-yyyy HH:mm:ss";
    }
    throw ArgumentError("Chưa code định dạng này");
}

// Takes the parser as a function pointer, so one body serves both number types. Only an `Error` is
// turned into false; other exceptions pass through. `result` is overwritten either way, so a
// caller's default does not survive a failure.
template <class Number>
bool TryParse(Number (*parse)(std::string_view), std::string_view text, Number& result) {
    try {
        result = parse(text);
        return true;
    } catch (const Error& error) {
        Log::Error(error.what());
        result = 0;
        return false;
    }
}

}  // namespace

std::string FormatTime(std::string_view format, std::int64_t seconds) {
    // Minutes run past 59 here: 3725 seconds gives "62:05", while the longer form below gives
    // "01:02:05".
    if (format == "mm:ss") return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    if (format == "hh:mm:ss") {
        return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    throw ArgumentError("Format không hợp lệ hoặc chưa code");
}

std::string DateTimeToString(DateTime date, DateTimeFormat format) {
    return date.ToString(PatternOf(format));
}

DateTime StringToDateTime(std::string_view text, DateTimeFormat format) {
    return DateTime::ParseExact(text, PatternOf(format),
                                format == DateTimeFormat::OnlyTime ? Now() : DateTime());
}

float StringToFloat(std::string_view text) {
    // Grouping marks are stripped before parsing, whereas `StringToDecimal` hands its text on
    // unchanged.
    return ParseNumber<float>(WithoutGrouping(text));
}

Decimal StringToDecimal(std::string_view text) {
    return Decimal::Parse(text);
}

bool TryStringToFloat(std::string_view text, float& result) {
    return TryParse(StringToFloat, text, result);
}

bool TryStringToDecimal(std::string_view text, Decimal& result) {
    return TryParse(StringToDecimal, text, result);
}

std::string FloatToString(float value) {
    return FormatValue(value);
}

std::string DecimalToString(const Decimal& value) {
    return value.ToString();
}

std::string FormatMoney(float value) {
    // The 0 keeps a digit before the point, and each # shows a decimal only if needed: 0.5 gives
    // "0.5" and 2 gives "2".
    return Format("{0:0.#######}", value);
}

}  // namespace Rungs::NorkFormat
