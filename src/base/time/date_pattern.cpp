/*
 * Writes and reads dates by pattern, and handles the fixed round-trip form. Both directions cut
 * the pattern into runs of one repeated letter, whose length sets the number of digits. Formatting
 * appends each run to a text; parsing feeds each to a `TimeReader`, which remembers mismatches, so
 * the collected fields count for nothing until `ReadAll` has succeeded and `Combine` has checked
 * them as a date.
 */
#include "base/time/date_pattern.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/core/error.h"
#include "base/time/date_time.h"
#include "base/time/time_reader.h"

namespace Rungs {
namespace {

/// Removes the run of equal characters at the front of the pattern, and returns it.
std::string_view TakeRun(std::string_view& pattern) {
    // "yyyy-MM" gives "yyyy" and leaves "-MM". If the whole pattern is one run, the search returns
    // npos and `substr` takes everything. The pattern must not be empty, because of `front`.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::optional<DateTime> Combine(const DateFields& fields) {
    const auto& [year, month, day, timeOfDay] = fields;
    // The month is tested before `DaysInMonth`, which throws for a bad month where this should
    // give an empty result. The day test rejects 30 February, which the reader's limit of 31 lets
    // through.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return DateTime(year, month, day) + timeOfDay;
}

}  // namespace

std::string FormatDateFields(const DateFields& fields, std::string_view pattern,
                             std::string_view dateSeparator) {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        // The run's length is a minimum width: month 3 is "3" for M and "03" for MM, while month
        // 12 is "12" for both.
        const auto append = [&](int number) { text += fmt::format("{:0{}}", number, run.size()); };
        switch (run.front()) {
            case 'y':
                append(run.size() <= 2 ? fields.year % 100 : fields.year);
                break;
            case 'M':
                append(fields.month);
                break;
            case 'd':
                append(fields.day);
                break;
            case 'H':
                append(fields.timeOfDay.Hours());
                break;
            case 'm':
                append(fields.timeOfDay.Minutes());
                break;
            case 's':
                append(fields.timeOfDay.Seconds());
                break;
            case 'f':
                // Writes all seven digits and keeps the first ones, so the fraction is cut, not
                // rounded: 1,290,000 ticks are "1290000", and ff gives "12".
                text.append(fmt::format("{:07}", fields.timeOfDay.Ticks() % TimeSpan::kTicksPerSecond), 0,
                            run.size());
                break;
            default:
                text += ReplaceAll(run, "/", dateSeparator);
        }
    }
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FormatDateFields({Year(), Month(), Day(), TimeOfDay()}, pattern, "/");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                DateTime today) {
    // Month and day start at 1, so a pattern with a year alone gives 1 January, and one without a
    // year takes that of `today`.
    DateFields fields{today.Year()};
    if (pattern.find_first_of("yMd") == std::string_view::npos)
        fields = {today.Year(), today.Month(), today.Day()};

    TimeReader reader(text);
    TimeSpan& time = fields.timeOfDay;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        // The run's length is the fewest digits allowed: H accepts "7" and "17", HH needs two.
        const auto twoDigits = [&](int highest) { return reader.Number(run.size(), 2, highest); };
        switch (run.front()) {
            case 'y':
                fields.year = reader.Number(run.size(), 4);
                break;
            case 'M':
                fields.month = twoDigits(12);
                break;
            case 'd':
                fields.day = twoDigits(31);
                break;
            case 'H':
                // Each part is added to a time that starts at zero, so hours, minutes and seconds
                // may stand in any order.
                time = time + TimeSpan(twoDigits(23), 0, 0);
                break;
            case 'm':
                time = time + TimeSpan(0, twoDigits(59), 0);
                break;
            case 's':
                time = time + TimeSpan(0, 0, twoDigits(59));
                break;
            case 'f':
                // Exactly as many digits as the run has; a run of more than seven cannot match, as
                // the fewest then exceeds the most.
                time = time + reader.Fraction(run.size(), std::min(run.size(), TimeReader::kFractionDigits));
                break;
            default:
                for (const char character : run) reader.Expect(character);
        }
    }
    return reader.ReadAll() ? Combine(fields) : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTime today) {
    if (const auto date = TryParseExact(text, pattern, today)) return *date;
    throw FormatError("String was not recognized as a valid DateTime.");
}

std::string DateTime::ToRoundTripString(TimeSpan localOffset) const {
    const std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? text + "Z" : text;
    // The sign comes from the whole offset, since minus 30 minutes has an hour part of 0 and would
    // lose it; the parts are then written without theirs.
    return fmt::format("{}{}{:02}:{:02}", text, localOffset < TimeSpan() ? '-' : '+',
                       std::abs(localOffset.Hours()), std::abs(localOffset.Minutes()));
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text, TimeSpan localOffset) {
    constexpr std::string_view kDatePattern = "yyyy-MM-dd";
    text = Trim(text);
    // `substr` shortens itself for a text under ten characters, and the parse then fails. Past the
    // next line the text is therefore longer than the date.
    const std::optional<DateTime> date = TryParseExact(text.substr(0, kDatePattern.size()), kDatePattern);
    if (!date || text.size() == kDatePattern.size()) return date;

    TimeReader reader(text.substr(kDatePattern.size()));
    reader.Expect('T');
    // Summed as plain ticks, because a `DateTime` would throw as soon as a sum left the range; the
    // check comes at the end.
    std::int64_t total = date->ticks + reader.TimeOfDay().Ticks();
    DateTimeKind parsedKind = DateTimeKind::Unspecified;
    if (reader.Skip('Z')) {
        parsedKind = DateTimeKind::Utc;
    } else if (const int sign = reader.Skip('+') ? 1 : reader.Skip('-') ? -1 : 0) {
        parsedKind = DateTimeKind::Local;
        // Taking off the written offset gives UTC, and adding the local one gives local time:
        // 12:00+02:00 with a local offset of one hour becomes 11:00.
        total += localOffset.Ticks() - sign * reader.TimeOfDay().Ticks();
    }
    if (!reader.ReadAll() || total < 0 || total > MaxValue().ticks) return std::nullopt;
    return DateTime(total, parsedKind);
}

}  // namespace Rungs
