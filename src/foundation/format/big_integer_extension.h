#pragma once

#include "base/number/decimal.h"

/// Exact products and quotients of big integers, and their short texts. A divisor of 0 throws
/// `DivideByZeroError`, and a negative count of decimals `ArgumentError`.
namespace Rungs::BigIntegerExtension {

/// One step of the short texts: a unit and its suffix.
struct AbbreviatedData {
    AbbreviatedData() = default;
    AbbreviatedData(std::string_view number, std::string symbol)
        : number(BigInt::Parse(number)), symbol(std::move(symbol)) {}

    BigInt number;
    std::string symbol;
};

/// The denominator is a power of ten.
void GetFraction(const Decimal& value, BigInt& numerator, BigInt& denominator);

/// Puts the point `decimals` digits from the right. The decimal part has no trailing zeros, and a minus sign
/// goes with the integer part: "-50" with 3 decimals gives "-0" and "05".
void HandleNumberString(std::string_view numberString, int decimals, std::string& integerPartString,
                        std::string& decimalPartString);

/// The result truncated to `decimals` places, and split as above.
void Multiply(const BigInt& number, const Decimal& multiplier, int decimals, std::string& integerPart,
              std::string& decimalPart);
void Divide(const BigInt& number, const Decimal& divisor, int decimals, std::string& integerPart,
            std::string& decimalPart);
void Divide(const BigInt& number, const BigInt& divisor, int decimals, std::string& integerPart,
            std::string& decimalPart);

/// Toward zero.
BigInt MultiplyFloor(const BigInt& number, const Decimal& multiplier);
BigInt DivideFloor(const BigInt& number, const Decimal& divisor);
BigInt DivideFloor(const BigInt& number, const BigInt& divisor);

/// Upward, judged by the first decimal alone: 2.1 gives 3, but 2.05 gives 2.
BigInt MultiplyCeil(const BigInt& number, const Decimal& multiplier);
BigInt DivideCeil(const BigInt& number, const Decimal& divisor);
BigInt DivideCeil(const BigInt& number, const BigInt& divisor);

/// Half away from zero.
BigInt MultiplyRound(const BigInt& number, const Decimal& multiplier);
BigInt DivideRound(const BigInt& number, const Decimal& divisor);
BigInt DivideRound(const BigInt& number, const BigInt& divisor);

/// The number in the largest of K, M, B and T that fits, truncated to one decimal.
void AbbreviatedAnalytics(const BigInt& number, std::string& integerPart, std::string& decimalPart,
                          std::string& abbreviatedSymbol);
/// "999", "1.9K", and beyond the trillions "1.2KT". A negative number is not shortened.
std::string Abbreviated(const BigInt& number);

}  // namespace Rungs::BigIntegerExtension
