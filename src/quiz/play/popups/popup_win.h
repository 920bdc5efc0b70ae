#pragma once

#include <optional>

#include "quiz/flow/challenge_lives.h"
#include "quiz/play/game_sounds.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {
class Button;
}
namespace Rungs::MoneyDisplayerSystem {
class MoneyDisplayer;
}

namespace Rungs::UI {

/// The result of a game, however it ended, and the ways on from there.
class PopupWin final : public PopupBase {
public:
    /// Announces the money and pays it exactly once: when the announcement has been typed, or before that if
    /// the game pauses, quits or leaves the scene. Input is blocked until then.
    void UpdateUI(int moneyCollect);

    void Fields(FieldList& fields) override;
    /// Early, so that a payment made at a pause is in the save that the same pause writes.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnPause(bool /*paused*/) override { Pay(); }
    void OnDisable() override { Pay(); }

private:
    void Pay();
    void PayWithFlourish();
    /// Runs `leave` after the chance of an interstitial. Only the first way out counts.
    void Bind(const Ref<Button>& button, const std::string& position, Callback<> leave);

    Ref<MoneyDisplayerSystem::MoneyDisplayer> coinDisplayer;
    Ref<Button> buttonMainMenu, buttonShare, buttonNewGame, buttonPlayChallenge;
    Ref<TextLabel> textMoney;
    Ref<AudioAsset> soundMoneyCount, soundWin;
    ChallengeLives lives;

    std::optional<int> unpaid;
    bool leaving = false;
};

}  // namespace Rungs::UI
