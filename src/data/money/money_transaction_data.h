#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "base/collections/ordered_map.h"
#include "data/money/money_type.h"

namespace Rungs::DataSystem::Money {

enum class MoneyTransactionType { Null = -1, Increase, Decrease };
enum class MoneyTransactionResult { Null = -1, Success, NotEnough, Cancel, Error };

/// A transaction's context, passed on unread. "where" and "reason" hold a `std::string`.
using MoneyParameters = OrderedMap<std::string, std::any>;

namespace ParametersWhereReason {

/// Holds those of the two that are not empty.
MoneyParameters Create(std::string_view where, std::string_view reason);

}  // namespace ParametersWhereReason

struct MoneyTransactionData {
    /// Empty when `parameters` has no such entry.
    std::optional<std::string> where() const;
    std::optional<std::string> reason() const;
    void SetWhere(std::string value);
    void SetReason(std::string value);

    MoneyType moneyType = MoneyType::Null;
    MoneyTransactionType transactionType = MoneyTransactionType::Null;
    MoneyTransactionResult result = MoneyTransactionResult::Null;
    /// As asked for, with any fraction.
    Decimal amount;
    std::optional<MoneyParameters> parameters;
};

}  // namespace Rungs::DataSystem::Money
