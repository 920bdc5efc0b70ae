/*
 * Does integer arithmetic in 64 bits where it can, and in Boost's `cpp_int` where that would
 * overflow or an operand is already large. Wide results pass through `Large::Make`, which returns
 * to the small form as soon as the value fits. So a set `large` by itself means that the value is
 * out of 64-bit range. Copies share a `Large`, which is not changed once made.
 */
#include "base/number/big_int.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <utility>

#include "base/core/error.h"
#include "base/text/number_parse.h"
#include "base/text/strings.h"

namespace Rungs {
namespace {

using Wide =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

void RequireDivisor(const BigInt& divisor) {
    if (divisor.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
}

}  // namespace

struct BigInt::Large {
    static Wide Of(const BigInt& number) { return number.large ? number.large->value : Wide(number.small); }

    // 2^63 stays large, while 2^63 - 1 goes into `small`. `ToInt64` throws on `large` alone, so a
    // value that fits must not be left wide.
    static BigInt Make(Wide value) {
        if (value >= INT64_MIN && value <= INT64_MAX) return value.convert_to<std::int64_t>();
        BigInt number;
        number.large = std::make_shared<Large>(Large{std::move(value)});
        return number;
    }

    Wide value;
};

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw OverflowError("A big integer cannot hold an infinity or not-a-number.");
    return Large::Make(Wide(std::trunc(value)));
}

// The constructor for unsigned types adds `Pow(2, 64)` to a value that wrapped: 2^64 - 1 is first
// stored as -1. Both arguments there are signed, so this does not recurse.
BigInt BigInt::Pow(const BigInt& base, int exponent) {
    if (exponent < 0) throw ArgumentError("The exponent must not be negative.");
    return Large::Make(pow(Large::Of(base), static_cast<unsigned>(exponent)));
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // Checked before the conversion below, which would throw on other text and take a 0x prefix as
    // hexadecimal.
    if (text.empty() || !std::ranges::all_of(text, IsAsciiDigit)) return std::nullopt;
    // A leading zero would make the text octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left here: "007" has become "7" and "000" has become "0".
    const Wide magnitude{std::string(text)};
    return Large::Make(negative ? -magnitude : magnitude);
}

BigInt BigInt::Parse(std::string_view text) {
    if (auto number = TryParse(text)) return *number;
    throw FormatError("The value could not be parsed.");
}

std::string BigInt::ToString() const {
    return large ? large->value.str() : std::to_string(small);
}

int BigInt::Sign() const {
    return large ? large->value.sign() : (small > 0) - (small < 0);
}

std::int32_t BigInt::ToInt32() const {
    if (large || !std::in_range<std::int32_t>(small)) {
        throw OverflowError("Value was either too large or too small for a 32-bit integer.");
    }
    return static_cast<std::int32_t>(small);
}

std::int64_t BigInt::ToInt64() const {
    if (large) throw OverflowError("Value was either too large or too small for a 64-bit integer.");
    return small;
}

float BigInt::ToFloat() const {
    // The digits are read straight into the target type, so a large value is not rounded to a
    // double on the way.
    return large ? ParseNumber<float>(ToString()) : static_cast<float>(small);
}

double BigInt::ToDouble() const {
    return large ? ParseNumber<double>(ToString()) : static_cast<double>(small);
}

BigInt operator+(const BigInt& left, const BigInt& right) {
    std::int64_t sum = 0;
    // On overflow `sum` holds a wrapped value, which is dropped, and the sum is done again wide:
    // INT64_MAX + 1 gives a large 2^63.
    if (!left.large && !right.large && !__builtin_add_overflow(left.small, right.small, &sum)) return sum;
    return BigInt::Large::Make(BigInt::Large::Of(left) + BigInt::Large::Of(right));
}

BigInt operator-(const BigInt& left, const BigInt& right) {
    std::int64_t difference = 0;
    if (!left.large && !right.large && !__builtin_sub_overflow(left.small, right.small, &difference)) {
        return difference;
    }
    return BigInt::Large::Make(BigInt::Large::Of(left) - BigInt::Large::Of(right));
}

BigInt operator*(const BigInt& left, const BigInt& right) {
    std::int64_t product = 0;
    if (!left.large && !right.large && !__builtin_mul_overflow(left.small, right.small, &product))
        return product;
    return BigInt::Large::Make(BigInt::Large::Of(left) * BigInt::Large::Of(right));
}

BigInt operator/(const BigInt& left, const BigInt& right) {
    RequireDivisor(right);
    // Wide even for small operands, since INT64_MIN / -1 is 2^63, which a 64-bit division cannot
    // yield.
    return BigInt::Large::Make(BigInt::Large::Of(left) / BigInt::Large::Of(right));
}

// The remainder takes the sign of the dividend: -7 / 2 is -3, and -7 % 2 is -1.
BigInt operator%(const BigInt& left, const BigInt& right) {
    RequireDivisor(right);
    return BigInt::Large::Make(BigInt::Large::Of(left) % BigInt::Large::Of(right));
}

std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
    if (!left.large && !right.large) return left.small <=> right.small;
    return BigInt::Large::Of(left).compare(BigInt::Large::Of(right)) <=> 0;
}

}  // namespace Rungs
