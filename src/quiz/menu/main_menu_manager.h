#pragma once

#include "engine/core/component.h"

namespace Rungs {
class Button;
}

namespace Rungs::MoneyDisplayerSystem {
class MoneyDisplayer;
}

namespace Rungs::UI {

/// The main menu: starts a new day, offers its gift, and opens the popups or a game.
class MainMenuManager final : public Component {
public:
    /// The one last created; none once its scene has gone.
    static Ref<MainMenuManager> ins();

    /// On a later calendar day than the last visit, renews the gift and the challenge's lives; a clock that
    /// was set back changes nothing. A second later the gift is offered, if it is still to be taken.
    void CheckNewDay();
    /// Pays coins, counts them as earned, and flies them into the wallet.
    void AddMoney(int amount);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    static void OnClickPlay();
    static Routine OfferGift();

    Ref<Button> buttonPlay, buttonStatistic, buttonLeaderBoard, buttonHistory, buttonLeaderBoard2,
        buttonSetting;
    /// Opens the calendar of the daily challenge; the gift has no button.
    Ref<Button> buttonDailyGift;
    Ref<MoneyDisplayerSystem::MoneyDisplayer> moneyDisplayer;
};

}  // namespace Rungs::UI
