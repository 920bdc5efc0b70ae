/*
 * Plays a graph on the objects under one root. The constructor turns tracks into channels, one for
 * each pair of object and property, with a curve for each state that animates it. `Advance` moves
 * the clocks and takes transitions, and `Pose` then blends the layers in order and writes the
 * results. A layer's `pose` and `fadeFrom` share the indexes of `channels`.
 */
#include "engine/animation/animation_run.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace Rungs {

void AnimationRun::Layer::Enter(const AnimationState& next, float startTime, float fadeSeconds) {
    state = &next;
    normalizedTime = startTime;
    fadeLength = fadeLeft = fadeSeconds;
    // `pose` may itself be partway through a fade, so an interrupted transition goes on from there
    // without a jump.
    fadeFrom = pose;
}

AnimationRun::AnimationRun(const AnimationGraph& graph, SceneObject& root) {
    for (const std::string& name : graph.floats) floats[name] = 0;
    for (const std::string& name : graph.triggers) triggers[name] = false;
    for (const AnimationLayer& layer : graph.layers) {
        layers.push_back({layer, &layer.states.at(0), layer.weight});
        for (const AnimationState& state : layer.states) {
            for (const AnimationTrack& track : state.tracks) Guarded([&] { Bind(state, track, root); });
        }
    }
    // The sizes are final only once all tracks are bound. The `Blend` calls then fill each layer's
    // pose without writing to objects, so that an early transition has something to fade from.
    for (Layer& layer : layers) layer.pose.resize(channels.size());
    for (std::size_t i = 0; i < channels.size(); ++i) Blend(i);
}

void AnimationRun::Bind(const AnimationState& state, const AnimationTrack& track, SceneObject& root) {
    const Ref<SceneObject> object = track.path.empty() ? &root : root.Find(track.path);
    if (!object)
        throw KeyNotFoundError("The animation of " + root.Path() + " finds no \"" + track.path + "\"");
    auto channel = std::ranges::find_if(channels, [&](const Channel& known) {
        return known.object == object && known.property == track.property;
    });
    if (channel == channels.end()) {
        // The rest value is read once, by the first track to use this property, before the run has
        // posed anything.
        channel = channels.insert(channel, {object, track.property, ReadProperty(*object, track.property)});
    }
    channel->curves[&state] = &track.keys;
}

AnimationRun::Layer& AnimationRun::LayerAt(int index) {
    if (index < 0 || index >= std::ssize(layers))
        throw IndexError("No animation layer " + std::to_string(index));
    return layers[index];
}

const AnimationTransition* AnimationRun::DueTransition(const Layer& layer) const {
    for (const AnimationTransition& transition : layer.design.transitions) {
        const bool leavesThisState =
            transition.from.empty() || layer.design.FindState(transition.from) == layer.state;
        if (leavesThisState && (transition.trigger.empty() || triggers.at(transition.trigger)) &&
            (!transition.exitTime || layer.normalizedTime >= *transition.exitTime)) {
            return &transition;
        }
    }
    return nullptr;
}

void AnimationRun::Advance(float seconds) {
    // Every layer gets to see a trigger before it is used up.
    std::vector<const AnimationTransition*> taken;
    for (Layer& layer : layers) {
        // The clock isn't wrapped, even for a loop, so an exit time of 1.5 is met halfway through
        // the second pass. In a state of 2 seconds, 0.5 seconds add 0.25.
        layer.normalizedTime += seconds / layer.state->Length();
        // A negative speed turns the clock back, but the fade still runs down.
        layer.fadeLeft = std::max(0.0f, layer.fadeLeft - std::abs(seconds));
        if (const AnimationTransition* transition = DueTransition(layer)) {
            layer.Enter(*layer.design.FindState(transition->to), 0, transition->duration);
            if (!transition->trigger.empty()) taken.push_back(transition);
        }
        // Comes after the transition so that a state just entered follows its parameter at once.
        if (!layer.state->timeParameter.empty()) layer.normalizedTime = floats.at(layer.state->timeParameter);
    }
    for (const AnimationTransition* transition : taken) triggers.at(transition->trigger) = false;
}

float AnimationRun::Blend(std::size_t channelIndex) {
    const Channel& channel = channels[channelIndex];
    float value = channel.rest;
    for (Layer& layer : layers) {
        // A layer whose state has no curve here passes on the value from below.
        float own = value;
        if (const auto curve = channel.curves.find(layer.state); curve != channel.curves.end()) {
            // A loop keeps only the fraction: 2.25 becomes 0.25, which is 0.5 seconds into a state
            // of 2 seconds.
            const double time =
                layer.normalizedTime - (layer.state->loop ? std::floor(layer.normalizedTime) : 0);
            own = curve->second->Evaluate(static_cast<float>(time) * layer.state->Length());
        }
        // With 0.1 of 0.4 seconds left, a quarter of the old pose remains.
        if (layer.fadeLeft > 0)
            own = std::lerp(own, layer.fadeFrom[channelIndex], layer.fadeLeft / layer.fadeLength);
        // Stored before the weight applies, since the weight is applied again to whatever fades
        // from it.
        layer.pose[channelIndex] = own;
        value = std::lerp(value, own, layer.weight);
    }
    return value;
}

void AnimationRun::Pose(bool evenIfUnchanged) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const float value = Blend(i);
        // `written` starts empty, so the first pass counts every value as changed.
        const bool changed = std::exchange(channel.written, value) != value;
        if (channel.object && (changed || evenIfUnchanged))
            WriteProperty(*channel.object, channel.property, value);
    }
}

}  // namespace Rungs
