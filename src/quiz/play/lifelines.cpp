/*
 * Turns clicks on the four help buttons into lifelines. A click passes through UseLifeline, which
 * refuses it while no input is accepted, lets the first use go free and puts later ones behind a
 * rewarded advert. The lifelines then remove answer buttons, open a hint popup or deal another
 * question.
 */
#include "engine/ui/controls/button.h"
#include "quiz/play/button_answer.h"
#include "quiz/play/game_play_manager.h"
#include "quiz/play/popups/hint_popups.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {

void GamePlayManager::BindLifelines() {
    const auto bind = [this](const Ref<Button>& button, void (GamePlayManager::*lifeline)()) {
        // The button and the method are captured as copies, because the references passed to bind
        // are gone by the time of a click.
        button->onClick.AddListener({this, [=, this] { UseLifeline(button, lifeline); }});
    };
    bind(buttonHelp50, &GamePlayManager::FiftyFifty);
    bind(buttonHelpCallFriend, &GamePlayManager::CallFriend);
    bind(buttonHelpChart, &GamePlayManager::AskAudience);
    bind(buttonHelpChange, &GamePlayManager::ChangeQuestion);
}

void GamePlayManager::UseLifeline(const Ref<Button>& button, void (GamePlayManager::*lifeline)()) {
    if (!AcceptsInput()) return;
    // The advert badge is also the record that the free use is spent.
    const Ref<SceneObject> badge = button->Object().Find("Ads");
    if (!badge->IsActive()) {
        badge->SetActive(true);
        (this->*lifeline)();
        return;
    }
    const auto paid = [this, lifeline] {
        // Asked again because the game may have moved on while the advert ran.
        if (AcceptsInput()) (this->*lifeline)();
    };
    AdMgr::Instance().OnRewardView({this, paid}, {this, [button] { button->SetInteractable(false); }});
}

void GamePlayManager::FiftyFifty() {
    AudioManager::Play(sounds.soundHelp50);
    // The first use on a question removes the drawn answers, a second one every wrong answer. With
    // the right answer at 2, the second removes 0, 1 and 3, which leaves this lifeline nothing to
    // do.
    if (!std::exchange(isUse50, true)) {
        for (const int wrong : DrawAnswersToRemove(currentQues.CorrectIndex()))
            buttonAnswers[wrong]->Remove();
        return;
    }
    buttonHelp50->SetInteractable(false);
    for (int i = 0; i < kAnswerCount; ++i) {
        if (i != currentQues.CorrectIndex()) buttonAnswers[i]->Remove();
    }
}

void GamePlayManager::CallFriend() {
    timer.Freeze();
    PlaySoundCanStop(sounds.soundHelpCall);
    helpCallFriend->GetWindow().Open();
    helpCallFriend->UpdateUI(currentQues.CorrectIndex());
}

void GamePlayManager::AskAudience() {
    timer.Freeze();
    PlaySoundCanStop(sounds.soundHelpChart);
    PerAnswer<bool> onOffer;
    // Read from the buttons themselves, so answers taken away by 50:50 get no bar in the chart.
    for (int i = 0; i < kAnswerCount; ++i) onOffer[i] = buttonAnswers[i]->Object().IsActive();
    helpChart->GetWindow().Open();
    helpChart->UpdateUI(onOffer, currentQues.CorrectIndex());
}

void GamePlayManager::ChangeQuestion() {
    AudioManager::Play(sounds.soundHelpChange);
    StartGame();
}

}  // namespace Rungs
