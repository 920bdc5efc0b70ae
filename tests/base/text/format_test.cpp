/*
 * Checks the way from a value to its text and back: single values with a pattern and culture,
 * whole format strings with numbered items, and number parsing that ignores cultures. Malformed
 * text and a number out of range are told apart by the error they raise.
 */
#include "base/text/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/core/error.h"
#include "base/text/number_parse.h"

namespace Rungs {
namespace {

TEST(FormatValue, FollowsThePatternAndTheCulture) {
    // Rows cover the edges of rounding and grouping. 999.5 carries into a new group as 1,000, -0.4
    // loses its sign with its digits, and Decimal(1234565, 3) is 1234.565, whose half goes up to
    // 1,234.57. 33.33F must keep its short float digits, and INT64_MIN has no positive counterpart
    // to format instead.
    const struct {
        FormatArg value;
        const char* pattern;
        const char* text;
        const char* locale = "C";
    } cases[] = {{1234567, "N0", "1,234,567"},
                 {-1234567, "N0", "-1.234.567", "de_DE.UTF-8"},
                 {12345678, "N0", "1,23,45,678", "hi_IN"},
                 {0, "N0", "0"},
                 {999.5F, "N0", "1,000"},
                 {-0.4, "N0", "0"},
                 {0.05, "F1", "0.1"},
                 {0.004, "F1", "0.0"},
                 {-5, "D2", "-05"},
                 {125, "00", "125"},
                 {2500, "0K", "2500K"},
                 {Decimal(1234565, 3), "#,##0.##", "1,234.57"},
                 {Decimal(1200, 2), "0.##", "12"},
                 {0.1F, "0.#######", "0.1"},
                 {Decimal(-1250, 2), "", "-12,50", "de_DE"},
                 {33.33F, "", "33,33", "de_DE"},
                 {0.0001, "", "0.0001"},
                 {0.00001, "", "1E-05"},
                 {9007199254740993.0, "G15", "9.00719925474099E+15"},
                 {-INFINITY, "N0", "-Infinity"},
                 {INT64_MIN, "", "-9223372036854775808"},
                 {true, "", "True"},
                 {DayOfWeek::Friday, "", "Friday"}};
    for (const auto& [value, pattern, text, locale] : cases) {
        EXPECT_EQ(FormatValue(value, pattern, Culture::FromLocale(locale)), text) << pattern << " " << locale;
    }
}

TEST(Format, FillsItemsAndRefusesBrokenOnes) {
    // Doubled braces are literal: after the item closes, the remaining two give one brace. Width
    // counts characters, not bytes, so é gets two spaces to fill three places.
    EXPECT_EQ(FormatInvariant("{1}{{{0:#,##0.##}}} {0,6}|{1,-3}|", 1234, "é"), "é{1,234}   1234|é  |");
    // {1} points past the single argument, D does not suit a fraction, and the last width cannot
    // be negated in an int.
    for (const char* format : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0:D}", "{0:Q}", "{0,-2147483648}"}) {
        EXPECT_THROW(FormatInvariant(format, 1.5), FormatError) << format;
    }
}

TEST(ParseNumber, ReadsInvariantTextOnly) {
    // An empty optional marks text that must be refused. Too large an exponent gives infinity and
    // too small a one zero, rather than a failure.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" +1.5e2\n", 150},  {"-.5", -0.5}, {"-Infinity", -INFINITY},
        {"1e999", INFINITY}, {"1e-999", 0}, {"", {}},
        {"1,5", {}},         {"inf", {}},   {"+-1", {}},
        {"1e", {}}};
    for (const auto& [text, value] : cases) EXPECT_EQ(TryParseNumber<double>(text), value) << text;

    // The sign here is U+2212, not the ASCII hyphen, and is accepted as a minus.
    EXPECT_EQ(ParseNumber<int>("−2147483648"), INT32_MIN);
    EXPECT_THROW(ParseNumber<int>("2147483648"), OverflowError);
    EXPECT_THROW(ParseNumber<int>("-2147483649"), OverflowError);
    EXPECT_THROW(ParseNumber<int>("1.0"), FormatError);
}

}  // namespace
}  // namespace Rungs
