/*
 * Multiplies and divides big integers by decimals or by each other without floating point, and
 * shortens large numbers with unit letters. A decimal becomes a fraction of two integers, Product
 * or Quotient combines it with the number, and the one division happens in Fraction::Scaled. From
 * there the result is either brought to a whole number or cut by HandleNumberString into the
 * digits before and after the point. Abbreviated uses the same path, dividing by a unit again and
 * again until no unit fits.
 */
#include "foundation/format/big_integer_extension.h"

#include <array>

#include "base/core/error.h"

namespace Rungs::BigIntegerExtension {
namespace {

// A quotient that is not yet divided out, so that nothing is lost before the wanted number of
// decimals is known. The denominator must not be 0.
struct Fraction {
    BigInt numerator, denominator;

    /// The value times 10 to the power `decimals`, truncated.
    BigInt Scaled(int decimals) const { return numerator * BigInt::Pow(10, decimals) / denominator; }

    void Split(int decimals, std::string& integerPart, std::string& decimalPart) const {
        HandleNumberString(Scaled(decimals).ToString(), decimals, integerPart, decimalPart);
    }

    BigInt Floor() const { return Scaled(0); }
    BigInt Ceil() const {
        const BigInt tenths = Scaled(1);
        return (tenths.Sign() > 0 ? tenths + 9 : tenths) / 10;
    }
    // Rounds halves away from zero by adding 5 tenths with the value's own sign before truncating:
    // 3.5 gives (35 + 5) / 10 = 4, and -2.5 gives (-25 - 5) / 10 = -3. One decimal is enough to
    // decide, as 2.49 truncates to 24 tenths and ends as 2.
    BigInt Round() const {
        const BigInt tenths = Scaled(1);
        return (tenths + 5 * tenths.Sign()) / 10;
    }
};

Fraction Product(const BigInt& number, const Decimal& multiplier) {
    Fraction factor;
    GetFraction(multiplier, factor.numerator, factor.denominator);
    return {number * factor.numerator, factor.denominator};
}

// Divides by multiplying with the swapped fraction: 10 / 1.25 becomes 10 * 100 / 125 = 8. The
// divisor's coefficient ends up in the denominator, so a divisor of 0 is not allowed.
Fraction Quotient(const BigInt& number, const Decimal& divisor) {
    Fraction factor;
    GetFraction(divisor, factor.numerator, factor.denominator);
    return {number * factor.denominator, factor.numerator};
}

/// The largest row whose unit is not above `number`, or null.
const AbbreviatedData* UnitOf(const BigInt& number) {
    // The rows must stay in ascending order, as the loop keeps the last one that fits. The table
    // is static because pointers into it are returned.
    static const std::array<AbbreviatedData, 4> listAbbreviated{
        {{"1000", "K"}, {"1000000", "M"}, {"1000000000", "B"}, {"1000000000000", "T"}}};
    const AbbreviatedData* found = nullptr;
    for (const AbbreviatedData& row : listAbbreviated) {
        if (row.number <= number) found = &row;
    }
    return found;
}

}  // namespace

// The fraction is not reduced: 1.25, with a scale of 2, becomes 125 / 100.
void GetFraction(const Decimal& value, BigInt& numerator, BigInt& denominator) {
    numerator = value.Coefficient();
    denominator = BigInt::Pow(10, value.Scale());
}

void HandleNumberString(std::string_view numberString, int decimals, std::string& integerPartString,
                        std::string& decimalPartString) {
    if (decimals < 0) throw ArgumentError("The count of decimals is negative.");
    const std::size_t signLength = numberString.starts_with('-') ? 1 : 0;
    // Room for the sign, one digit before the point and all the decimals. With 2 decimals, "-5" is
    // padded after its sign to "-005" and splits into "-0" and "05".
    const std::size_t shortest = signLength + 1 + decimals;
    std::string text(numberString);
    if (text.size() < shortest) text.insert(signLength, shortest - text.size(), '0');

    integerPartString = text.substr(0, text.size() - decimals);
    // Trailing zeros are dropped, so "50" becomes "5", and a whole number leaves an empty string,
    // which Abbreviated tests to omit the point.
    decimalPartString = text.substr(text.size() - decimals);
    while (decimalPartString.ends_with('0')) decimalPartString.pop_back();
}

void Multiply(const BigInt& number, const Decimal& multiplier, int decimals, std::string& integerPart,
              std::string& decimalPart) {
    Product(number, multiplier).Split(decimals, integerPart, decimalPart);
}

void Divide(const BigInt& number, const Decimal& divisor, int decimals, std::string& integerPart,
            std::string& decimalPart) {
    Quotient(number, divisor).Split(decimals, integerPart, decimalPart);
}

void Divide(const BigInt& number, const BigInt& divisor, int decimals, std::string& integerPart,
            std::string& decimalPart) {
    Fraction{number, divisor}.Split(decimals, integerPart, decimalPart);
}

BigInt MultiplyFloor(const BigInt& number, const Decimal& multiplier) {
    return Product(number, multiplier).Floor();
}

BigInt DivideFloor(const BigInt& number, const Decimal& divisor) {
    return Quotient(number, divisor).Floor();
}

BigInt DivideFloor(const BigInt& number, const BigInt& divisor) {
    return number / divisor;
}

BigInt MultiplyCeil(const BigInt& number, const Decimal& multiplier) {
    return Product(number, multiplier).Ceil();
}

BigInt DivideCeil(const BigInt& number, const Decimal& divisor) {
    return Quotient(number, divisor).Ceil();
}

BigInt DivideCeil(const BigInt& number, const BigInt& divisor) {
    return Fraction{number, divisor}.Ceil();
}

BigInt MultiplyRound(const BigInt& number, const Decimal& multiplier) {
    return Product(number, multiplier).Round();
}

BigInt DivideRound(const BigInt& number, const Decimal& divisor) {
    return Quotient(number, divisor).Round();
}

BigInt DivideRound(const BigInt& number, const BigInt& divisor) {
    return Fraction{number, divisor}.Round();
}

void AbbreviatedAnalytics(const BigInt& number, std::string& integerPart, std::string& decimalPart,
                          std::string& abbreviatedSymbol) {
    const AbbreviatedData* unit = UnitOf(number);
    // The single decimal is cut off and not rounded, so 1999 gives "1", "9" and "K". Without a
    // unit the number is divided by 1 and comes through whole, with no decimals.
    Divide(number, unit ? unit->number : BigInt(1), 1, integerPart, decimalPart);
    abbreviatedSymbol = unit ? unit->symbol : "";
}

std::string Abbreviated(const BigInt& number) {
    std::string integerPart, decimalPart, symbol, suffix;
    BigInt rest = number;
    // The body runs at least once, so that a number below the smallest unit still gets its digits.
    // Each further pass divides the integer part again and replaces the decimal: 1234567000000000
    // is first 1234.5 with "T", then 1234 becomes 1.2 with "K", and the result is "1.2KT".
    do {
        AbbreviatedAnalytics(rest, integerPart, decimalPart, symbol);
        // Later units go in front, as they count multiples of the earlier ones.
        suffix.insert(0, symbol);
        rest = BigInt::Parse(integerPart);
    } while (UnitOf(rest));
    return integerPart + (decimalPart.empty() ? "" : "." + decimalPart) + suffix;
}

}  // namespace Rungs::BigIntegerExtension
