/*
 * Runs a game from its first question to the final popup. StartGame deals a question, a tap leads
 * through OnStartShowResult to Reveal, and from there the game goes on to the ladder and
 * NextQuestion, to a revive offer, or to OnFinish. The zero-based question index lives in
 * PrefSaver and is raised only after a right answer. Popups and adverts call back at times this
 * class does not control, so those callbacks check `finished`, which OnFinish sets.
 */
#include "quiz/play/game_play_manager.h"

#include "data/prefs/pref_saver.h"
#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "foundation/device/vibration.h"
#include "quiz/content/game_resource.h"
#include "quiz/play/button_answer.h"
#include "quiz/play/popups/hint_popups.h"
#include "quiz/play/popups/popup_confirm_back.h"
#include "quiz/play/popups/popup_revive.h"
#include "quiz/play/popups/popup_reward.h"
#include "quiz/play/popups/popup_win.h"
#include "quiz/popup/popup_overlay_all.h"
#include "quiz/records/daily_challenge_di.h"
#include "quiz/records/history_answer_di.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {
namespace {

constexpr const PrefSaver& prefs = PrefSaver::instance;

constexpr float kOpeningDelaySeconds = 0.1f;
constexpr float kQuestionEntranceSeconds = 0.15f;
constexpr PerAnswer<float> kAnswerEntranceSeconds = {0.25f, 0.3f, 0.35f, 0.4f};
constexpr float kVerdictSeconds = 1;
constexpr float kLadderSeconds = 2.5f;
constexpr float kLastLookSeconds = 2;
/// From this rung on, the music holds its breath during a reveal.
constexpr int kFirstTenseRung = 5;
constexpr float kInterstitialFactor = 2;

void VibrateIfWanted() {
    if (prefs.SettingVibration()) Vibration::VibratePeek();
}

}  // namespace

Ref<GamePlayManager> GamePlayManager::ins() {
    return Slot<Ref<GamePlayManager>>();
}

void GamePlayManager::Fields(FieldList& fields) {
    fields("textMoney", textMoney);
    fields("textQuestion", textQuestion);
    fields("buttonAnswers", buttonAnswers);
    fields("helpChart", helpChart);
    fields("helpCallFriend", helpCallFriend);
    fields("popupWin", popupWin);
    fields("popupRevive", popupRevive);
    fields("popupConfirmBack", popupConfirmBack);
    fields("buttonBack", buttonBack);
    fields("buttonShowReward", buttonShowReward);
    fields("buttonHelp50", buttonHelp50);
    fields("buttonHelpCallFriend", buttonHelpCallFriend);
    fields("buttonHelpChart", buttonHelpChart);
    fields("buttonHelpChange", buttonHelpChange);
    timer.Fields(fields);
    sounds.Fields(fields);
}

void GamePlayManager::OnCreate() {
    // The answer cards reach this object through ins(), which reads the same slot.
    Slot<Ref<GamePlayManager>>() = this;
    buttonBack->onClick.AddListener({this, &GamePlayManager::OnBack});
    buttonShowReward->onClick.AddListener([] { UI::PopupReward::Get()->GetWindow().Open(); });
    BindLifelines();
    AdMgr::Instance().SetOnBannerView(true);
}

void GamePlayManager::OnFirstFrame() {
    // Reset before StartGame, which reads the index for the money label.
    prefs.SetCurrentQuestion(0);
    prefs.SetGameTotal(prefs.GameTotal() + 1);
    StartGame();
    StartRoutine(PlayOpening());
}

Routine GamePlayManager::PlayOpening() {
    co_await RealSeconds(kOpeningDelaySeconds);
    AudioManager::Play(sounds.soundGameStart);
    // Waits for the length of the opening sound, so that the music does not start over it.
    co_await RealSeconds(sounds.soundGameStart->Length());
    CheckPlayMusic(true);
}

void GamePlayManager::CheckPlayMusic(bool first) {
    // The opening routine may get here late, and music must not start again once the game is over.
    if (!finished) sounds.CheckPlayMusic(prefs.CurrentQuestion(), first);
}

// The index has already been raised by AfterRightAnswer, so the music is chosen for the question
// about to be dealt.
void GamePlayManager::NextQuestion() {
    CheckPlayMusic(false);
    StartGame();
}

void GamePlayManager::StartGame() {
    if (finished) return;
    isUse50 = false;
    buttonHelp50->SetInteractable(true);
    // Stays set until ShowAnswersNextFrame has the new cards ready to show.
    waitShowResult = true;
    GameResource& resource = GameResource::Instance();
    currentQues = prefs.IsDailyChallenge()
                      ? resource.GetQuestionWithIDInData(DailyChallengeDI::GetDailyChallengeQuestionID())
                      : resource.GetQuestion();
    UpdateUI();
    // The routine started by UpdateUI waits a frame before it restarts the timer, so this stops
    // the old countdown and not the new one.
    timer.Freeze();
    timer.Show(false);
}

void GamePlayManager::UpdateUI() {
    textMoney->SetText(GameResource::Instance().GetCurrentMoney(prefs.CurrentQuestion()));
    textQuestion->SetText(currentQues.q);
    textQuestion->GetTransform().SetLocalScale(Vec3(0));
    Tweens::Scale(&textQuestion->GetTransform(), 1, kQuestionEntranceSeconds);
    // Help given for the previous question must not stay up beside this one.
    helpChart->GetWindow().CloseImmediateSilent();
    helpCallFriend->GetWindow().CloseImmediateSilent();
    for (const auto& answer : buttonAnswers) answer->Object().SetActive(false);
    StartRoutine(ShowAnswersNextFrame());
}

Routine GamePlayManager::ShowAnswersNextFrame() {
    co_await NextFrame();
    waitShowResult = false;
    for (int i = 0; i < kAnswerCount; ++i)
        buttonAnswers[i]->UpdateUI(currentQues.Answer(i), kAnswerEntranceSeconds[i]);
    RestartTimer();
}

// The setting is read for each question, so a change of it takes effect at the next one. Without
// timed mode the panel is hidden and nothing counts.
void GamePlayManager::RestartTimer() {
    timer.Show(prefs.SettingTimeMode());
    if (!prefs.SettingTimeMode()) return;
    timer.Refill();
    TimeCountStart();
}

// Does not refill, so a call on its own goes on from the time that is left.
void GamePlayManager::TimeCountStart() {
    timer.Start(*this, {this, &GamePlayManager::OnTimeUp});
}

void GamePlayManager::OnStartShowResult(int chosen) {
    AudioManager::Play(sounds.soundChooseAnswer);
    UI::PopupOverlayAll::Show();
    // Records that the overlay is up, so that ReleaseInput knows whether there is one to hide.
    blocksInput = true;
    if (prefs.CurrentQuestion() >= kFirstTenseRung) PlaySoundCanStop(sounds.soundAnswerAccepted);
    VibrateIfWanted();
    waitShowResult = true;
    // Otherwise the time could run out during the suspense, and the question would be counted as
    // wrong on top of its real result.
    timer.StopCount();
    StartRoutine(Reveal(chosen));
}

Routine GamePlayManager::Reveal(int chosen) {
    co_await RealSeconds(DrawSuspenseSeconds(currentQues.d));
    // The overlay goes, but waitShowResult stays set while the verdict is shown.
    ReleaseInput();
    StopSoundCanStop();
    VibrateIfWanted();

    const bool right = chosen == currentQues.CorrectIndex();
    AudioManager::Play(right ? sounds.soundRightAnswer : sounds.soundWrongAnswer);
    buttonAnswers.at(chosen)->UpdateResult(right);
    if (right) {
        co_await AfterRightAnswer();
        co_return;
    }
    CountWrongAnswer();
    // While a revive is on offer the right answer is not given away, since a revived player goes
    // on with the same question.
    if (CanOfferRevive()) {
        co_await RealSeconds(kVerdictSeconds);
        OfferRevive(false);
    } else {
        ShowRightAnswer();
        co_await FinishAfterPause();
    }
}

Routine GamePlayManager::AfterRightAnswer() {
    HistoryAnswerDI::AddCorrectAnswer(currentQues.q);
    prefs.SetAnswerCorrect(prefs.AnswerCorrect() + 1);
    co_await RealSeconds(kVerdictSeconds);

    // Raised after the pause, so the index still belongs to the answered question during the
    // verdict. Indices run from 0, so reaching kRungCount means that the last question was
    // answered.
    prefs.SetCurrentQuestion(prefs.CurrentQuestion() + 1);
    if (prefs.CurrentQuestion() < kRungCount) {
        co_await ShowLadder();
        co_return;
    }
    AudioManager::Play(sounds.soundFinalWIn);
    prefs.SetGameWon(prefs.GameWon() + 1);
    if (prefs.IsDailyChallenge()) DailyChallengeDI::SetDailyChallengeComplete();
    OnFinish();
}

// Shows the ladder between two questions. It is the closing of the ladder that deals the next one,
// whether the player closes it or this routine does after the wait.
Routine GamePlayManager::ShowLadder() {
    const Ref<UI::PopupReward> ladder = UI::PopupReward::Get();
    const auto goOn = [this, ladder] {
        // The player can also open this popup with a button. Actions left in place would then
        // clear the question or deal a new one.
        ladder->actionOpen = ladder->actionClose = nullptr;
        NextQuestion();
    };
    const auto open = [this, ladder, goOn] {
        // The advert may end after the game has finished, when the ladder must no longer open.
        if (finished) return;
        ladder->GetWindow().Open();
        ladder->actionClose = {this, goOn};
    };
    // Set before the advert is requested, so that it is in place whenever the ladder opens.
    ladder->actionOpen = {this, &GamePlayManager::ClearQuestion};
    AdMgr::Instance().OnInterstitialView({this, open}, kInterstitialFactor);
    // A ladder that an advert has held up for longer than this stays until the player closes it.
    co_await RealSeconds(kLadderSeconds);
    // If the player has closed the ladder already, the next question is dealt and there is nothing
    // left to close.
    if (ladder->Object().IsActive()) ladder->GetWindow().Close();
}

void GamePlayManager::ClearQuestion() {
    textQuestion->SetText("");
    // Behind the ladder, what it uncovers as it fades out is put where the next question's entrance
    // starts: no answer cards and no timer, rather than blank cards that vanish and grow again.
    timer.Show(false);
    for (const auto& answer : buttonAnswers) {
        answer->HideUI();
        answer->Object().SetActive(false);
    }
}

void GamePlayManager::CountWrongAnswer() {
    HistoryAnswerDI::AddWrongAnswer(currentQues.q);
    prefs.SetAnswerWrong(prefs.AnswerWrong() + 1);
}

void GamePlayManager::ShowRightAnswer() {
    buttonAnswers[currentQues.CorrectIndex()]->UpdateResult(true);
}

void GamePlayManager::OnTimeUp() {
    // Marks the round as over; OnReviveTimeMode takes this back if the player is revived.
    GameIsEnd = true;
    AudioManager::Play(sounds.soundTimeUp);
    CountWrongAnswer();
    helpChart->GetWindow().Close();
    helpCallFriend->GetWindow().Close();
    // The player was thinking it over; now there is nothing left to think over.
    CloseSilently({popupConfirmBack, UI::PopupReward::Get()});
    if (CanOfferRevive()) {
        OfferRevive(true);
    } else {
        // A separate routine, because this method is an ordinary callback and cannot wait itself.
        StartRoutine(FinishAfterPause());
    }
}

Routine GamePlayManager::FinishAfterPause() {
    co_await RealSeconds(kLastLookSeconds);
    OnFinish();
}

// Allows one offer per game, and only when a reward advert is ready to be shown.
bool GamePlayManager::CanOfferRevive() const {
    return !isRevive && AdMgr::Instance().IsRewardReady();
}

void GamePlayManager::OfferRevive(bool isTimeUp) {
    // Used up by the offer itself, so a player who refuses is not asked again.
    isRevive = true;
    // A refusal first reveals the right answer, then ends the game after two seconds to read it.
    const auto refused = [this] {
        if (finished) return;
        ShowRightAnswer();
        AdMgr::Instance().CallDeLayAction(kLastLookSeconds, {this, &GamePlayManager::OnFinish});
    };
    popupRevive->GetWindow().Open();
    popupRevive->OnShow({this, refused}, {this, &GamePlayManager::OnReviveTimeMode}, isTimeUp);
}

// Brings the same question back without dealing a new one. RestartTimer refills the clock, so in
// timed mode the player has the whole time again.
void GamePlayManager::OnReviveTimeMode() {
    if (finished) return;
    waitShowResult = false;
    GameIsEnd = false;
    RestartTimer();
}

void GamePlayManager::OnBack() {
    if (finished) return;
    popupConfirmBack->GetWindow().Open();
    popupConfirmBack->UpdateUI(GameResource::Instance().TotalMoneyCollect());
}

void GamePlayManager::OnFinish() {
    // Several paths can end the game, among them a delayed action and a routine. The first to
    // arrive sets the flag, and later ones return here.
    if (std::exchange(finished, true)) return;
    GameIsEnd = true;
    // A pending reveal, ladder or final pause would otherwise go on acting on a finished game.
    StopAllRoutines();
    timer.Freeze();
    sounds.StopMusic();
    // The game may end in the middle of the suspense, with its sound still playing and the overlay
    // still up.
    StopSoundCanStop();
    ReleaseInput();
    CloseSilently({helpChart, helpCallFriend, popupRevive, popupConfirmBack, UI::PopupReward::Get()});
    if (prefs.SettingVibration()) Vibration::Vibrate();
    popupWin->GetWindow().Open();
    popupWin->UpdateUI(GameResource::Instance().TotalMoneyCollect());
    AdMgr::Instance().OnReloadBanner();
}

void GamePlayManager::ReleaseInput() {
    // Reveal and OnFinish both come here. The exchange lets one Hide answer one Show, however
    // often this is called.
    if (std::exchange(blocksInput, false)) UI::PopupOverlayAll::Hide();
}

void GamePlayManager::CloseSilently(std::initializer_list<Ref<UI::PopupBase>> popups) {
    // Silently, since a closing is what deals the next question or asks for an advert.
    for (const auto& popup : popups) popup->GetWindow().CloseSilent();
}

}  // namespace Rungs
