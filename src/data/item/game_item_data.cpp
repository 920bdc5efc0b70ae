/*
 * Does arithmetic on an item's amount in the item's own representation: `amountType` selects T,
 * and that type's `AmountCalculator` computes the result. The assignment happens only after the
 * calculation returns, so an exception leaves the old amount. A missing amount is passed on as
 * missing, not replaced by 0 here.
 */
#include "data/item/game_item_data.h"

namespace Rungs::GameItemSystem {

void GameItemData::PlusAmount(const Amount& operand) {
    amountObj = WithRepresentation(
        amountType, [&]<class T>(T) -> Amount { return AmountCalculator<T>::PlusObj(amountObj, operand); });
}

void GameItemData::MinusAmount(const Amount& operand) {
    amountObj = WithRepresentation(
        amountType, [&]<class T>(T) -> Amount { return AmountCalculator<T>::MinusObj(amountObj, operand); });
}

void GameItemData::MultiAmount(const Amount& operand, RoundType roundType) {
    amountObj = WithRepresentation(amountType, [&]<class T>(T) -> Amount {
        return AmountCalculator<T>::MultiObj(amountObj, operand, roundType);
    });
}

void GameItemData::DivideAmount(const Amount& operand, RoundType roundType) {
    amountObj = WithRepresentation(amountType, [&]<class T>(T) -> Amount {
        return AmountCalculator<T>::DivideObj(amountObj, operand, roundType);
    });
}

}  // namespace Rungs::GameItemSystem
