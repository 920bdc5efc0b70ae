#pragma once

#include <string>

namespace Rungs::GameItemSystem {

enum class AmountType { Undefined, Long, Decimal, BigInt };
/// `Down` is the floor and `Up` the ceiling.
enum class RoundType { Default, Down, Up };

namespace ErrorMessageUtility {

std::string AmountTypeIsUndefined();
std::string NotSupportAmountType(AmountType amountType);
std::string NotSupportRoundType(RoundType roundType);

}  // namespace ErrorMessageUtility
}  // namespace Rungs::GameItemSystem
