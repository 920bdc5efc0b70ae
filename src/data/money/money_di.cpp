/*
 * Keeps both currencies and their common stream in one `Currencies` object, reached through
 * `Slot`, and routes calls to one currency by type or by item id. A type that is no currency gives
 * a null pointer, which the callers log; an unknown id throws.
 */
#include "data/money/money_di.h"

#include "base/core/enum_names.h"
#include "base/core/log.h"
#include "engine/core/slot.h"

namespace Rungs::DataSystem::Money::MoneyDI {
namespace {

// Members are initialised in the order of declaration, so the stream must stay above the two
// currencies that are constructed from it.
struct Currencies {
    TransactionStream onTransaction;
    MoneyCoin coin{onTransaction};
    MoneyGem gem{onTransaction};
};

// Null for any other type, so the caller has to test the result before use.
MoneyNormal* OfType(MoneyType moneyType) {
    if (moneyType == MoneyType::Coin) return &Coin();
    return moneyType == MoneyType::Gem ? &Gem() : nullptr;
}

// The match is exact and minds the case: "gem" is found, "Gem" throws.
MoneyNormal& WithId(std::string_view id) {
    if (id == Coin().Id()) return Coin();
    if (id == Gem().Id()) return Gem();
    throw Error("Not support this money: " + std::string(id));
}

}  // namespace

TransactionStream& onTransaction() {
    return Slot<Currencies>().onTransaction;
}

MoneyCoin& Coin() {
    return Slot<Currencies>().coin;
}

MoneyGem& Gem() {
    return Slot<Currencies>().gem;
}

// Tells beforehand whether `PlusMoney` and `MinusMoney` will accept the id, since it compares with
// the same two ids as `WithId`.
bool IsMoneyId(std::string_view id) {
    return id == Coin().Id() || id == Gem().Id();
}

Decimal GetAmount(MoneyType moneyType) {
    if (const MoneyNormal* currency = OfType(moneyType)) return currency->Amount();
    Log::Error("Not code for money type: " + EnumName(moneyType));
    // The caller cannot tell this 0 from an empty balance; only the log shows the difference.
    return 0;
}

MoneyTransactionData PlusMoney(std::string_view gameItemID, const Decimal& amount,
                               std::optional<MoneyParameters> parameters) {
    // The currency is found first, so an unknown id throws before any balance changes.
    return WithId(gameItemID).Plus(amount, std::move(parameters));
}

MoneyTransactionData PlusMoney(std::string_view gameItemID, const Decimal& amount, std::string_view where,
                               std::string_view reason) {
    // `MoneyBase` packs the two texts into parameters, after which this runs as the form above
    // does.
    return WithId(gameItemID).Plus(amount, where, reason);
}

MoneyTransactionData MinusMoney(std::string_view gameItemID, const Decimal& amount,
                                std::optional<MoneyParameters> parameters) {
    return WithId(gameItemID).Minus(amount, std::move(parameters));
}

MoneyTransactionData MinusMoney(std::string_view gameItemID, const Decimal& amount, std::string_view where,
                                std::string_view reason) {
    return WithId(gameItemID).Minus(amount, where, reason);
}

void NotifyMoneyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess) {
    // The record itself names its currency. One left at its default type, `Null`, goes to the
    // error branch.
    if (const MoneyNormal* currency = OfType(transactionInfo.moneyType)) {
        currency->NotifyTransactionData(transactionInfo, notifyWhenSuccess);
    } else {
        Log::Error("Chưa code loại MoneyType này: " + EnumName(transactionInfo.moneyType));
    }
}

}  // namespace Rungs::DataSystem::Money::MoneyDI
