/*
 * Writes numbers in two stages: the value becomes exact or scientific text, which `Digits` takes
 * apart, and `Lay` puts the digits together again with the culture's symbols. `FormatNumber` reads
 * the pattern and chooses a `Layout` for it, while `General` decides between plain and exponent
 * form. Rounding is done on decimal digits in `Keep`, except that floating values with a given
 * number of significant digits are rounded by `Scientific`. `FormatValue` is the way in and sends
 * texts and dates elsewhere.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/core/error.h"
#include "base/text/format.h"
#include "base/text/number_parse.h"
#include "base/text/strings.h"

namespace Rungs {
namespace {

constexpr auto kAbsent = std::string_view::npos;

/// A number as 0.digits times 10 to the power `point`, with no zero at either end of the digits.
struct Digits {
    /// From text such as "-12.50" or "1.5e+20".
    explicit Digits(std::string_view text) : negative(TakeSign(text)) {
        // `TakeSign` has already cut the sign off `text`. "12.50" gives point 2 and digits "125";
        // "1.5e+20" gives point 1 + 20 and digits "15".
        const std::size_t marker = std::min(text.find('e'), text.size());
        point = static_cast<int>(std::min(text.find('.'), marker));
        if (marker < text.size()) point += ParseNumber<int>(text.substr(marker + 1));
        for (const char character : text.substr(0, marker)) {
            // Each leading zero moves the point: "0.05" ends with digits "5" and point -1.
            if (character == '0' && digits.empty()) {
                --point;
            } else if (character != '.') {
                digits += character;
            }
        }
        Keep(static_cast<int>(digits.size()));
    }

    /// Rounds half away from zero to that many digits.
    void Keep(int count) {
        // The first dropped digit alone decides. A negative count reads '0' here and leaves zero.
        const bool up = At(count) >= '5';
        digits.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(digits)));
        // When rounding up, trailing nines would carry, so they go and the digit before them is
        // raised: 12.96 kept to 3 digits is "129", then "12", then "13".
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        // Nothing but nines was left: 9.99 kept to 2 digits becomes "1" with the point one
        // further, which is 10.
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
        // Zero has a single form without a sign, so -0.001 with "F2" is "0.00".
        if (digits.empty()) {
            negative = false;
            point = 0;
        }
    }

    char At(int position) const {
        // Positions outside the digits read as zero, which lets `Lay` pad on both sides without
        // checks.
        return position >= 0 && position < std::ssize(digits) ? digits[position] : '0';
    }

    bool negative = false;
    std::string digits;
    int point = 0;
};

// `prefix` and `suffix` point into the pattern, which must outlive the layout. Several callers
// fill the fields by position, so their order matters.
struct Layout {
    int fewestWholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Lay(Digits number, const Layout& layout, const NumberSymbols& symbols) {
    // `point` digits stand before the decimal separator, so this count keeps `mostDecimals` after
    // it.
    number.Keep(number.point + layout.mostDecimals);
    std::string text = number.negative ? symbols.negativeSign : "";
    text += layout.prefix;
    for (int left = std::max(number.point, layout.fewestWholeDigits); left > 0;) {
        text += number.At(number.point - left--);
        // `left` is now the number of whole digits still to come. With group sizes 3 and 2,
        // 1234567 gets separators at 5 and 3 left: 12,34,567.
        const int beyondFirst = left - symbols.firstGroupSize;
        if (layout.grouped && beyondFirst >= 0 && beyondFirst % symbols.otherGroupSize == 0) {
            text += symbols.groupSeparator;
        }
    }
    // `Keep` removed the zeros at the end, so optional decimals appear only where a digit needs
    // them.
    const int decimals =
        std::max(layout.fewestDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += symbols.decimalSeparator;
    for (int place = 0; place < decimals; ++place) text += number.At(number.point + place);
    return text += layout.suffix;
}

Layout CustomLayout(std::string_view pattern) {
    // "#,##0.##" gives the whole part "###0" and decimals "##": at least 1 whole digit, 0 to 2
    // decimals, grouped. In "0K" the "K" becomes the suffix.
    const std::size_t begin = std::min(pattern.find_first_of("0#."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", begin), pattern.size());
    if (begin == end) throw FormatError("Format specifier was invalid.");
    const std::string_view body = pattern.substr(begin, end - begin);
    const std::string whole = ReplaceAll(body.substr(0, body.find('.')), ",", "");
    const std::string_view decimals = body.find('.') == kAbsent ? "" : body.substr(body.find('.') + 1);
    // From the first "0" on, whole places are required, and decimals up to the last "0". Without
    // one, `rfind` returns `npos`, and adding 1 wraps to 0.
    return {static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size())),
            static_cast<int>(decimals.rfind('0') + 1),
            static_cast<int>(decimals.size()),
            body.find(',') != kAbsent,
            pattern.substr(0, begin),
            pattern.substr(end)};
}

std::string General(Digits number, int precision, const NumberSymbols& symbols) {
    const int exponent = number.point - 1;
    const int count = static_cast<int>(number.digits.size());
    // The point is at least -3 here, so `count + 4` decimals never round anything away.
    if (exponent >= -4 && exponent < precision) return Lay(number, {.mostDecimals = count + 4}, symbols);
    number.point = 1;
    return Lay(number, {.mostDecimals = count}, symbols) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

/// With that many significant digits, or for 0 with as few as tell the value from its neighbours.
template <std::floating_point T>
std::string Scientific(T value, int digits) {
    // A precision has at most two digits by the time it arrives here, so even 99 significant
    // digits fit.
    char text[128];
    constexpr auto kForm = std::chars_format::scientific;
    return {text, digits > 0 ? std::to_chars(text, std::end(text), value, kForm, digits - 1).ptr
                             : std::to_chars(text, std::end(text), value, kForm).ptr};
}

template <class T>
std::string FormatNumber(const T& value, std::string_view pattern, const NumberSymbols& symbols) {
    if (pattern.empty()) pattern = "G";
    // "0", "00" and "#" pass this test too, but match no letter below and reach `CustomLayout`
    // like the longer patterns.
    const bool standard = pattern.size() <= 3 && std::ranges::all_of(pattern.substr(1), IsAsciiDigit);
    const char kind = standard ? pattern[0] : '0';
    const std::optional<int> precision = TryParseNumber<int>(pattern.substr(1));
    const bool general = kind == 'G' || kind == 'g';
    const int significant = general ? precision.value_or(0) : 0;

    std::string exact;
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return (value < 0 ? symbols.negativeSign : "") + "Infinity";
        // Without a "G" precision this is the shortest text that reads back as the same value, and
        // later rounding works on it: 2.675 with "F2" is "2.68", although the binary value lies
        // slightly below 2.675.
        exact = Scientific(value, significant);
        if (general) return General(Digits(exact), significant > 0 ? significant : 15, symbols);
    } else {
        exact = value.ToString();
        if (general && significant == 0) {
            // Bypasses `Digits`, which would drop zeros at the end of the decimals.
            return ReplaceAll(ReplaceAll(exact, ".", symbols.decimalSeparator), "-", symbols.negativeSign);
        }
    }

    Digits number(exact);
    if (general) {
        number.Keep(significant);
        return General(number, significant, symbols);
    }
    if (kind == 'D' || kind == 'd') {
        if (!std::is_same_v<T, BigInt>) throw FormatError("Format specifier was invalid.");
        // "D5" turns -42 into "-00042"; the minimum of 1 makes "D0" write zero as "0".
        return Lay(number, {std::max(1, precision.value_or(1))}, symbols);
    }
    if (const bool grouped = kind == 'N' || kind == 'n'; grouped || kind == 'F' || kind == 'f') {
        return Lay(number, {1, precision.value_or(2), precision.value_or(2), grouped}, symbols);
    }
    return Lay(number, CustomLayout(pattern), symbols);
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view pattern, const Culture& culture) {
    // A new alternative in the variant lands in `FormatNumber` unless it gets a branch, and then
    // needs to be floating or have a `ToString`.
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return culture.FormatDate(held, pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern);
            } else {
                return FormatNumber(held, pattern, culture.Numbers());
            }
        },
        value.value);
}

}  // namespace Rungs
