/*
 * Keeps a label in step with one currency's balance, and holds it back while coins fly in. With an
 * effect set and the object active, a transaction puts the refresh off by one frame, and an effect
 * begun in the meantime cancels it through `needShowPlusEffect`. `countPlusEffectPlaying` counts
 * the effects under way, and the end of the last one sets the label to the balance.
 */
#include "presentation/money/money_displayer.h"

#include <algorithm>

#include "data/money/money_di.h"
#include "data/money/money_format.h"
#include "engine/essentials.h"
#include "foundation/format/big_integer_extension.h"
#include "rx/stream/subscribe_extension.h"

namespace Rungs::MoneyDisplayerSystem {

using namespace DataSystem::Money;

void MoneyDisplayer::SetAnimateAmount(const Decimal& amount) {
    // Kept as a number, so that `PlusAnimationAmount` adds to the amount itself and not to its
    // shortened text.
    currentAnimateAmount = amount;
    textAmount->SetText(useAbbreviated ? BigIntegerExtension::Abbreviated(amount.ToBigInt())
                                       : "$" + MoneyFormat::Format(amount));
}

void MoneyDisplayer::ShowBalance() {
    SetAnimateAmount(MoneyDI::GetAmount(moneyType));
}

void MoneyDisplayer::OnFirstFrame() {
    SubscribeExtension::SubscribeUntilDestroy(
        MoneyDI::onTransaction(),
        [this](const MoneyTransactionData& transaction) { OnTransaction(transaction); }, this);
    // An effect begun before the first frame already drives the label, and shows the balance when
    // it ends.
    if (countPlusEffectPlaying == 0) ShowBalance();
}

void MoneyDisplayer::OnTransaction(const MoneyTransactionData& transaction) {
    if (transaction.moneyType != moneyType) return;
    if (Object().IsActiveInScene() && emissionAndFlyEffect) {
        StartRoutine(RefreshNextFrame());
    } else {
        ShowBalance();
    }
}

Routine MoneyDisplayer::RefreshNextFrame() {
    // Cleared before the wait, so that `Refresh` finds it set only if an effect was asked for
    // since.
    needShowPlusEffect = false;
    refreshIsDue = true;
    co_await NextFrame();
    Refresh();
}

void MoneyDisplayer::OnDisable() {
    // Deactivation ends the routine, and the label would come back showing the old amount.
    if (refreshIsDue && textAmount) Refresh();
}

void MoneyDisplayer::Refresh() {
    refreshIsDue = false;
    if (!needShowPlusEffect) ShowBalance();
}

void MoneyDisplayer::ShowPlusEffect(const Ref<Transform>& emissionPoint, const Decimal& amount,
                                    Callback<> onFinished) {
    if (amount <= 0) return;
    if (!emissionAndFlyEffect || !emissionPoint || !destFlyPoint) {
        throw NullReferenceError(Object().Path() + " needs an effect, and points for it to fly from and to");
    }
    // Comes after the checks, so that a throw leaves no effect counted that would never end.
    BeginCustomPlusEffect();
    const auto onCell = [this](std::int64_t value) {
        if (textAmount) PlusAnimationAmount(value);
    };
    const auto onEnd = [this, onFinished = std::move(onFinished)] {
        // Runs before the callback, which thus finds the count lowered and, after the last effect,
        // the balance on the label.
        FinishPlusEffect();
        onFinished();
    };
    // The cap keeps the conversion in range. What it cuts off is made up when the last effect
    // ends.
    const std::int64_t total = std::min(amount, Decimal(INT64_MAX)).ToInt64();
    emissionAndFlyEffect->Play(emissionPoint, destFlyPoint, total, {this, onCell}, {this, onEnd});
}

void MoneyDisplayer::ShowPlusEffect(const Ref<Transform>& emissionPoint, Callback<> onFinished) {
    // With a balance of 150 and 100 still on the label, 50 fly in. A label at or above the balance
    // gives 0 or less, and nothing starts.
    ShowPlusEffect(emissionPoint, MoneyDI::GetAmount(moneyType) - currentAnimateAmount,
                   std::move(onFinished));
}

void MoneyDisplayer::BeginCustomPlusEffect() {
    needShowPlusEffect = true;
    ++countPlusEffectPlaying;
}

void MoneyDisplayer::EndCustomPlusEffect() {
    if (countPlusEffectPlaying == 0) Log::Error("countPlusEffectPlaying nhỏ hơn 0");
    FinishPlusEffect();
}

void MoneyDisplayer::FinishPlusEffect() {
    // Held at 0, so that an end without a beginning does not upset the count for later effects.
    countPlusEffectPlaying = std::max(countPlusEffectPlaying - 1, 0);
    if (countPlusEffectPlaying == 0 && textAmount) ShowBalance();
}

void MoneyDisplayer::Fields(FieldList& fields) {
    fields("moneyType", moneyType);
    fields("textAmount", textAmount);
    fields("useAbbreviated", useAbbreviated);
    fields("emissionAndFlyEffect", emissionAndFlyEffect);
    fields("destFlyPoint", destFlyPoint);
}

}  // namespace Rungs::MoneyDisplayerSystem
