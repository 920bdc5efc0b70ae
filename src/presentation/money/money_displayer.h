#pragma once

#include "data/money/money_type.h"
#include "engine/ui/text_label.h"
#include "presentation/fly/emission_and_fly_effect_ui.h"

namespace Rungs::DataSystem::Money {
struct MoneyTransactionData;
}

namespace Rungs::MoneyDisplayerSystem {

/// A label that follows the balance of one currency. Add money and call `ShowPlusEffect` in the same frame,
/// and instead of jumping it counts up as coins fly in. Main thread only.
class MoneyDisplayer final : public Component {
public:
    /// Shows an amount other than the balance, until the next transaction or the end of an effect.
    void SetAnimateAmount(const Decimal& amount);
    void PlusAnimationAmount(const Decimal& amount) { SetAnimateAmount(currentAnimateAmount + amount); }

    /// An amount of 0 or less does nothing, and `onFinished` is then not called. The label shows the balance
    /// when the last of its effects ends. Throws `NullReferenceError` without an effect or either point.
    void ShowPlusEffect(const Ref<Transform>& emissionPoint, const Decimal& amount,
                        Callback<> onFinished = {});
    /// For what the balance has over the amount shown.
    void ShowPlusEffect(const Ref<Transform>& emissionPoint, Callback<> onFinished = {});

    /// Around a count-up that the caller drives itself.
    void BeginCustomPlusEffect();
    void EndCustomPlusEffect();

    void Fields(FieldList& fields) override;
    void OnFirstFrame() override;
    void OnDisable() override;

    DataSystem::Money::MoneyType moneyType = DataSystem::Money::MoneyType::Coin;
    Ref<TextLabel> textAmount;
    /// "12.3K" rather than "$12,345".
    bool useAbbreviated = false;
    /// Without one, every transaction shows at once.
    Ref<Brask::UI::EmissionAndFlyEffectUI> emissionAndFlyEffect;
    Ref<UiRect> destFlyPoint;

private:
    void OnTransaction(const DataSystem::Money::MoneyTransactionData& transaction);
    Routine RefreshNextFrame();
    void Refresh();
    void ShowBalance();
    void FinishPlusEffect();

    Decimal currentAnimateAmount;
    /// An effect has been asked for since the last transaction.
    bool needShowPlusEffect = false;
    int countPlusEffectPlaying = 0;
    bool refreshIsDue = false;
};

}  // namespace Rungs::MoneyDisplayerSystem
