/*
 * Sets out what a currency offers: a balance to read, and gains and spends that give back a
 * record. The short forms of `Plus` and `Minus` all end in the two virtual ones that take optional
 * parameters, so a derived currency writes each operation once. This class emits nothing itself;
 * that is left to the derived class.
 */
#pragma once

#include "data/money/money_transaction_data.h"
#include "rx/stream/subject.h"

namespace Rungs::DataSystem::Money {

using TransactionStream = Brask::RxSystem::Subject<MoneyTransactionData>;

/// One currency. Main thread only.
class MoneyBase {
public:
    /// With a stream of its own.
    MoneyBase() = default;
    // Currencies may be given one stream, as `MoneyDI` does, so that a subscriber hears them all.
    explicit MoneyBase(const TransactionStream& stream) : onTransactionInternal(stream) {}
    virtual ~MoneyBase() = default;

    virtual std::string_view Id() const = 0;
    virtual Decimal Amount() const = 0;
    // A balance equal to the amount is enough. A negative amount passes for a balance of 0, so the
    // sign needs a check of its own.
    bool IsEnoughAmount(const Decimal& amount) const { return Amount() >= amount; }
    /// The starting balance: it does nothing once a balance has been stored.
    virtual void SetDefaultAmount(const Decimal& amount) = 0;

    virtual MoneyTransactionData Plus(const Decimal& amount, std::optional<MoneyParameters> parameters) = 0;
    virtual MoneyTransactionData Minus(const Decimal& amount, std::optional<MoneyParameters> parameters) = 0;
    // An override of `Plus` or `Minus` hides these forms in the derived class, unless it brings
    // them back with `using` as `MoneyNormal` does.
    MoneyTransactionData Plus(const Decimal& amount) { return Plus(amount, std::nullopt); }
    MoneyTransactionData Minus(const Decimal& amount) { return Minus(amount, std::nullopt); }
    MoneyTransactionData Plus(const Decimal& amount, std::string_view where, std::string_view reason) {
        return Plus(amount, Context(where, reason));
    }
    MoneyTransactionData Minus(const Decimal& amount, std::string_view where, std::string_view reason) {
        return Minus(amount, Context(where, reason));
    }

    Brask::RxSystem::Observable<MoneyTransactionData>& onTransaction() { return onTransactionInternal; }

protected:
    /// False when the balance could not be stored.
    virtual bool SetAmount(const Decimal& amount) = 0;

    TransactionStream onTransactionInternal;

private:
    static std::optional<MoneyParameters> Context(std::string_view where, std::string_view reason) {
        MoneyParameters parameters = ParametersWhereReason::Create(where, reason);
        // Two empty texts give no parameters, just as the form with the amount alone does; "shop"
        // and "" give a map with "where" only.
        return parameters.empty() ? std::nullopt : std::optional(std::move(parameters));
    }
};

}  // namespace Rungs::DataSystem::Money
