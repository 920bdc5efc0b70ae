/*
 * Splits an amount into a big integer and a decimal fraction, so that amounts of different
 * representations can be compared without loss.
 */
#include "data/amount/amount.h"

namespace Rungs::GameItemSystem {

BigInt Amount::WholePart() const {
    if (const auto* decimal = std::get_if<Decimal>(&value)) return decimal->ToBigInt();
    if (const auto* big = std::get_if<BigInt>(&value)) return *big;
    return std::get<std::int64_t>(value);
}

Decimal Amount::Fraction() const {
    const auto* decimal = std::get_if<Decimal>(&value);
    return decimal ? *decimal - decimal->Truncate() : 0;
}

std::weak_ordering operator<=>(const Amount& left, const Amount& right) {
    // Fractions matter when the whole parts tie: 2.5 and 2 tie at 2, then 0.5 exceeds 0.
    const std::weak_ordering whole = left.WholePart() <=> right.WholePart();
    return whole != 0 ? whole : left.Fraction() <=> right.Fraction();
}

Amount Converted(const Amount& amount, AmountType type) {
    return WithRepresentation(type, [&]<class T>(T) { return Amount(amount.To<T>()); });
}

}  // namespace Rungs::GameItemSystem
