/*
 * Declares a popup that holds only label references, bound through Fields and filled in
 * OnWindowOpen.
 */
#pragma once

#include "quiz/popup/popup_base.h"

namespace Rungs {
class TextLabel;
}

namespace Rungs::UI {

/// The player's answers, games and winnings so far.
class PopupStatistic final : public PopupBase {
public:
    static Ref<PopupStatistic> Get() { return OfWindow<PopupStatistic>("popup statistic"); }

    void Fields(FieldList& fields) override;

private:
    // Private here, as the call is meant to come through the base class.
    void OnWindowOpen(WindowEventData& data) override;

    Ref<TextLabel> textTotalAns, textCorrectAns, textWrongAns, textPercentCorrect;
    Ref<TextLabel> textGamePlayed, textGameWon, textEarnedMoney;
};

}  // namespace Rungs::UI
