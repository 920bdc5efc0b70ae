#pragma once

#include <string>
#include <string_view>

#include "data/money/money_type.h"

namespace Rungs::DataSystem::Money {

namespace MoneyFormat {

/// The whole part, with the current culture's digit grouping.
std::string Format(const Decimal& amount);

}  // namespace MoneyFormat

namespace MoneyExtension {

/// "coin" or "gem" in any case; another text logs an error and gives `Null`.
MoneyType FromString(std::string_view moneyType);
/// The label markup that shows the currency's icon.
std::string GetTextIcon(MoneyType moneyType);

/// In the invariant culture, with at most two decimals.
std::string ToString(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator = true);
/// With the icon after the amount, and before it.
std::string ToStringWithIcon(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator = true);
std::string ToStringWithIconReverse(MoneyType moneyType, const Decimal& amount,
                                    bool thousandsSeparator = true);

}  // namespace MoneyExtension
}  // namespace Rungs::DataSystem::Money
