/*
 * Takes a date or time text apart from the front, each call removing what it recognised. Callers
 * read all the pieces without checking, then ask `ReadAll` once; until that is true, the returned
 * numbers mean nothing.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "base/text/strings.h"
#include "base/time/time_span.h"

namespace Rungs {

/// Reads the pieces of a date or time text in turn. A mismatch is remembered, and shows in `ReadAll`.
class TimeReader {
public:
    static constexpr std::size_t kFractionDigits = 7;

    explicit TimeReader(std::string_view text) : rest(text) {}

    bool Skip(char character) {
        if (!rest.starts_with(character)) return false;
        rest.remove_prefix(1);
        return true;
    }
    // Once false, `matches` stays false, whatever matches later.
    void Expect(char character) { matches &= Skip(character); }

    // Stops at `mostDigits` even if more digits follow, which then fail the next step or
    // `ReadAll`. A failed number is still returned. Up to nine digits fit the `int`.
    int Number(std::size_t fewestDigits, std::size_t mostDigits, int highest = INT32_MAX) {
        int value = 0;
        std::size_t count = 0;
        for (; count < mostDigits && count < rest.size() && IsAsciiDigit(rest[count]); ++count) {
            value = value * 10 + (rest[count] - '0');
        }
        rest.remove_prefix(count);
        matches &= count >= fewestDigits && value <= highest;
        return value;
    }

    /// The digits after a second's decimal point.
    TimeSpan Fraction(std::size_t fewestDigits, std::size_t mostDigits) {
        const std::size_t before = rest.size();
        std::int64_t ticks = Number(fewestDigits, mostDigits);
        // Scales by the digits read, not by the value, so leading zeros count: "5" becomes
        // 5,000,000 ticks and "05" 500,000.
        for (std::size_t count = before - rest.size(); count < kFractionDigits; ++count) ticks *= 10;
        return TimeSpan(ticks);
    }

    /// "hh:mm", with optional seconds and fraction.
    TimeSpan TimeOfDay() {
        const int hours = Number(1, 2, 23);
        Expect(':');
        const int minutes = Number(1, 2, 59);
        // Without seconds no fraction is looked for, so "10:30.5" leaves ".5" unread and fails
        // `ReadAll`.
        if (!Skip(':')) return {hours, minutes, 0};
        const TimeSpan whole(hours, minutes, Number(1, 2, 59));
        return Skip('.') ? whole + Fraction(1, kFractionDigits) : whole;
    }

    bool ReadAll() const { return matches && rest.empty(); }

private:
    std::string_view rest;
    bool matches = true;
};

}  // namespace Rungs
