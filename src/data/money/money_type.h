#pragma once

#include "base/number/decimal.h"

namespace Rungs::DataSystem::Money {

enum class MoneyType { Null = -1, Coin, Gem };

/// An amount of one currency.
struct MoneyObject {
    MoneyType moneyType = MoneyType::Coin;
    Decimal amount;
};

}  // namespace Rungs::DataSystem::Money
