#pragma once

#include <initializer_list>

#include "quiz/play/answer_timer.h"
#include "quiz/play/game_sounds.h"
#include "quiz/play/rules.h"

namespace Rungs {

class Button;
class ButtonAnswer;

namespace UI {
class PopupBase;
class PopupConfirmBack;
class PopupHintChart;
class PopupHintOvrane;
class PopupRevive;
class PopupWin;
}  // namespace UI

/// Runs one game, from the first question to the result: the scene "Game Play" is loaded afresh for each.
/// The lifelines are in lifelines.cpp.
class GamePlayManager final : public Component {
public:
    /// The controller of the running game.
    static Ref<GamePlayManager> ins();

    /// Deals a question for the current rung.
    void StartGame();
    void UpdateUI();
    void NextQuestion();
    void OnRevive() { StartGame(); }
    /// Goes on with the same question, and a full timer.
    void OnReviveTimeMode();
    /// Ends the game and shows the result, once. Nothing more of the game happens after it.
    void OnFinish();

    /// A question is being dealt, or an answer revealed.
    bool WaitShowResult() const { return waitShowResult; }
    /// Whether an answer or a lifeline would be taken now.
    bool AcceptsInput() const { return !waitShowResult && !GameIsEnd; }
    /// Takes the answer 0 to 3, and reveals the truth after a pause.
    void OnStartShowResult(int chosen);

    void TimeCountStart();
    void CheckPlayMusic(bool first);
    void PlaySoundCanStop(const Ref<AudioAsset>& sound) { sounds.PlaySoundCanStop(sound); }
    void StopSoundCanStop() { sounds.StopSoundCanStop(); }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Set by a time-up as well, which a revive takes back.
    bool GameIsEnd = false;

private:
    Routine PlayOpening();
    Routine ShowAnswersNextFrame();
    void RestartTimer();

    Routine Reveal(int chosen);
    Routine AfterRightAnswer();
    Routine ShowLadder();
    void ClearQuestion();
    void CountWrongAnswer();
    void OnTimeUp();
    Routine FinishAfterPause();
    bool CanOfferRevive() const;
    void OfferRevive(bool isTimeUp);
    void ShowRightAnswer();
    void ReleaseInput();
    void CloseSilently(std::initializer_list<Ref<UI::PopupBase>> popups);
    void OnBack();

    void BindLifelines();
    void UseLifeline(const Ref<Button>& button, void (GamePlayManager::*lifeline)());
    void FiftyFifty();
    void CallFriend();
    void AskAudience();
    void ChangeQuestion();

    Ref<TextLabel> textMoney, textQuestion;
    PerAnswer<Ref<ButtonAnswer>> buttonAnswers;
    Ref<UI::PopupHintChart> helpChart;
    Ref<UI::PopupHintOvrane> helpCallFriend;
    Ref<UI::PopupWin> popupWin;
    Ref<UI::PopupRevive> popupRevive;
    Ref<UI::PopupConfirmBack> popupConfirmBack;
    Ref<Button> buttonBack, buttonShowReward;
    Ref<Button> buttonHelp50, buttonHelpCallFriend, buttonHelpChart, buttonHelpChange;
    AnswerTimer timer;
    GameSounds sounds;

    Question currentQues;
    bool waitShowResult = true;
    /// 50:50 was used on this question.
    bool isUse50 = false;
    /// The one revive has been offered.
    bool isRevive = false;
    bool blocksInput = false;
    bool finished = false;
};

}  // namespace Rungs
