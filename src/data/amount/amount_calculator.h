#pragma once

#include "data/amount/amount.h"

namespace Rungs::GameItemSystem {

/// Arithmetic whose result is a `T`, with an operand of any representation. A result that does not fit throws
/// `OverflowError`, a divisor of 0 `DivideByZeroError`, and an unknown amount type or rounding `Error`.
template <class T>
struct AmountCalculator {
    static Amount Boxing(const T& value, AmountType outputType) { return Converted(value, outputType); }
    /// A missing amount is 0. Throws `InvalidCastError` for one that is not of `inputType`.
    static T Unboxing(const AmountObject& amount, AmountType inputType);

    /// With a decimal operand, a 64-bit integer drops the result's fraction, and a big integer the operand's.
    static T Plus(const T& a, const Amount& operand);
    static T Minus(const T& a, const Amount& operand);

    /// `Default` leaves a decimal as it is and rounds a 64-bit integer half to even; a big integer is rounded
    /// as `BigIntegerExtension` does it. A product of two integers ignores `roundType`.
    static T Multi(const T& a, const Amount& operand, RoundType roundType);
    static T Divide(const T& a, const Amount& operand, RoundType roundType);

    // The same on an amount that is a `T`, or missing, which counts as 0.
    static T PlusObj(const AmountObject& a, const Amount& operand) {
        return Plus(a ? a->Held<T>() : 0, operand);
    }
    static T MinusObj(const AmountObject& a, const Amount& operand) {
        return Minus(a ? a->Held<T>() : 0, operand);
    }
    static T MultiObj(const AmountObject& a, const Amount& operand, RoundType roundType) {
        return a ? Multi(a->Held<T>(), operand, roundType) : 0;
    }
    /// A missing amount divided by a 64-bit 0 is 0 as an integer, and overflows as a decimal.
    static T DivideObj(const AmountObject& a, const Amount& operand, RoundType roundType);
};

using AmountCalculator_Long = AmountCalculator<std::int64_t>;
using AmountCalculator_Decimal = AmountCalculator<Decimal>;
using AmountCalculator_BigInt = AmountCalculator<BigInt>;

}  // namespace Rungs::GameItemSystem
