/*
 * Reads numbers in three steps: `Read` trims the text and takes off one sign, and a
 * `ReadMagnitude` overload chosen by type parses the rest and applies the sign. Errors travel as
 * `std::errc`, which `TryParseNumber` turns into an empty result and `ParseNumber` into
 * exceptions.
 */
#include "base/text/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/core/error.h"
#include "base/text/strings.h"

namespace Rungs {
namespace {

/// Whether a well-formed number that a floating type cannot hold is too large, rather than too small.
bool IsHuge(std::string_view digits) {
    // Compares powers of ten. "1e400" has magnitude 1 and 1 + 400 is above 0, so it is huge;
    // "0.001e-400" has 1 - 4 = -3 and stays below. An exponent too long for `int` decides by its
    // sign alone. The number must contain a digit other than zero.
    const std::size_t marker = std::min(digits.find_first_of("eE"), digits.size());
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), marker));
    const std::int64_t magnitude = point - static_cast<std::int64_t>(digits.find_first_not_of("0."));
    if (marker == digits.size()) return magnitude > 0;
    const std::optional<int> exponent = TryParseNumber<int>(digits.substr(marker + 1));
    return exponent ? magnitude + *exponent > 0 : digits[marker + 1] != '-';
}

template <class T>
std::errc ReadWhole(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use, so "12abc" has to be rejected by
    // comparing the end.
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <std::integral T>
std::errc ReadMagnitude(std::string_view text, bool negative, T& value) {
    // An unsigned type holds 2147483648, which the lowest `int` needs, and makes `from_chars`
    // refuse a second minus.
    std::make_unsigned_t<T> magnitude = 0;
    if (const std::errc error = ReadWhole(text, magnitude); error != std::errc()) return error;
    value = static_cast<T>(negative ? 0 - magnitude : magnitude);
    // A sign that came out wrong reveals overflow: 3000000000 fits the unsigned type but turns
    // negative as an `int`. For unsigned types this refuses any negative number except -0.
    return value == 0 || std::cmp_less(value, 0) == negative ? std::errc() : std::errc::result_out_of_range;
}

template <std::floating_point T>
std::errc ReadMagnitude(std::string_view text, bool negative, T& value) {
    if (text == "Infinity" || text == "NaN") {
        value = text == "NaN" ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
    } else {
        // Shuts out a second sign and the spellings "inf" and "nan", which `from_chars` would
        // accept.
        if (text.empty() || !(IsAsciiDigit(text[0]) || text[0] == '.')) return std::errc::invalid_argument;
        const std::errc error = ReadWhole(text, value);
        if (error == std::errc::invalid_argument) return error;
        // `from_chars` leaves the value untouched when out of range, so infinity or zero is chosen
        // here.
        if (error != std::errc()) value = IsHuge(text) ? std::numeric_limits<T>::infinity() : 0;
    }
    if (negative) value = -value;
    return {};
}

template <class T>
std::errc Read(std::string_view text, T& value) {
    const auto isVisibleAscii = [](char character) { return character > ' ' && character <= '~'; };
    // `Trim` decodes the whole text, so it is skipped when both ends are visible ASCII.
    if (!text.empty() && !(isVisibleAscii(text.front()) && isVisibleAscii(text.back()))) text = Trim(text);
    const bool negative = TakeSign(text);
    return ReadMagnitude(text, negative, value);
}

}  // namespace

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    T value{};
    return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <class T>
T ParseNumber(std::string_view text) {
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range)
        throw OverflowError("Value was either too large or too small.");
    if (error != std::errc()) throw FormatError(kNotANumberMessage);
    return value;
}

// The templates are defined in this source file, so other files can link only to the types listed
// here.
template std::optional<int> TryParseNumber(std::string_view);
template std::optional<std::int64_t> TryParseNumber(std::string_view);
template std::optional<std::uint64_t> TryParseNumber(std::string_view);
template std::optional<float> TryParseNumber(std::string_view);
template std::optional<double> TryParseNumber(std::string_view);
template int ParseNumber(std::string_view);
template std::int64_t ParseNumber(std::string_view);
template std::uint64_t ParseNumber(std::string_view);
template float ParseNumber(std::string_view);
template double ParseNumber(std::string_view);

bool TakeSign(std::string_view& text) {
    using namespace std::string_view_literals;
    // Takes one sign only: "--5" leaves "-5", which `ReadMagnitude` refuses.
    for (const std::string_view sign : {"-"sv, "+"sv, "\u2212"sv}) {
        if (!text.starts_with(sign)) continue;
        text.remove_prefix(sign.size());
        return sign != "+";
    }
    return false;
}

std::string WithoutGrouping(std::string_view text) {
    const std::size_t end = std::min(text.find_first_of(".eE"), text.size());
    // A "," before the first digit stays, so ",5" is not turned into a number.
    const std::size_t begin = std::min(text.find_first_of("0123456789"), end);
    return std::string(text.substr(0, begin)) + ReplaceAll(text.substr(begin, end - begin), ",", "") +
           std::string(text.substr(end));
}

}  // namespace Rungs
