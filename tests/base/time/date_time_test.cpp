/*
 * Checks dates and time spans at the edges of their ranges and in their text forms. Both types
 * count ticks of 100 nanoseconds, which is why the tests add single ticks and compare seven
 * decimals. Arithmetic that leaves the range raises ArgumentError, while text is refused with
 * FormatError or an empty result, depending on the method.
 */
#include "base/time/date_time.h"

#include <gtest/gtest.h>

#include "base/core/error.h"

namespace Rungs {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::UnixEpoch().GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ(DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1));
    // February has no 31st, so the day is cut back to the month's last one and the hour stays.
    EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);

    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    // A default date is the earliest one, so any step back leaves the range.
    EXPECT_THROW(DateTime().AddDays(-1), ArgumentError);
    EXPECT_THROW(DateTime().AddMonths(-1), ArgumentError);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(INT64_MAX), ArgumentError);
    EXPECT_THROW(DateTime().AddSeconds(1e300), ArgumentError);
}

TEST(DateTime, ParsesOnlyWhatMatchesThePatternExactly) {
    constexpr const char* kPattern = "dd-MM-yyyy HH:mm:ss";
    EXPECT_EQ(DateTime::ParseExact("29-02-2024 23:05:09", kPattern), DateTime(2024, 2, 29, 23, 5, 9));
    // The pattern names no date, so the day comes from the third argument, whose own hour 22 is
    // dropped.
    EXPECT_EQ(DateTime::ParseExact("07:30:15", "HH:mm:ss", DateTime(2026, 3, 5, 22)),
              DateTime(2026, 3, 5, 7, 30, 15));
    for (const char* text :
         {"", "29-02-2023 00:00:00", "1-02-2024 00:00:00", "01-02-2024 24:00:00", "01-00-2024 00:00:00",
          "01-02-0000 00:00:00", " 01-02-2024 00:00:00", "01-02-2024 00:00:000", "01/02/2024 00:00:00"}) {
        EXPECT_THROW(DateTime::ParseExact(text, kPattern), FormatError) << text;
    }
}

TEST(DateTime, RoundTripTextKeepsTheKind) {
    // Both parts carry the sign because they are added up; -3 with +30 would be -02:30.
    const TimeSpan offset(-3, -30, 0);
    const std::pair<DateTimeKind, std::string> cases[] = {
        {DateTimeKind::Unspecified, ""}, {DateTimeKind::Utc, "Z"}, {DateTimeKind::Local, "-03:30"}};
    for (const auto& [kind, designator] : cases) {
        const DateTime date = DateTime(2026, 3, 5, 1, 2, 3, kind).AddTicks(40);
        const std::string text = "2026-03-05T01:02:03.0000040" + designator;
        EXPECT_EQ(date.ToRoundTripString(offset), text);
        EXPECT_EQ(DateTime::TryParseRoundTrip(text, offset), date) << text;
        // The kind is checked apart from the date, so losing it shows even where equality does not
        // look at it.
        EXPECT_EQ(DateTime::TryParseRoundTrip(text, offset)->Kind(), kind) << text;
    }
    // 10:00 at +02:00 is 08:00 UTC, and 3:30 less is 04:30.
    EXPECT_EQ(DateTime::TryParseRoundTrip("2026-03-05T10:00:00+02:00", offset), DateTime(2026, 3, 5, 4, 30));
    // In UTC this is 22:00 on the day before the earliest date, so there is no result.
    EXPECT_FALSE(DateTime::TryParseRoundTrip("0001-01-01T00:00:00+02:00", offset));
}

TEST(TimeSpan, TextRoundTrips) {
    // 90061.5 seconds are one day (86400) plus 1:01:01.5. INT64_MIN has no positive counterpart,
    // so neither writing nor reading may simply flip its sign.
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan(), "00:00:00"},
                                                      {TimeSpan::FromSeconds(90061.5), "1.01:01:01.5000000"},
                                                      {TimeSpan(-1), "-00:00:00.0000001"},
                                                      {TimeSpan(INT64_MIN), "-10675199.02:48:05.4775808"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span) << text;
    }
    for (const char* text : {"", "24:00:00", "1:2:3x", "99999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
}

}  // namespace
}  // namespace Rungs
