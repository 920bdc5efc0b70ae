/*
 * Runs the main menu: OnCreate registers the menu for ins, wires the buttons, checks for a new day
 * and turns the banner on. The day check may renew the daily state, then starts a delayed offer of
 * the gift. Popups reach the menu through ins, as the daily gift does to pay its coins through
 * AddMoney.
 */
#include "quiz/menu/main_menu_manager.h"

#include "data/money/money_di.h"
#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "engine/essentials.h"
#include "engine/ui/controls/button.h"
#include "presentation/money/money_displayer.h"
#include "quiz/flow/game_flow.h"
#include "quiz/menu/popups/popup_daily_challenge.h"
#include "quiz/menu/popups/popup_daily_gift.h"
#include "quiz/menu/popups/popup_history.h"
#include "quiz/menu/popups/popup_leader_board.h"
#include "quiz/menu/popups/popup_setting.h"
#include "quiz/menu/popups/popup_statistic.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/analytics_mgr.h"

namespace Rungs::UI {
namespace {

constexpr float kGiftDelaySeconds = 1;

// The slot's own type, so that the reference to the menu has a place of its own.
struct LiveMenu {
    Ref<MainMenuManager> menu;
};

template <class Popup>
void Open() {
    Popup::Get()->GetWindow().Open();
}

}  // namespace

Ref<MainMenuManager> MainMenuManager::ins() {
    return Slot<LiveMenu>().menu;
}

void MainMenuManager::Fields(FieldList& fields) {
    fields("buttonPlay", buttonPlay);
    fields("buttonStatistic", buttonStatistic);
    fields("buttonLeaderBoard", buttonLeaderBoard);
    fields("buttonHistory", buttonHistory);
    fields("buttonLeaderBoard2", buttonLeaderBoard2);
    fields("buttonSetting", buttonSetting);
    fields("buttonDailyGift", buttonDailyGift);
    fields("moneyDisplayer", moneyDisplayer);
}

void MainMenuManager::OnCreate() {
    // A menu created later replaces the earlier one here.
    Slot<LiveMenu>().menu = this;
    buttonPlay->onClick.AddListener(&OnClickPlay);
    buttonStatistic->onClick.AddListener(&Open<PopupStatistic>);
    buttonLeaderBoard->onClick.AddListener(&Open<PopupLeaderBoard>);
    buttonHistory->onClick.AddListener(&Open<PopupHistory>);
    buttonLeaderBoard2->onClick.AddListener([] {});
    buttonSetting->onClick.AddListener(&Open<PopupSetting>);
    buttonDailyGift->onClick.AddListener(&Open<PopupDailyChallenge>);
    CheckNewDay();
    AdMgr::Instance().SetOnBannerView(true);
}

void MainMenuManager::CheckNewDay() {
    const PrefSaver& prefs = PrefSaver::instance;
    // Only the dates are compared: 23:50 to 00:10 is a new day, 08:00 to 20:00 is not.
    if (const DateTime now = Now(); now.Date() > prefs.TimeLogin().Date()) {
        prefs.SetTimeLogin(now);
        prefs.ResetDaily();
    }
    // Started on the same day too, so a gift that was left untaken is offered again each time the
    // menu is created.
    StartRoutine(OfferGift());
}

Routine MainMenuManager::OfferGift() {
    co_await RealSeconds(kGiftDelaySeconds);
    // Asked after the wait, so a gift taken in the meantime is not offered.
    if (PrefSaver::instance.CanTakeDaily()) Open<PopupDailyGift>();
}

void MainMenuManager::OnClickPlay() {
    ++AnalyticsMgr::Instance().numberPlayGame;
    // Clears the mode that StartDailyChallenge may have left set, before the game scene loads.
    PrefSaver::instance.SetIsDailyChallenge(false);
    GameFlow::LoadScene(SceneDefine::GAME_PLAY);
    GameFlow::Track("levelPlay");
}

void MainMenuManager::AddMoney(int amount) {
    DataSystem::Money::MoneyDI::Coin().Plus(amount);
    GameFlow::CountEarnedMoney(amount);
    // The wallet is already paid at this point; the display is optional and adds only the effect,
    // which starts from the play button.
    if (moneyDisplayer) moneyDisplayer->ShowPlusEffect(&buttonPlay->GetTransform(), amount);
}

}  // namespace Rungs::UI
