/*
 * Builds the error texts for amount and rounding types that a caller cannot handle, adding the
 * enum's name where there is a value to show.
 */
#include "data/amount/amount_type.h"

#include "base/core/enum_names.h"

namespace Rungs::GameItemSystem::ErrorMessageUtility {

std::string AmountTypeIsUndefined() {
    return "Amount type is undefined";
}

std::string NotSupportAmountType(AmountType amountType) {
    return "Not support amountType: " + EnumName(amountType);
}

std::string NotSupportRoundType(RoundType roundType) {
    return "Not support round type: " + EnumName(roundType);
}

}  // namespace Rungs::GameItemSystem::ErrorMessageUtility
