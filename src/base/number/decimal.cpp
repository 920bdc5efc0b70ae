/*
 * Implements decimal arithmetic on `BigInt` coefficients, so intermediate results may outgrow 96
 * bits. Sums, products and rounded values go through the constructor, which hands whatever breaks
 * the limits on coefficient or scale to `Nearest`; division and parsing call `Nearest` directly.
 * `Nearest` gives up decimals until the coefficient fits, with `Quotient` doing the rounding. Its
 * empty result means too large, which `OrOverflow` turns into an exception.
 */
#include "base/number/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/core/error.h"
#include "base/text/number_parse.h"
#include "base/text/strings.h"

namespace Rungs {
namespace {

const BigInt& MaxCoefficient() {
    static const BigInt kMax = BigInt::Pow(2, 96) - 1;
    return kMax;
}

BigInt PowerOfTen(int exponent) {
    return BigInt::Pow(10, exponent);
}

Decimal OrOverflow(const std::optional<Decimal>& value) {
    if (!value) throw OverflowError("Value was either too large or too small for a Decimal.");
    return *value;
}

/// The denominator is positive.
BigInt Quotient(const BigInt& numerator, const BigInt& denominator, Rounding rounding) {
    const BigInt truncated = numerator / denominator;
    const BigInt remainder = numerator - truncated * denominator;
    // Doubling the remainder finds a tie without fractions: 25 / 10 leaves 5, a tie, and half to
    // even keeps 2, while 35 / 10 gives 4.
    const std::strong_ordering toHalf = remainder.Abs() * 2 <=> denominator;
    bool away = false;
    switch (rounding) {
        case Rounding::HalfToEven:
            away = toHalf > 0 || (toHalf == 0 && truncated % 2 != 0);
            break;
        case Rounding::HalfAwayFromZero:
            away = toHalf >= 0;
            break;
        case Rounding::TowardZero:
            break;
        case Rounding::Floor:
            away = remainder.Sign() < 0;
            break;
        case Rounding::Ceiling:
            away = remainder.Sign() > 0;
            break;
    }
    // The step takes its sign from the remainder, because the truncated quotient may be 0: the
    // floor of -1 / 2 is 0 - 1 = -1.
    return away ? truncated + remainder.Sign() : truncated;
}

// Accepts "5." and ".5", but not a lone point.
bool IsUnsignedDecimal(std::string_view text) {
    const auto digits = std::ranges::count_if(text, IsAsciiDigit);
    const auto points = std::ranges::count(text, '.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

}  // namespace

// A negative scale stands for trailing zeros: (5, -3) becomes 5000 at scale 0. `Nearest`
// constructs its result from values within the limits, so the recursion ends there.
Decimal::Decimal(const BigInt& coefficient, int scale) : coefficient(coefficient), scale(scale) {
    if (scale < 0 || scale > kMaxScale || coefficient.Abs() > MaxCoefficient()) {
        *this = OrOverflow(Nearest(coefficient * PowerOfTen(std::max(0, -scale)), 1, std::max(0, scale)));
    }
}

std::optional<Decimal> Decimal::Nearest(const BigInt& numerator, BigInt denominator, int scale) {
    if (scale > kMaxScale) denominator *= PowerOfTen(scale - kMaxScale);
    // Each pass divides the original numerator, so the value is rounded only once. 2^96 at scale 1
    // is one too large for a coefficient; at scale 0 it is divided by 10 and fits. A value too
    // small for 28 decimals becomes 0, not empty.
    for (scale = std::min(scale, kMaxScale); scale >= 0; --scale, denominator *= 10) {
        const BigInt rounded = Quotient(numerator, denominator, Rounding::HalfToEven);
        if (rounded.Abs() <= MaxCoefficient()) return Decimal(rounded, scale);
    }
    return std::nullopt;
}

Decimal Decimal::FromSignificantDigits(double value, int digits) {
    if (!std::isfinite(value)) return OrOverflow(std::nullopt);
    // 0.1 to 7 digits prints as 1.000000e-01, which gives 1000000 at scale 6 + 1 = 7 and, without
    // its zeros, 0.1.
    const std::vector<std::string> parts = Split(fmt::format("{:.{}e}", value, digits - 1), 'e');
    const BigInt significand = BigInt::Parse(ReplaceAll(parts[0], ".", ""));
    return Decimal(significand, digits - 1 - ParseNumber<int>(parts[1])).WithoutTrailingZeros(0);
}

Decimal Decimal::FromFloat(float value) {
    return FromSignificantDigits(value, 7);
}

Decimal Decimal::FromDouble(double value) {
    return FromSignificantDigits(value, 15);
}

Decimal Decimal::MaxValue() {
    return Decimal(MaxCoefficient());
}

std::optional<Decimal> Decimal::TryParseUnsigned(std::string_view text) {
    if (!IsUnsignedDecimal(text)) return std::nullopt;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return Nearest(BigInt::Parse(ReplaceAll(text, ".", "")), 1, decimals);
}

Decimal Decimal::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    const std::string plain = WithoutGrouping(text);
    // Bad text is ruled out first, so an empty result on the next line can only mean overflow.
    if (!IsUnsignedDecimal(plain)) throw FormatError(kNotANumberMessage);
    const Decimal magnitude = OrOverflow(TryParseUnsigned(plain));
    return negative ? -magnitude : magnitude;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) try {
    return Parse(text);
} catch (const Error&) {
    return std::nullopt;
}

std::string Decimal::ToString() const {
    // Padding to scale + 1 digits leaves a zero before the point: 5 at scale 2 becomes 005, then
    // 0.05. The sign comes last, to stay in front of the padding.
    std::string text = fmt::format("{:0>{}}", coefficient.Abs().ToString(), scale + 1);
    if (scale > 0) text.insert(text.end() - scale, '.');
    return Sign() < 0 ? "-" + text : text;
}

// Adds no zeros when `decimals` exceeds the scale. It may be negative: 1234 to -2 gives 12 at
// scale -2, which the constructor makes 1200.
Decimal Decimal::Round(int decimals, Rounding rounding) const {
    if (decimals >= scale) return *this;
    return Decimal(Quotient(coefficient, PowerOfTen(scale - decimals), rounding), decimals);
}

float Decimal::ToFloat() const {
    return ParseNumber<float>(ToString());
}

double Decimal::ToDouble() const {
    return ParseNumber<double>(ToString());
}

// A scale below its own would ask for a negative power of ten, and `Pow` throws.
BigInt Decimal::ScaledTo(int newScale) const {
    return newScale == scale ? coefficient : coefficient * PowerOfTen(newScale - scale);
}

Decimal Decimal::WithoutTrailingZeros(int lowestScale) const {
    Decimal result = *this;
    // For zero, which stays divisible by 10, `lowestScale` is what ends the loop.
    for (; result.scale > lowestScale && result.coefficient % 10 == 0; --result.scale)
        result.coefficient /= 10;
    return result;
}

Decimal operator+(const Decimal& left, const Decimal& right) {
    const int scale = std::max(left.scale, right.scale);
    return Decimal(left.ScaledTo(scale) + right.ScaledTo(scale), scale);
}

Decimal operator*(const Decimal& left, const Decimal& right) {
    return Decimal(left.coefficient * right.coefficient, left.scale + right.scale);
}

Decimal operator/(const Decimal& left, const Decimal& right) {
    // The divisor's scale cancels out, so the quotient has 28 decimals: 1 / 8 is 10^28 / 8,
    // stripped to 0.125, while 1.00 / 2 stays 0.50. The sign moves to the numerator because
    // `Quotient` needs a positive denominator. A zero divisor gets as far as the `BigInt`
    // division, which throws.
    const BigInt numerator = left.ScaledTo(Decimal::kMaxScale + right.scale) * right.Sign();
    return OrOverflow(Decimal::Nearest(numerator, right.coefficient.Abs(), Decimal::kMaxScale))
        .WithoutTrailingZeros(std::max(0, left.scale - right.scale));
}

// At a common scale 12.5 becomes 1250 and equals 12.50; the ordering is weak because the two still
// print differently.
std::weak_ordering operator<=>(const Decimal& left, const Decimal& right) {
    const int scale = std::max(left.scale, right.scale);
    return left.ScaledTo(scale) <=> right.ScaledTo(scale);
}

}  // namespace Rungs
