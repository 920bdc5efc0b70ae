/*
 * Runs the timed revive offer and turns a click, an advert's result or the end of the countdown
 * into one outcome. OnShow stores the callbacks and starts the pulse and the countdown. The
 * buttons report to Decide, which runs one callback and closes the window. A countdown that runs
 * out closes the window undecided, and OnWindowClosed then settles it as finished. The popup can
 * be shown again, so OnShow and OnEnable reset what the last showing left behind.
 */
#include "quiz/play/popups/popup_revive.h"

#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "quiz/flow/game_flow.h"
#include "quiz/play/answer_timer.h"
#include "services/ads/ad_mgr.h"

namespace Rungs::UI {
namespace {

constexpr int kOfferSeconds = 11;
constexpr int kSecondsBeforeDeclining = 3;
constexpr float kHalfFlipSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kInterstitialFactor = 0.75f;

}  // namespace

void PopupRevive::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("_rectRotate", rectRotate);
    fields("buttonWatchVideo", buttonWatchVideo);
    fields("buttonClose", buttonClose);
    fields("_txtTime", txtTime);
    fields("_imgProcess", imgProcess);
    fields("_defaultRevive", defaultRevive);
    fields("_timeUpRevive", timeUpRevive);
}

void PopupRevive::OnCreate() {
    PopupBase::OnCreate();
    canvasBtnClose = buttonClose->GetComponent<CanvasGroup>();
    buttonWatchVideo->onClick.AddListener({this, &PopupRevive::OnWatchVideo});
    buttonClose->onClick.AddListener({this, [this] { Decide(Outcome::Finished); }});
}

void PopupRevive::OnEnable() {
    // The pulse may have been killed halfway through a swing, leaving the button at another size.
    buttonWatchVideo->GetTransform().SetLocalScale(Vec3(1));
    imgProcess->SetFillAmount(1);
}

void PopupRevive::OnDisable() {
    // The pulse restarts itself on completion, so it has to be killed to end.
    pulse.Kill();
    ring.Kill();
}

void PopupRevive::OnShow(Callback<> finish, Callback<> revive, bool isTimeUp) {
    callBackFinish = std::move(finish);
    callBackRevive = std::move(revive);
    // Must be open again before anything can call Decide, which ignores calls once an outcome
    // stands.
    outcome = Outcome::Open;
    timeUpRevive->SetActive(isTimeUp);
    defaultRevive->SetActive(!isTimeUp);
    Pulse();
    StartRoutine(CountDown());
}

void PopupRevive::Pulse() {
    const Ref<Transform> button = &buttonWatchVideo->GetTransform();
    pulse = Sequence()
                .Append(Tweens::Scale(button, 1.05f, 0.5f))
                .Append(Tweens::Scale(button, 0.95f, 0.75f))
                .OnComplete({this, &PopupRevive::Pulse});
}

Routine PopupRevive::CountDown() {
    ring = TurnRing(rectRotate, imgProcess, 0, kOfferSeconds);
    txtTime->SetText(std::to_string(kOfferSeconds));
    // The label starts at 11. Tick 1 turns it to 10, tick 3 to 8 and brings in the close button,
    // and tick 11 to 0.
    for (int tick = 1; tick <= kOfferSeconds; ++tick) {
        co_await GameSeconds(1);
        FlipTimeTo(kOfferSeconds - tick);
        if (tick == kSecondsBeforeDeclining) AllowDeclining();
    }
    co_await NextFrame();
    GetWindow().Close();
}

void PopupRevive::AllowDeclining() {
    // The button takes clicks only once it has fully faded in.
    const auto enable = [this] { canvasBtnClose->SetInteractable(true); };
    Tweens::Alpha(canvasBtnClose, 1, kFadeInSeconds).OnComplete({this, enable});
}

void PopupRevive::FlipTimeTo(int seconds) {
    const Ref<Transform> label = &txtTime->GetTransform();
    Sequence()
        .Append(Tweens::Rotation(label, {0, 90, 0}, kHalfFlipSeconds))
        .AppendCallback({this, [this, seconds] { txtTime->SetText(std::to_string(seconds)); }})
        .Append(Tweens::Rotation(label, Vec3(0), kHalfFlipSeconds));
}

void PopupRevive::OnWatchVideo() {
    // Once the window is closing the offer is over, so no advert is started for it.
    if (GetWindow().IsClosing()) return;
    pulse.Kill();
    AdMgr::Instance().OnRewardView({this, [this] { Decide(Outcome::Revived); }},
                                   {this, [this] { Decide(Outcome::Finished); }});
}

void PopupRevive::Decide(Outcome decided) {
    if (outcome != Outcome::Open) return;
    // Set before the callback and the close, so that a nested call to Decide does nothing and
    // OnWindowClosed sees the final outcome.
    outcome = decided;
    pulse.Kill();
    (outcome == Outcome::Revived ? callBackRevive : callBackFinish)();
    GetWindow().Close();
}

void PopupRevive::OnWindowClosed(WindowEventData&) {
    // A revived player has just watched a rewarded advert and goes on without the interstitial
    // step.
    if (outcome == Outcome::Revived) return;
    // After a decline the outcome is already set and this Decide does nothing; after a countdown
    // that ran out, it is what runs the finish callback.
    GameFlow::AfterInterstitial("onhide_Revive_PopUp", kInterstitialFactor,
                                {this, [this] { Decide(Outcome::Finished); }});
}

}  // namespace Rungs::UI
