/*
 * Drives an `AnimationRun` that is built from the graph by the first call that needs it. While the
 * player is enabled, the engine's animation phase calls `Step`, which advances the run and then
 * writes its pose. Parameters are reached through two finders that log an unknown name and return
 * null, so setters then do nothing and getters give 0 or false.
 */
#include "engine/animation/animation_player.h"

#include <algorithm>

#include "engine/animation/animation_run.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/stored/fields.h"

namespace Rungs {

// Both are defined here because the `unique_ptr` member needs the complete `AnimationRun` to
// delete it.
AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::SetGraph(Ref<AnimationGraph> value) {
    graph = std::move(value);
    // The run points into the old graph, so it must go too, and with it the parameters, layer
    // weights and current states.
    run.reset();
}

AnimationRun& AnimationPlayer::Run() {
    // Building a run reads the rest values of the animated properties, so the first caller fixes
    // them. Without a graph the run is empty: `LayerAt` throws and no parameter is found.
    if (!run)
        run = graph ? std::make_unique<AnimationRun>(*graph, Object()) : std::make_unique<AnimationRun>();
    return *run;
}

void AnimationPlayer::Play(std::string_view state, int layer, float normalizedTime) {
    AnimationRun::Layer& playing = Run().LayerAt(layer);
    const AnimationState* found = playing.design.FindState(state);
    if (!found) return LogUnknown("state", state);
    // A fade of 0 also ends a transition that was under way.
    playing.Enter(*found, normalizedTime, 0);
}

void AnimationPlayer::Update(float seconds) {
    Run().Advance(seconds * speed);
    // Writes every value, so a property that other code has changed since is set again. `Step`
    // skips values equal to the last one written.
    Run().Pose(/*evenIfUnchanged=*/true);
}

void AnimationPlayer::Step() {
    Run().Advance(Time::Delta(realTime) * speed);
    Run().Pose(/*evenIfUnchanged=*/false);
}

void AnimationPlayer::Sample(std::string_view state, float normalizedTime, int layer) {
    Play(state, layer, normalizedTime);
    // Advancing by 0 moves no clock, but due transitions are still taken and a time parameter
    // still replaces `normalizedTime`.
    Update(0);
}

AnimationStateInfo AnimationPlayer::CurrentState(int layer) {
    const AnimationRun::Layer& playing = Run().LayerAt(layer);
    return {playing.state->name, playing.design.name + "." + playing.state->name,
            static_cast<float>(playing.normalizedTime)};
}

bool AnimationPlayer::IsInTransition(int layer) {
    // A transition with a duration of 0 never shows up here.
    return Run().LayerAt(layer).fadeLeft > 0;
}

float AnimationPlayer::LayerWeight(int layer) {
    return Run().LayerAt(layer).weight;
}

void AnimationPlayer::SetLayerWeight(int layer, float weight) {
    Run().LayerAt(layer).weight = std::clamp(weight, 0.0f, 1.0f);
}

float AnimationPlayer::GetFloat(std::string_view name) {
    const float* value = FindFloat(name);
    return value ? *value : 0;
}

void AnimationPlayer::SetFloat(std::string_view name, float value) {
    if (float* parameter = FindFloat(name)) *parameter = value;
}

void AnimationPlayer::SetTrigger(std::string_view name) {
    if (bool* trigger = FindTrigger(name)) *trigger = true;
}

void AnimationPlayer::ResetTrigger(std::string_view name) {
    if (bool* trigger = FindTrigger(name)) *trigger = false;
}

bool AnimationPlayer::IsTriggerSet(std::string_view name) {
    const bool* trigger = FindTrigger(name);
    return trigger && *trigger;
}

float* AnimationPlayer::FindFloat(std::string_view name) {
    // The pointer leads into the run's own map, so it must not be kept across `SetGraph`.
    if (const auto found = Run().floats.find(name); found != Run().floats.end()) return &found->second;
    LogUnknown("float parameter", name);
    return nullptr;
}

bool* AnimationPlayer::FindTrigger(std::string_view name) {
    if (const auto found = Run().triggers.find(name); found != Run().triggers.end()) return &found->second;
    LogUnknown("trigger", name);
    return nullptr;
}

void AnimationPlayer::LogUnknown(std::string_view kind, std::string_view name) const {
    Log::Error("The animation of " + Object().Path() + " has no " + std::string(kind) + " \"" +
               std::string(name) + "\"");
}

void AnimationPlayer::Fields(FieldList& fields) {
    fields("graph", graph);
    fields("speed", speed);
    fields("realTime", realTime);
}

void AnimationPlayer::OnEnable() {
    Engine::Current().On(Phase::Animation).Add({this, &AnimationPlayer::Step});
}

void AnimationPlayer::OnDisable() {
    Engine::Current().On(Phase::Animation).Remove({this, &AnimationPlayer::Step});
}

}  // namespace Rungs
