/*
 * Keeps each currency's balance in the inventory and runs gains and spends through one path.
 * `Transact` has `ChangeBalance` check and store the new balance, then counts the amount in the
 * event history and emits the record. No balance is held here, so each reading asks the inventory.
 * The coin and gem classes add only their ids, types and history keys.
 */
#include "data/money/money_normal.h"

#include "base/core/log.h"
#include "data/history/ue_history.h"
#include "data/history/ueh_library.h"
#include "data/inventory/inventory_di.h"

namespace Rungs::DataSystem::Money {

using namespace Brask::UserEventHistorySystem;
using namespace GameItemSystem;

Decimal MoneyNormal::Amount() const {
    return InventoryDI::Singleton::GetAmount(Id());
}

bool MoneyNormal::SetAmount(const Decimal& amount) {
    // The new total is converted, not the amount, so a fraction in the amount takes part in the
    // sum before it is lost. A total out of range throws before the inventory is called.
    return InventoryDI::Singleton::SetAmount(Id(), amount.ToInt64());
}

void MoneyNormal::SetDefaultAmount(const Decimal& amount) {
    // Undefined is not the same as 0: a player who has spent everything does not get the starting
    // balance again. This does not pass through `Transact`, so it is neither counted nor emitted
    // here.
    if (InventoryDI::Singleton::IsAmountUndefined(Id())) InventoryDI::Add(Id(), amount.ToInt64());
}

MoneyTransactionData MoneyNormal::Plus(const Decimal& amount, std::optional<MoneyParameters> parameters) {
    return Transact(MoneyTransactionType::Increase, amount, std::move(parameters));
}

MoneyTransactionData MoneyNormal::Minus(const Decimal& amount, std::optional<MoneyParameters> parameters) {
    return Transact(MoneyTransactionType::Decrease, amount, std::move(parameters));
}

MoneyTransactionData MoneyNormal::Transact(MoneyTransactionType type, const Decimal& amount,
                                           std::optional<MoneyParameters> parameters) {
    MoneyTransactionData record{GetMoneyType(), type, MoneyTransactionResult::Success, amount,
                                std::move(parameters)};
    // Zero counts as a success, though the inventory, the history and the subscribers see nothing
    // of it.
    if (amount.IsZero()) return record;
    record.result = ChangeBalance(type, amount);
    if (record.result != MoneyTransactionResult::Success) return record;

    if (type == MoneyTransactionType::Increase) {
        UEHistory_PlusMoney(amount);
    } else {
        UEHistory_MinusMoney(amount);
    }
    // Comes last, so that a subscriber who reads the balance or the history finds this transaction
    // already in them.
    onTransactionInternal.Emit(record);
    return record;
}

MoneyTransactionResult MoneyNormal::ChangeBalance(MoneyTransactionType type, const Decimal& amount) {
    const bool spends = type == MoneyTransactionType::Decrease;
    // Must come before the balance check, which a negative amount would pass: with 100 held,
    // taking away -50 would leave 150.
    if (spends && amount < 0) return MoneyTransactionResult::Error;
    // Spending the whole balance is allowed: 100 out of 100 leaves 0.
    if (spends && !IsEnoughAmount(amount)) return MoneyTransactionResult::NotEnough;
    const bool stored = SetAmount(spends ? Amount() - amount : Amount() + amount);
    return stored ? MoneyTransactionResult::Success : MoneyTransactionResult::Error;
}

void MoneyNormal::NotifyTransactionData(const MoneyTransactionData&, bool) const {
    Log::Error("Chức năng Notify không hoạt động vì không có ToastSystem -> hãy import");
}

// This one id names the inventory item and is also what `MoneyDI` compares with to find the
// currency.
std::string_view MoneyCoin::Id() const {
    return GameItemIdDefine::coin;
}

void MoneyCoin::UEHistory_PlusMoney(const Decimal& amount) {
    UEHistory::PlusAmountToday(UEHLibrary::plus_coin, amount);
}

void MoneyCoin::UEHistory_MinusMoney(const Decimal& amount) {
    // Spending has a counter of its own and is added as a positive number: 30 coins spent add 30
    // to `minus_coin`.
    UEHistory::PlusAmountToday(UEHLibrary::minus_coin, amount);
}

std::string_view MoneyGem::Id() const {
    return GameItemIdDefine::gem;
}

void MoneyGem::UEHistory_PlusMoney(const Decimal& amount) {
    UEHistory::PlusAmountToday(UEHLibrary::plus_gem, amount);
}

void MoneyGem::UEHistory_MinusMoney(const Decimal& amount) {
    UEHistory::PlusAmountToday(UEHLibrary::minus_gem, amount);
}

}  // namespace Rungs::DataSystem::Money
