#pragma once

#include "data/money/money_normal.h"

/// The player's two currencies: `MoneyDI::Coin().Plus(500)`. Main thread only.
namespace Rungs::DataSystem::Money::MoneyDI {

/// Every transaction of either currency, once the new balance is stored and counted.
TransactionStream& onTransaction();
MoneyCoin& Coin();
MoneyGem& Gem();

bool IsMoneyId(std::string_view id);
/// Logs an error and gives 0 for what is no currency.
Decimal GetAmount(MoneyType moneyType);

// By item id; any but "coin" and "gem" throws `Error`.
MoneyTransactionData PlusMoney(std::string_view gameItemID, const Decimal& amount,
                               std::optional<MoneyParameters> parameters = {});
MoneyTransactionData PlusMoney(std::string_view gameItemID, const Decimal& amount, std::string_view where,
                               std::string_view reason);
MoneyTransactionData MinusMoney(std::string_view gameItemID, const Decimal& amount,
                                std::optional<MoneyParameters> parameters = {});
MoneyTransactionData MinusMoney(std::string_view gameItemID, const Decimal& amount, std::string_view where,
                                std::string_view reason);

/// Hands the record to its currency's `NotifyTransactionData`.
void NotifyMoneyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess);

}  // namespace Rungs::DataSystem::Money::MoneyDI
