#include "foundation/extensions/animator_extension.h"

#include "engine/core/time.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"

namespace Rungs::AnimatorExtension {
namespace {

bool HasReached(AnimationPlayer& animator, int layer, float normalizedTime) {
    return !animator.IsInTransition(layer) && animator.CurrentState(layer).normalizedTime >= normalizedTime;
}

Routine AwaitState(Ref<AnimationPlayer> animator, int layer, std::string stateName, float normalizedTime,
                   Callback<> onFinished) {
    animator->Update(0);
    for (bool finished = false; !finished;) {
        if (!animator) co_return;
        finished =
            animator->CurrentState(layer).name == stateName && HasReached(*animator, layer, normalizedTime);
        co_await EndOfFrame();
    }
    onFinished();
}

}  // namespace

bool IsAnimationFinished(AnimationPlayer& animator, std::string_view stateName,
                         float finishAtNormalizedTime) {
    animator.Update(0);
    return animator.CurrentState().IsName(stateName) && HasReached(animator, 0, finishAtNormalizedTime);
}

RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, int layerIndex,
                                std::string stateName, float finishAtNormalizedTime, Callback<> onFinished) {
    return routineRunner.StartRoutine(AwaitState(&animator, layerIndex, std::move(stateName),
                                                 finishAtNormalizedTime, std::move(onFinished)));
}

RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, std::string stateName,
                                float finishAtNormalizedTime, Callback<> onFinished) {
    return OnFinishAnimation(animator, routineRunner, 0, std::move(stateName), finishAtNormalizedTime,
                             std::move(onFinished));
}

RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, std::string stateName,
                                float durationNeed, float finishAtNormalizedTime,
                                Callback<float> onStateFinish) {
    const double deadline = Time::Game() + durationNeed;
    return OnFinishAnimation(animator, routineRunner, std::move(stateName), finishAtNormalizedTime, [=] {
        onStateFinish(static_cast<float>(std::max(deadline - Time::Game(), 0.0)));
    });
}

void ResetAllTrigger(AnimationPlayer& animator) {
    for (const std::string& name : animator.TriggerNames()) animator.ResetTrigger(name);
}

Tween DoLayerWeight(AnimationPlayer& animator, int layerIndex, float toWeight, float duration) {
    return Tweens::Value(
        &animator, [&animator, layerIndex] { return animator.LayerWeight(layerIndex); },
        [&animator, layerIndex](float weight) { animator.SetLayerWeight(layerIndex, weight); }, toWeight,
        duration);
}

Tween DoLayerWeight(AnimationPlayer& animator, int layerIndex, float fromWeight, float toWeight,
                    float duration) {
    return Tweens::Value(&animator, fromWeight, toWeight, duration, [&animator, layerIndex](float weight) {
        animator.SetLayerWeight(layerIndex, weight);
    });
}

}  // namespace Rungs::AnimatorExtension
