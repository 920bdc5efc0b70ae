/*
 * Moves an `Amount` between memory and a save node, with the representation choosing the typed
 * getter or setter. What is neither Decimal nor BigInt goes through the long accessors.
 */
#include "data/amount/amount_node.h"

namespace Rungs::GameItemSystem {

using Brask::SaveGameSystem::SGNode;

Amount ReadAmount(const SGNode& amountNode, AmountType type) {
    return WithRepresentation(type, [&]<class T>(T) -> Amount {
        // These are plain `if`s, so each return is compiled for every T and must convert to
        // `Amount`.
        if (std::is_same_v<T, Decimal>) return amountNode.GetDecimal();
        if (std::is_same_v<T, BigInt>) return amountNode.GetBigInt();
        return amountNode.GetLong();
    });
}

void WriteAmount(const SGNode& amountNode, const Amount& amount) {
    if (amount.Type() == AmountType::Decimal) {
        amountNode.SetDecimal(amount.Held<Decimal>());
    } else if (amount.Type() == AmountType::BigInt) {
        amountNode.SetBigInt(amount.Held<BigInt>());
    } else {
        amountNode.SetLong(amount.Held<std::int64_t>());
    }
}

}  // namespace Rungs::GameItemSystem
