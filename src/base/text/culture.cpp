/*
 * Reads what ICU knows about a locale and answers from it in UTF-8 and `DateTime` terms.
 * `FromLocale` gathers symbols, date separator and week rules once into a `Data`, which copies of
 * the culture then share; the member functions reach it through `Conventions`, which falls back to
 * an invariant one. Sorting rules are built later, at the first comparison. Dates go to ICU as if
 * their clock reading were GMT, so calendars and formatters must be set to GMT as well, or the day
 * could shift.
 */
#include "base/text/culture.h"

#include <unicode/calendar.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include <algorithm>
#include <mutex>

#include "base/core/error.h"
#include "base/text/strings.h"
#include "base/time/date_pattern.h"

namespace Rungs {
namespace {

/// Receives an ICU result code.
struct Status {
    // ICU functions do nothing when handed a code that has already failed, so several calls may
    // share one `Status` and be checked once after the last.
    operator UErrorCode&() { return code; }
    void Check() const {
        if (U_FAILURE(code)) throw Error(std::string("Locale data failed: ") + u_errorName(code));
    }
    UErrorCode code = U_ZERO_ERROR;
};

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Without the invisible marks that steer the direction of writing.
std::string Visible(icu::UnicodeString text) {
    for (const char16_t* mark : {u"\u200E", u"\u200F", u"\u061C"}) text.findAndReplace(mark, u"");
    return Narrow(text);
}

/// The clock reading taken as UTC, which is how every calendar here is set.
UDate Instant(DateTime date) {
    return (date - DateTime::UnixEpoch()).TotalMilliseconds();
}

std::unique_ptr<icu::Calendar> MakeCalendar(const icu::Locale& locale) {
    Status status;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    status.Check();
    return calendar;
}

NumberSymbols ReadNumberSymbols(const icu::Locale& locale) {
    Status status;
    const std::unique_ptr<icu::NumberFormat> general(icu::NumberFormat::createInstance(locale, status));
    status.Check();
    const auto& format = dynamic_cast<const icu::DecimalFormat&>(*general);
    const auto symbol = [&](auto name) { return Visible(format.getDecimalFormatSymbols()->getSymbol(name)); };
    // A locale without grouping reports no positive size. The sizes must stay above 0 because
    // `Lay` takes a remainder by one of them.
    const int first = format.getGroupingSize() > 0 ? format.getGroupingSize() : 3;
    // Without a secondary size the further groups are as long as the first. Hindi has 3 and 2, as
    // in 12,34,567.
    return {symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol),
            symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol),
            symbol(icu::DecimalFormatSymbols::kMinusSignSymbol), first,
            format.getSecondaryGroupingSize() > 0 ? format.getSecondaryGroupingSize() : first};
}

/// What stands between the first two numbers of the locale's short date.
std::string ReadDateSeparator(const icu::Locale& locale) {
    // From "dd.MM.yy" the first run of pattern letters ends at 2 and the next begins at 3, which
    // leaves ".". Quotes are dropped so that quoted literal text counts as plain text. A pattern
    // without a second run gives "/".
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    icu::UnicodeString wide;
    const std::string pattern = simple ? ReplaceAll(Visible(simple->toPattern(wide)), "'", "") : "";
    const std::size_t begin = pattern.find_first_not_of("yMd", pattern.find_first_of("yMd"));
    const std::size_t end = pattern.find_first_of("yMd", begin);
    return end == std::string::npos ? "/" : pattern.substr(begin, end - begin);
}

std::string FormatWith(icu::DateFormat* made, DateTime date) {
    // Takes ownership of `made`. ICU returns null when it cannot build a formatter, and the date
    // is then written in its default form.
    const std::unique_ptr<icu::DateFormat> format(made);
    if (!format) return date.ToString();
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return Narrow(format->format(Instant(date), text));
}

}  // namespace

// The defaults are the invariant culture. `FromLocale` fills the fields before sharing the object
// as const; after that only the collator changes, guarded by its once-flag.
struct Culture::Data {
    /// The invariant culture borrows the English names.
    icu::Locale locale = icu::Locale::getEnglish();
    std::string name;
    NumberSymbols numbers;
    std::string dateSeparator = "/";
    DayOfWeek firstDayOfWeek = DayOfWeek::Sunday;
    int daysInFirstWeek = 1;
    bool gregorian = true;

    // Concurrent first callers wait for one to build the collator. If `Check` throws, the flag
    // stays unset and the next call tries again. The result is shared between threads, so callers
    // must not alter it.
    icu::RuleBasedCollator& Collator() const {
        std::call_once(collatorMade, [this] {
            Status status;
            collator.reset(icu::Collator::createInstance(locale, status));
            status.Check();
        });
        return dynamic_cast<icu::RuleBasedCollator&>(*collator);
    }

    // Asks for Gregorian names even where the locale's own calendar is another, since `MonthName`
    // takes Gregorian months.
    icu::DateFormatSymbols GregorianNames() const {
        Status status;
        icu::DateFormatSymbols names(locale, "gregorian", status);
        status.Check();
        return names;
    }

private:
    mutable std::once_flag collatorMade;
    mutable std::unique_ptr<icu::Collator> collator;
};

Culture Culture::FromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" is cut at the "." to "de_DE" and becomes "de-DE", the form a language tag
    // needs.
    const std::string name = ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    Status status;
    const auto data = std::make_shared<Data>();
    data->locale = icu::Locale::forLanguageTag(name, status);
    // A tag that ICU cannot parse yields the invariant culture instead of an error. Past this line
    // `status` is known to be good and can be reused.
    if (name.empty() || name == "C" || name == "POSIX" || U_FAILURE(status.code)) return {};

    // Asks for the digits 0 to 9. This has to precede the reads below, because the symbols depend
    // on the numbering system.
    data->locale.setKeywordValue("numbers", "latn", status);
    data->name = name;
    data->numbers = ReadNumberSymbols(data->locale);
    data->dateSeparator = ReadDateSeparator(data->locale);
    const auto calendar = MakeCalendar(data->locale);
    // ICU numbers Sunday as 1, `DayOfWeek` as 0.
    data->firstDayOfWeek = static_cast<DayOfWeek>(calendar->getFirstDayOfWeek(status) - UCAL_SUNDAY);
    data->daysInFirstWeek = calendar->getMinimalDaysInFirstWeek();
    data->gregorian = std::string_view(calendar->getType()) == "gregorian";
    status.Check();

    Culture culture;
    culture.data = data;
    return culture;
}

const Culture::Data& Culture::Conventions() const {
    // Built once, on first use, and alive until the program ends, so returned references stay
    // valid.
    static const Data kInvariant;
    return data ? *data : kInvariant;
}

std::string Culture::Name() const {
    return Conventions().name;
}

std::string Culture::Region() const {
    return Conventions().locale.getCountry();
}

const NumberSymbols& Culture::Numbers() const {
    return Conventions().numbers;
}

std::string Culture::ToLower(std::string_view text) const {
    return Narrow(Wide(text).toLower(Conventions().locale));
}

std::string Culture::ToUpper(std::string_view text) const {
    return Narrow(Wide(text).toUpper(Conventions().locale));
}

int Culture::Compare(std::string_view left, std::string_view right) const {
    Status status;
    return Conventions().Collator().compareUTF8(left, right, status);
}

bool Culture::StartsWith(std::string_view text, std::string_view prefix) const {
    // ICU refuses to search with an empty pattern or text, so these cases are settled first: an
    // empty prefix always matches, and an empty text matches nothing else.
    if (prefix.empty() || text.empty()) return prefix.empty();
    // A search changes its collator while it runs.
    icu::RuleBasedCollator collator = Conventions().Collator();
    Status status;
    // The search keeps a pointer to `collator`, which therefore must be declared before it and
    // outlive it.
    icu::StringSearch search(Wide(prefix), Wide(text), &collator, nullptr, status);
    status.Check();
    // `first` reports the earliest match anywhere in the text, or -1 for none; only offset 0 is a
    // prefix.
    return search.first(status) == 0;
}

DayOfWeek Culture::FirstDayOfWeek() const {
    return Conventions().firstDayOfWeek;
}

WeekRule Culture::GetWeekRule() const {
    const int days = Conventions().daysInFirstWeek;
    return days == 7 ? WeekRule::FirstFullWeek : days == 4 ? WeekRule::FirstFourDayWeek : WeekRule::FirstDay;
}

// With Monday first and a four-day rule, Friday 1 January 2021 has `dayInWeek` 4 and
// `daysBeforeNewYear` 4. The opening week keeps only 3 days and does not count, so the week is 0
// and the answer is that of 31 December 2020: (365 + 2) / 7 + 1 = 53.
int Culture::WeekOfYear(DateTime date) const {
    int dayOfYear = date.DayOfYear();
    if (!Conventions().gregorian) {
        Status status;
        const auto calendar = MakeCalendar(Conventions().locale);
        calendar->setTime(Instant(date), status);
        dayOfYear = calendar->get(UCAL_DAY_OF_YEAR, status);
    }
    const int dayInWeek =
        (static_cast<int>(date.GetDayOfWeek()) - static_cast<int>(FirstDayOfWeek()) + 7) % 7;
    // The days of the opening week that fall in the old year, 0 to 6. A C++ remainder can be
    // negative, hence the second step.
    const int daysBeforeNewYear = ((dayInWeek - (dayOfYear - 1)) % 7 + 7) % 7;
    const bool openingWeekCounts = 7 - daysBeforeNewYear >= Conventions().daysInFirstWeek;
    const int week = (dayOfYear - 1 + daysBeforeNewYear) / 7 + (openingWeekCounts ? 1 : 0);
    // Going back by `dayOfYear` days lands on the last day of the previous year, whose week is
    // above 0, so this recurses once at most.
    return week > 0 ? week : WeekOfYear(date.AddDays(-dayOfYear));
}

std::string Culture::MonthName(int month) const {
    if (month < 1 || month > 12) throw ArgumentError("A month is numbered from 1 to 12.");
    const icu::DateFormatSymbols names = Conventions().GregorianNames();
    int count = 0;
    // The array belongs to `names`, which must live until the text is copied.
    return Narrow(names.getMonths(count, names.STANDALONE, names.WIDE)[month - 1]);
}

std::string Culture::DayName(DayOfWeek day) const {
    const icu::DateFormatSymbols names = Conventions().GregorianNames();
    int count = 0;
    // ICU leaves slot 0 of the weekday array unused; Sunday is at 1.
    return Narrow(
        names.getWeekdays(count, names.STANDALONE, names.WIDE)[UCAL_SUNDAY + static_cast<int>(day)]);
}

std::string Culture::FormatDate(DateTime date, std::string_view pattern) const {
    // Calendars differ in year, month and day only, so the time of day is kept whichever calendar
    // applies.
    DateFields fields{date.Year(), date.Month(), date.Day(), date.TimeOfDay()};
    if (!Conventions().gregorian) {
        Status status;
        const auto calendar = MakeCalendar(Conventions().locale);
        calendar->setTime(Instant(date), status);
        fields.year = calendar->get(UCAL_YEAR, status);
        // ICU counts months from 0.
        fields.month = calendar->get(UCAL_MONTH, status) + 1;
        fields.day = calendar->get(UCAL_DATE, status);
    }
    return FormatDateFields(fields, pattern, Conventions().dateSeparator);
}

std::string Culture::LongDate(DateTime date) const {
    if (data)
        return FormatWith(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, data->locale), date);
    // Gives "Sunday, 05 January 2025".
    return DayName(date.GetDayOfWeek()) + date.ToString(", dd ") + MonthName(date.Month()) +
           date.ToString(" yyyy");
}

std::string Culture::LongTime(DateTime date) const {
    if (data)
        return FormatWith(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, data->locale), date);
    return date.ToString("HH:mm:ss");
}

}  // namespace Rungs
