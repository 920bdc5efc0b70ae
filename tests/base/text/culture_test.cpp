/*
 * Checks how a culture writes dates, numbers weeks and handles letters, then the UTF-8 and string
 * helpers beneath such text work. Cultures are made from locale names, and the tables pair a name
 * with the expected result, so a new locale is usually one more row.
 */
#include "base/text/culture.h"

#include <gtest/gtest.h>

#include "base/text/strings.h"
#include "base/text/utf8.h"

namespace Rungs {
namespace {

TEST(Culture, WritesDatesInItsOwnCalendar) {
    // The slash in the pattern stands for the culture's own separator, and the year follows its
    // calendar: 2026 is 2569 in Thailand (543 more) and still 1404 in Iran. An unknown locale
    // gives the plain form and an empty region.
    const struct {
        const char* locale;
        const char* region;
        const char* date;
    } cases[] = {{"C.UTF-8", "", "03/05/2026"},      {"en_US", "US", "03/05/2026"},
                 {"de_DE@euro", "DE", "03.05.2026"}, {"nl-NL", "NL", "03-05-2026"},
                 {"th_TH", "TH", "03/05/2569"},      {"fa_IR", "IR", "12/14/1404"},
                 {"not a locale", "", "03/05/2026"}};
    for (const auto& [locale, region, date] : cases) {
        const Culture culture = Culture::FromLocale(locale);
        EXPECT_EQ(culture.Region(), region) << locale;
        EXPECT_EQ(culture.FormatDate(DateTime(2026, 3, 5), "MM/dd/yyyy"), date) << locale;
    }
    EXPECT_EQ(Culture::FromLocale("de_DE").LongDate(DateTime(2026, 3, 5, 23)), "Donnerstag, 5. März 2026");
    EXPECT_EQ(Culture().LongDate(DateTime(2026, 3, 5)), "Thursday, 05 March 2026");
}

TEST(Culture, NumbersWeeksByItsRule) {
    // 1 January 2021 was a Friday. The American rule starts week 1 on that day and a new week on
    // Sunday, so 3 January is in week 2. The German rule wants four days in the new year, so 3
    // January still belongs to week 53 and Monday the 4th opens week 1.
    const struct {
        const char* locale;
        DateTime date;
        int week;
    } cases[] = {{"en_US", {2021, 1, 2}, 1},  {"en_US", {2021, 1, 3}, 2}, {"en_US", {2021, 12, 31}, 53},
                 {"de_DE", {2021, 1, 3}, 53}, {"de_DE", {2021, 1, 4}, 1}, {"de_DE", {2026, 1, 1}, 1}};
    for (const auto& [locale, date, week] : cases) {
        EXPECT_EQ(Culture::FromLocale(locale).WeekOfYear(date), week) << locale << " " << date.ToString();
    }
}

TEST(Culture, KnowsItsLetters) {
    EXPECT_EQ(Culture::FromLocale("tr_TR").ToLower("TITLE İ"), "tıtle i");
    EXPECT_EQ(Culture().ToUpper("ếi"), "ẾI");
    EXPECT_LT(Culture::FromLocale("de_DE").Compare("ä", "z"), 0);
    EXPECT_GT(Culture::FromLocale("sv_SE").Compare("ä", "z"), 0);
    // One side spells é as a letter plus a combining accent, the other as a single character; they
    // must match although their bytes differ.
    EXPECT_TRUE(Culture().StartsWith("e\u0301cole", "\u00e9c"));
    EXPECT_FALSE(Culture().StartsWith("Button", "but"));
    EXPECT_FALSE(Culture().StartsWith("a button", "but"));
}

TEST(Utf8, ConvertsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Utf8::ToUtf16("aé한😀"), u"aé한😀");
    EXPECT_EQ(Utf8::FromUtf16(u"aé한😀\xD800"), "aé한😀\uFFFD");
    EXPECT_EQ(Utf8::FirstCharacter("한국"), "한");
    // In turn: a byte UTF-8 never uses, an overlong zero, an encoded surrogate and a sequence cut
    // short.
    for (const char* bad : {"\xFF", "\xC0\x80", "\xED\xA0\x80", "\xE2\x82"}) {
        EXPECT_FALSE(Utf8::IsValid(bad));
        EXPECT_EQ(Utf8::Decode(bad).front(), Utf8::kReplacement);
    }
}

TEST(Strings, TrimAndSplit) {
    EXPECT_EQ(Trim("\u00A0\t a é\u3000\n"), "a é");
    EXPECT_EQ(Trim("  "), "");
    // Empty pieces are kept, so two separators give three pieces and Join can restore the text.
    EXPECT_EQ(Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(Join(Split(",a,", ','), "--"), "--a--");
}

}  // namespace
}  // namespace Rungs
