#pragma once

#include "base/number/big_int.h"

namespace Rungs {

enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero, Floor, Ceiling };

/// An exact decimal fraction: a signed 96-bit coefficient over 10 to the power of a scale from 0 to 28.
/// It keeps its scale, so 12.50 prints as 12.50 although it equals 12.5. A result with too many digits is
/// rounded half to even; one that is too large throws `OverflowError`.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    template <std::integral T>
    Decimal(T value) : coefficient(value) {}
    /// `Decimal(1250, 2)` is 12.50.
    explicit Decimal(const BigInt& coefficient, int scale = 0);
    /// To 7 and to 15 significant digits. Infinities and not-a-number overflow.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);
    static Decimal MaxValue();
    static Decimal MinValue() { return -MaxValue(); }

    /// In the invariant culture: digits with an optional point, sign, "," grouping and surrounding white
    /// space.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// Throws `FormatError` or `OverflowError`.
    static Decimal Parse(std::string_view text);
    /// Nothing but digits and at most one point.
    static std::optional<Decimal> TryParseUnsigned(std::string_view text);
    /// Every digit, with "." and "-".
    std::string ToString() const;

    const BigInt& Coefficient() const { return coefficient; }
    int Scale() const { return scale; }
    int Sign() const { return coefficient.Sign(); }
    bool IsZero() const { return Sign() == 0; }
    Decimal Abs() const { return Sign() < 0 ? -*this : *this; }

    Decimal Round(int decimals = 0, Rounding rounding = Rounding::HalfToEven) const;
    Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
    Decimal Floor() const { return Round(0, Rounding::Floor); }
    Decimal Ceiling() const { return Round(0, Rounding::Ceiling); }

    /// These drop the fraction; the last two throw `OverflowError`.
    BigInt ToBigInt() const { return Truncate().coefficient; }
    std::int32_t ToInt32() const { return ToBigInt().ToInt32(); }
    std::int64_t ToInt64() const { return ToBigInt().ToInt64(); }
    float ToFloat() const;
    double ToDouble() const;

    Decimal operator-() const { return Decimal(-coefficient, scale); }
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    /// Throws `DivideByZeroError`.
    friend Decimal operator/(const Decimal& left, const Decimal& right);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) { return (left <=> right) == 0; }

private:
    /// The nearest decimal to numerator / denominator / 10^scale; empty when there is none.
    static std::optional<Decimal> Nearest(const BigInt& numerator, BigInt denominator, int scale);
    static Decimal FromSignificantDigits(double value, int digits);
    /// The coefficient that this value has at a scale not below its own.
    BigInt ScaledTo(int newScale) const;
    Decimal WithoutTrailingZeros(int lowestScale) const;

    BigInt coefficient;
    int scale = 0;
};

}  // namespace Rungs
