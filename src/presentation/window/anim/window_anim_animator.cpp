/*
 * Drives an animation player by hand: a move stops the one before it, then a routine samples one
 * state each frame up to its end and calls back. The last sampled position is kept between moves,
 * so a new one picks up where the old one stopped. A closing also keeps its callback in a member,
 * which lets OnDisable finish it.
 */
#include "presentation/window/anim/window_anim_animator.h"

#include "engine/animation/animation_player.h"
#include "engine/essentials.h"

namespace Rungs::Brask::WindowSystem {

void WindowAnimAnimator::Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                              Callback<> onFinished) {
    Abandon();
    WakePlayer();
    StartRoutine(PlayTo(OpenGoal(), duration, ignoreTimeScale, std::move(onFinished)));
}

void WindowAnimAnimator::Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                               Callback<> onFinished) {
    Abandon();
    WakePlayer();
    // Set after Abandon, which clears it, and before the routine starts, because FinishClosing
    // takes it from here.
    currentActionOnFinishedExecuteClose = std::move(onFinished);
    StartRoutine(PlayTo(CloseGoal(), duration, ignoreTimeScale, {this, &WindowAnimAnimator::FinishClosing}));
}

void WindowAnimAnimator::OpenImmediate(Window&, const WindowParameters&) {
    JumpTo(OpenGoal());
}

void WindowAnimAnimator::CloseImmediate(Window&, const WindowParameters&) {
    JumpTo(CloseGoal());
}

void WindowAnimAnimator::Abandon() {
    StopAllRoutines();
    currentActionOnFinishedExecuteClose = nullptr;
}

void WindowAnimAnimator::WakePlayer() {
    animator->Object().SetActive(true);
    animator->SetEnabled(true);
}

void WindowAnimAnimator::JumpTo(const Goal& goal) {
    Abandon();
    Pose(goal.state, goal.end);
}

Routine WindowAnimAnimator::PlayTo(Goal goal, float duration, bool ignoreTimeScale, Callback<> onFinished) {
    // Two states run in opposite senses: a third of the way through one is two thirds through the other.
    float time = duration * (mirrorOpenToClose ? lastNormalized : 1 - lastNormalized);
    // With duration 0.3 and lastNormalized 0.5, a mirrored closing has time 0.15 and end 0, so it
    // runs backwards. A duration of 0 makes both 0, and the division below is not reached.
    const float end = duration * goal.end;
    if (time != end) {
        const float direction = time < end ? 1 : -1;
        while ((end - time) * direction > 0) {
            Pose(goal.state, time / duration);
            co_await EndOfFrame();
            time += direction * Time::Delta(ignoreTimeScale);
        }
        // The last step may overshoot, so the exact end is sampled here.
        Pose(goal.state, goal.end);
    }
    // Also when there was no way to go, or the next move would start from the wrong end of its state.
    lastNormalized = goal.end;
    onFinished();
}

void WindowAnimAnimator::Pose(const std::string& state, float normalizedTime) {
    lastNormalized = normalizedTime;
    animator->Sample(state, normalizedTime);
}

void WindowAnimAnimator::FinishClosing() {
    // Empties the member before the call: the callback may deactivate the object, and OnDisable
    // must then find nothing to finish.
    std::exchange(currentActionOnFinishedExecuteClose, nullptr)();
}

void WindowAnimAnimator::OnCreate() {
    if (!animator) Reset();
    animator->SetSpeed(0);
}

void WindowAnimAnimator::OnDisable() {
    // Copied, because JumpTo clears the member through Abandon.
    if (const Callback<> finish = currentActionOnFinishedExecuteClose) {
        JumpTo(CloseGoal());
        finish();
    }
}

void WindowAnimAnimator::Reset() {
    animator = GetComponent<AnimationPlayer>();
}

void WindowAnimAnimator::Fields(FieldList& fields) {
    if (fields.IsLoading()) Reset();
    fields("animator", animator);
    fields("stateNameOpen", stateNameOpen);
    fields("mirrorOpenToClose", mirrorOpenToClose);
    fields("stateNameClose", stateNameClose);
}

}  // namespace Rungs::Brask::WindowSystem
