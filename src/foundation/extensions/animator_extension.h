#pragma once

#include <string>

#include "engine/animation/animation_player.h"
#include "engine/tween/tween.h"

namespace Rungs::AnimatorExtension {

/// Whether layer 0 is in that state, named by its short name or full path, out of any transition and at least
/// that far through.
bool IsAnimationFinished(AnimationPlayer& animator, std::string_view stateName, float finishAtNormalizedTime);

/// Looks now and at the end of each frame, and calls back at the first end of a frame after it has seen the
/// state, by its short name, that far through. The wait ends without a call when the host or the player goes.
RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, int layerIndex,
                                std::string stateName, float finishAtNormalizedTime, Callback<> onFinished);
/// These two watch layer 0. The second passes the game time that is left of `durationNeed`, or 0.
RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, std::string stateName,
                                float finishAtNormalizedTime, Callback<> onFinished);
RoutineHandle OnFinishAnimation(AnimationPlayer& animator, Component& routineRunner, std::string stateName,
                                float durationNeed, float finishAtNormalizedTime,
                                Callback<float> onStateFinish);

void ResetAllTrigger(AnimationPlayer& animator);

Tween DoLayerWeight(AnimationPlayer& animator, int layerIndex, float toWeight, float duration);
Tween DoLayerWeight(AnimationPlayer& animator, int layerIndex, float fromWeight, float toWeight,
                    float duration);

}  // namespace Rungs::AnimatorExtension
