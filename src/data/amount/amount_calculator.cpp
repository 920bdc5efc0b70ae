/*
 * Does arithmetic between a typed value and an amount of any representation. Each operation picks
 * a type to calculate in, decimal or big integer, then rounds if asked and converts back to `T`
 * through `Amount::To`, where a result that does not fit shows itself. The variants for missing
 * amounts settle that case first.
 */
#include "data/amount/amount_calculator.h"

#include <functional>

#include "foundation/format/big_integer_extension.h"

namespace Rungs::GameItemSystem {
namespace {

using namespace BigIntegerExtension;

template <class T>
constexpr bool kIsDecimal = std::is_same_v<T, Decimal>;

template <class Choice>
Choice ByRoundType(RoundType roundType, Choice byDefault, Choice down, Choice up) {
    switch (roundType) {
        case RoundType::Default:
            return byDefault;
        case RoundType::Down:
            return down;
        case RoundType::Up:
            return up;
    }
    throw Error(ErrorMessageUtility::NotSupportRoundType(roundType));
}

template <class T>
T Rounded(const Decimal& value, RoundType roundType) {
    // A decimal keeps its fraction here; other combinations are rounded to a whole number.
    if (kIsDecimal<T> && roundType == RoundType::Default) return Amount(value).To<T>();
    const Rounding rounding =
        ByRoundType(roundType, Rounding::HalfToEven, Rounding::Floor, Rounding::Ceiling);
    return Amount(value.Round(0, rounding)).To<T>();
}

template <class Operand>
using BigOperation = BigInt (*)(const BigInt&, const Operand&);

template <class Operand>
BigInt BigQuotient(const BigInt& a, const Operand& divisor, RoundType roundType) {
    // Naming the function type selects the right overload of each of the three names for this
    // operand.
    return ByRoundType<BigOperation<Operand>>(roundType, DivideRound, DivideFloor, DivideCeil)(a, divisor);
}

/// 64-bit integers are worked out in a wider type, so that an overflow shows when the result comes back.
template <class T, class Operation>
T Sum(const Amount& a, const Amount& operand, Operation operation) {
    // With an operand of 0.7, a 64-bit 5 minus it is 4.3 and becomes 4, while a big integer first
    // cuts the operand to 0 and stays 5.
    const bool inDecimal =
        kIsDecimal<T> || (std::is_same_v<T, std::int64_t> && operand.Type() == AmountType::Decimal);
    if (inDecimal) return Amount(operation(a.To<Decimal>(), operand.To<Decimal>())).template To<T>();
    return Amount(operation(a.To<BigInt>(), operand.To<BigInt>())).template To<T>();
}

}  // namespace

template <class T>
T AmountCalculator<T>::Unboxing(const AmountObject& amount, AmountType inputType) {
    // A missing amount of undefined type goes on to `WithRepresentation`, which throws before the
    // lambda could read the empty optional.
    if (!amount && inputType != AmountType::Undefined) return 0;
    return WithRepresentation(inputType,
                              [&]<class Input>(Input) { return Amount(amount->Held<Input>()).To<T>(); });
}

template <class T>
T AmountCalculator<T>::Plus(const T& a, const Amount& operand) {
    return Sum<T>(a, operand, std::plus());
}

template <class T>
T AmountCalculator<T>::Minus(const T& a, const Amount& operand) {
    return Sum<T>(a, operand, std::minus());
}

template <class T>
T AmountCalculator<T>::Multi(const T& a, const Amount& operand, RoundType roundType) {
    if constexpr (!kIsDecimal<T>) {
        // The product of integers is exact, so there is nothing to round; a 64-bit result that is
        // too large throws in `To`.
        if (operand.Type() != AmountType::Decimal) return Amount(a * operand.To<BigInt>()).To<T>();
    }
    if constexpr (std::is_same_v<T, BigInt>) {
        const auto multiply =
            ByRoundType<BigOperation<Decimal>>(roundType, MultiplyRound, MultiplyFloor, MultiplyCeil);
        // `Held` cannot throw here, as the other operand types have returned above.
        return multiply(a, operand.Held<Decimal>());
    } else {
        // 5 times 0.5 is 2.5: for a 64-bit integer, `Default` gives 2, `Down` 2 and `Up` 3.
        return Rounded<T>(a * operand.To<Decimal>(), roundType);
    }
}

template <class T>
T AmountCalculator<T>::Divide(const T& a, const Amount& operand, RoundType roundType) {
    if constexpr (std::is_same_v<T, BigInt>) {
        return operand.Type() == AmountType::Decimal ? BigQuotient(a, operand.Held<Decimal>(), roundType)
                                                     : BigQuotient(a, operand.To<BigInt>(), roundType);
    } else {
        // `Down` is a floor, not a cut toward zero: -7 / 2 is -3.5 and becomes -4.
        return Rounded<T>(a / operand.To<Decimal>(), roundType);
    }
}

template <class T>
T AmountCalculator<T>::DivideObj(const AmountObject& a, const Amount& operand, RoundType roundType) {
    if (a) return Divide(a->Held<T>(), operand, roundType);
    // Zero divided by anything else is 0, so the rounding type is not even looked at.
    if (operand != 0) return 0;
    // From here on the divisor is 0, and its representation decides before `T` does.
    if (operand.Type() != AmountType::Long) throw DivideByZeroError("A missing amount was divided by zero");
    if (kIsDecimal<T>) throw OverflowError("A missing amount divided by zero is no decimal");
    return 0;
}

// The templates are defined in this source file, so the types that other files can link against
// must be instantiated here.
template struct AmountCalculator<std::int64_t>;
template struct AmountCalculator<Decimal>;
template struct AmountCalculator<BigInt>;

}  // namespace Rungs::GameItemSystem
