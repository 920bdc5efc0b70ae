#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Rungs {

/// An integer of any size. Cheap to copy, and allocates nothing while it fits in 64 bits.
class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
    BigInt(T value) : small(static_cast<std::int64_t>(value)) {
        if constexpr (std::is_unsigned_v<T>) {
            if (small < 0) *this = *this + Pow(2, 64);
        }
    }
    /// Drops the fraction. Throws `OverflowError` for infinities and not-a-number.
    static BigInt FromDouble(double value);
    /// Throws `ArgumentError` for a negative exponent.
    static BigInt Pow(const BigInt& base, int exponent);

    /// Decimal digits, with an optional sign and surrounding white space.
    static std::optional<BigInt> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static BigInt Parse(std::string_view text);
    std::string ToString() const;

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

    /// Throw `OverflowError`.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    /// The nearest value, or an infinity.
    float ToFloat() const;
    double ToDouble() const;

    BigInt operator-() const { return BigInt() - *this; }
    friend BigInt operator+(const BigInt& left, const BigInt& right);
    friend BigInt operator-(const BigInt& left, const BigInt& right);
    friend BigInt operator*(const BigInt& left, const BigInt& right);
    /// These truncate toward zero, and throw `DivideByZeroError`.
    friend BigInt operator/(const BigInt& left, const BigInt& right);
    friend BigInt operator%(const BigInt& left, const BigInt& right);
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);
    friend bool operator==(const BigInt& left, const BigInt& right) { return (left <=> right) == 0; }

private:
    struct Large;

    std::int64_t small = 0;
    /// Set exactly when the value does not fit in `small`.
    std::shared_ptr<const Large> large;
};

}  // namespace Rungs
