#pragma once

#include <optional>
#include <variant>

#include "base/core/error.h"
#include "base/number/decimal.h"
#include "data/amount/amount_type.h"

namespace Rungs::GameItemSystem {

/// An amount was read in another representation than the one it has.
struct InvalidCastError : Error {
    using Error::Error;
};

/// A number in one of the three representations: `std::int64_t`, `Decimal` or `BigInt`. Each converts to it
/// by itself, so one parameter of this type stands for three overloads.
class Amount {
public:
    Amount(std::signed_integral auto number) : value(std::int64_t{number}) {}
    Amount(Decimal number) : value(std::move(number)) {}
    Amount(BigInt number) : value(std::move(number)) {}

    AmountType Type() const { return static_cast<AmountType>(value.index() + 1); }

    /// Converted; an integer drops the fraction. Throws `OverflowError`.
    template <class T>
    T To() const {
        if (const T* held = std::get_if<T>(&value)) return *held;
        if constexpr (std::is_same_v<T, std::int64_t>) {
            return WholePart().ToInt64();
        } else {
            return T(WholePart());
        }
    }

    /// Not converted: throws `InvalidCastError` unless it is a `T`.
    template <class T>
    const T& Held() const {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw InvalidCastError("The amount has another representation");
    }

    /// Exact, whatever the two representations.
    friend std::weak_ordering operator<=>(const Amount& left, const Amount& right);
    friend bool operator==(const Amount& left, const Amount& right) { return (left <=> right) == 0; }

private:
    BigInt WholePart() const;
    Decimal Fraction() const;

    std::variant<std::int64_t, Decimal, BigInt> value;
};

/// An amount that may be missing.
using AmountObject = std::optional<Amount>;

/// Calls `action` with a zero of the type's representation. Throws `Error` for a type that has none.
template <class Action>
auto WithRepresentation(AmountType type, const Action& action) {
    switch (type) {
        case AmountType::Undefined:
            throw Error(ErrorMessageUtility::AmountTypeIsUndefined());
        case AmountType::Long:
            return action(std::int64_t());
        case AmountType::Decimal:
            return action(Decimal());
        case AmountType::BigInt:
            return action(BigInt());
    }
    throw Error(ErrorMessageUtility::NotSupportAmountType(type));
}

/// Throws as `WithRepresentation` and `Amount::To` do.
Amount Converted(const Amount& amount, AmountType type);

}  // namespace Rungs::GameItemSystem
