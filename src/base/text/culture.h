#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/time/date_time.h"

namespace Rungs {

/// Which week is the first of a year.
enum class WeekRule { FirstDay, FirstFullWeek, FirstFourDayWeek };

struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    /// Digits in the group next to the decimal separator, and in each of the others.
    int firstGroupSize = 3;
    int otherGroupSize = 3;
};

/// A locale's conventions for numbers, dates and letters. Immutable, cheap to copy, usable from any thread.
/// Digits are always 0 to 9.
class Culture {
public:
    /// The invariant culture.
    Culture() = default;
    static Culture Invariant() { return {}; }
    /// From "de_DE", "de-DE" or "de_DE.UTF-8@euro". "C", "POSIX" and the empty name are invariant.
    static Culture FromLocale(std::string_view locale);

    /// "de-DE"; empty for the invariant culture.
    std::string Name() const;
    /// The two-letter code in upper case; empty when the locale names none.
    std::string Region() const;
    const NumberSymbols& Numbers() const;

    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    /// Negative, zero or positive, in dictionary order.
    int Compare(std::string_view left, std::string_view right) const;
    /// By the same rules as `Compare`: case counts, the way an accent is encoded does not.
    bool StartsWith(std::string_view text, std::string_view prefix) const;

    DayOfWeek FirstDayOfWeek() const;
    WeekRule GetWeekRule() const;
    /// From 1. Days before the first week belong to the last week of the year before; the last days of
    /// December never belong to the next year.
    int WeekOfYear(DateTime date) const;
    /// Of the Gregorian month 1 to 12.
    std::string MonthName(int month) const;
    std::string DayName(DayOfWeek day) const;

    /// As `DateTime::ToString`, with the numbers of this culture's calendar, and its date separator for "/".
    std::string FormatDate(DateTime date, std::string_view pattern) const;
    std::string LongDate(DateTime date) const;
    std::string LongTime(DateTime date) const;

    bool operator==(const Culture& other) const { return Name() == other.Name(); }

private:
    struct Data;
    const Data& Conventions() const;

    /// Null for the invariant culture.
    std::shared_ptr<const Data> data;
};

}  // namespace Rungs
