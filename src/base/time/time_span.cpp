/*
 * Holds the parts of the time span that can fail or deal with text: rounding from milliseconds,
 * formatting, parsing and checked sums. Overflow throws in arithmetic, but makes `TryParse` return
 * nothing.
 */
#include "base/time/time_span.h"

#include <fmt/format.h>

#include <cmath>

#include "base/core/error.h"
#include "base/text/strings.h"
#include "base/time/time_reader.h"

namespace Rungs {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw OverflowError("The time span is too long.");
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t kMost = INT64_MAX / kTicksPerMillisecond;
    // Written as a negation so that NaN is refused as well. Within the limit, the multiplication
    // below cannot overflow.
    if (!(std::abs(milliseconds) <= kMost)) ThrowTooLong();
    return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // The sign is written once, so every part after it is made positive: minus 90 minutes gives
    // "-01:30:00".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = ticks % kTicksPerSecond)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    TimeReader reader(text);
    const int sign = reader.Skip('-') ? -1 : 1;
    std::int64_t days = 0;
    // A dot before the first colon ends the days, as in "1.02:00:00"; in "02:00:00.5" it starts
    // the fraction. Without a dot, npos is never the smaller.
    if (text.find('.') < text.find(':')) {
        days = reader.Number(1, 8);
        reader.Expect('.');
    }
    const TimeSpan rest = reader.TimeOfDay();

    std::int64_t total = 0;
    // The sign goes onto days and rest before they are added, so the lowest 64-bit value, whose
    // positive counterpart does not fit, can still be parsed.
    if (!reader.ReadAll() || __builtin_mul_overflow(sign * days, kTicksPerDay, &total) ||
        __builtin_add_overflow(total, sign * rest.ticks, &total)) {
        return std::nullopt;
    }
    return TimeSpan(total);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) return *span;
    throw FormatError("String was not recognized as a valid TimeSpan.");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) ThrowTooLong();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) ThrowTooLong();
    return TimeSpan(difference);
}

}  // namespace Rungs
