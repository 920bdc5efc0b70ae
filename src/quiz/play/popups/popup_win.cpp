/*
 * Shows the sum won, pays it out and leads on to the menu, a new game or the daily challenge.
 * UpdateUI parks the sum in unpaid and types the message; when the typing completes, the coins are
 * added and the flourish plays. Emptying unpaid is what keeps a sum from being paid twice. The
 * leaving buttons share one flag, so the first click decides where to go.
 */
#include "quiz/play/popups/popup_win.h"

#include "data/money/money_di.h"
#include "data/prefs/pref_saver.h"
#include "engine/assets/scenes.h"
#include "engine/stored/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "presentation/money/money_displayer.h"
#include "quiz/flow/game_flow.h"
#include "quiz/play/popups/typed_message.h"
#include "quiz/popup/popup_overlay_all.h"

namespace Rungs::UI {
namespace {

constexpr float kInterstitialFactor = 0.75f;

}  // namespace

void PopupWin::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("coinDisplayer", coinDisplayer);
    fields("buttonMainMenu", buttonMainMenu);
    fields("buttonShare", buttonShare);
    fields("buttonNewGame", buttonNewGame);
    fields("textMoney", textMoney);
    fields("soundMoneyCount", soundMoneyCount);
    fields("soundWin", soundWin);
    fields("buttonPlayChallenge", buttonPlayChallenge);
    lives.Fields(fields);
}

void PopupWin::OnCreate() {
    Bind(buttonMainMenu, "mainMenu_btn_winPopUp", [] { GameFlow::LoadScene(SceneDefine::MAIN_MENU); });
    Bind(buttonNewGame, "newGame_btn_winPopUp", [] {
        Scenes::LoadAsync(SceneDefine::GAME_PLAY);
        GameFlow::Track("levelPlay");
    });
    Bind(buttonPlayChallenge, "challenge_btn_winPopUp", &GameFlow::StartDailyChallenge);
    buttonShare->onClick.AddListener([] {});
    PopupBase::OnCreate();
}

void PopupWin::Bind(const Ref<Button>& button, const std::string& position, Callback<> leave) {
    // Position and leave are copied into the listener, as the references passed in do not outlive
    // OnCreate.
    const auto onClick = [=, this] {
        // The flag is set by the first click on any of the bound buttons, so a double click or a
        // second button can't start another scene load.
        if (!std::exchange(leaving, true)) GameFlow::AfterInterstitial(position, kInterstitialFactor, leave);
    };
    button->onClick.AddListener({this, onClick});
}

void PopupWin::UpdateUI(int moneyCollect) {
    AudioManager::Play(soundWin);
    // The overlay stays up until Pay hides it, so each showing relies on Pay being reached.
    PopupOverlayAll::Show();
    GameFlow::CountEarnedMoney(moneyCollect);
    // Set before the typing starts, because its completion reads the sum from here.
    unpaid = moneyCollect;
    TypeMoneyMessage(textMoney, TextIdEnum::win_youwin, moneyCollect)
        .OnComplete({this, &PopupWin::PayWithFlourish});
    buttonPlayChallenge->Object().SetActive(PrefSaver::instance.IsDailyChallenge());
    lives.Show();
    GameFlow::Track("levelEnd", "MoneyCollect", std::to_string(moneyCollect));
}

void PopupWin::Pay() {
    // Taking the sum out and emptying the field in one step makes a second call return without
    // paying. A sum of 0 still counts as unpaid, so the overlay is hidden then too.
    const std::optional<int> amount = std::exchange(unpaid, std::nullopt);
    if (!amount) return;
    PopupOverlayAll::Hide();
    DataSystem::Money::MoneyDI::Coin().Plus(*amount);
}

void PopupWin::PayWithFlourish() {
    // Read before Pay, which empties the field.
    const int amount = unpaid.value_or(0);
    Pay();
    if (amount <= 0) return;
    // The displayer is optional: without it the coins have still been paid and the sound still
    // plays.
    if (coinDisplayer) coinDisplayer->ShowPlusEffect(&textMoney->GetTransform(), amount);
    AudioManager::Play(soundMoneyCount);
}

}  // namespace Rungs::UI
