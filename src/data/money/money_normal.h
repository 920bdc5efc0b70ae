#pragma once

#include "data/money/money_base.h"

namespace Rungs::DataSystem::Money {

/// A currency whose balance, a whole number, is the singleton inventory item named by its id.
///
/// A transaction stores the balance, counts the amount in the event history, and then is published. One of 0,
/// or whose result is not `Success`, does none of that. A balance beyond 64 bits throws `OverflowError`.
class MoneyNormal : public MoneyBase {
public:
    using MoneyBase::Minus;
    using MoneyBase::Plus;

    virtual MoneyType GetMoneyType() const = 0;

    Decimal Amount() const override;
    void SetDefaultAmount(const Decimal& amount) override;
    /// `Error` when the inventory refuses the new balance.
    MoneyTransactionData Plus(const Decimal& amount, std::optional<MoneyParameters> parameters) override;
    /// `NotEnough` for more than the balance; `Error` for a negative amount, and when the inventory refuses.
    MoneyTransactionData Minus(const Decimal& amount, std::optional<MoneyParameters> parameters) override;

    /// Currencies cannot show notices; this only logs an error that says so.
    void NotifyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess) const;

protected:
    MoneyNormal() = default;
    explicit MoneyNormal(const TransactionStream& stream) : MoneyBase(stream) {}

    bool SetAmount(const Decimal& amount) override;
    virtual void UEHistory_PlusMoney(const Decimal& amount) = 0;
    virtual void UEHistory_MinusMoney(const Decimal& amount) = 0;

private:
    MoneyTransactionData Transact(MoneyTransactionType type, const Decimal& amount,
                                  std::optional<MoneyParameters> parameters);
    MoneyTransactionResult ChangeBalance(MoneyTransactionType type, const Decimal& amount);
};

class MoneyCoin final : public MoneyNormal {
public:
    MoneyCoin() = default;
    explicit MoneyCoin(const TransactionStream& stream) : MoneyNormal(stream) {}

    std::string_view Id() const override;
    MoneyType GetMoneyType() const override { return MoneyType::Coin; }

private:
    void UEHistory_PlusMoney(const Decimal& amount) override;
    void UEHistory_MinusMoney(const Decimal& amount) override;
};

class MoneyGem final : public MoneyNormal {
public:
    MoneyGem() = default;
    explicit MoneyGem(const TransactionStream& stream) : MoneyNormal(stream) {}

    std::string_view Id() const override;
    MoneyType GetMoneyType() const override { return MoneyType::Gem; }

private:
    void UEHistory_PlusMoney(const Decimal& amount) override;
    void UEHistory_MinusMoney(const Decimal& amount) override;
};

}  // namespace Rungs::DataSystem::Money
