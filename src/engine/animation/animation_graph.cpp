/*
 * Lists the stored fields of a graph, from its layers down to their tracks, and checks the graph's
 * names after loading. `OnAfterLoad` looks up each name with the same `FindState` that a run uses
 * later. `AnimationRun` relies on those checks when it takes a layer's first state or dereferences
 * the target of a transition.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>

#include "engine/tween/curve_form.h"

namespace Rungs {
namespace {

void Require(bool found, const char* kind, const std::string& name) {
    if (!found) throw FormatError(std::string("there is no ") + kind + " \"" + name + "\"");
}

bool IsEmptyOrAmong(const std::string& name, const std::vector<std::string>& names) {
    return name.empty() || std::ranges::find(names, name) != names.end();
}

}  // namespace

void AnimationTrack::Fields(FieldList& fields) {
    fields("path", path);
    fields("property", property);
    fields("keys", keys);
}

void AnimationState::Fields(FieldList& fields) {
    fields("name", name);
    fields("tracks", tracks);
    fields("loop", loop);
    fields("timeParameter", timeParameter);
}

float AnimationState::Length() const {
    float length = 0;
    // The longest track decides: ends at 0.5 and 2 give 2. The result is above zero even without
    // tracks, because `AnimationRun::Advance` divides by it.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.EndTime());
    return length > 0 ? length : 1;
}

void AnimationTransition::Fields(FieldList& fields) {
    fields("from", from);
    fields("to", to);
    fields("trigger", trigger);
    fields("exitTime", exitTime);
    fields("duration", duration);
}

void AnimationLayer::Fields(FieldList& fields) {
    fields("name", name);
    fields("weight", weight);
    fields("states", states);
    fields("transitions", transitions);
}

const AnimationState* AnimationLayer::FindState(std::string_view stateName) const {
    // The prefix goes only when a dot follows it. In the layer "Base", "Base.Run" becomes "Run",
    // but "Baseline" stays whole.
    if (stateName.starts_with(name) && stateName.substr(name.size()).starts_with('.')) {
        stateName.remove_prefix(name.size() + 1);
    }
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimationGraph::Fields(FieldList& fields) {
    fields("floats", floats);
    fields("triggers", triggers);
    fields("layers", layers);
}

void AnimationGraph::OnAfterLoad() {
    for (const AnimationLayer& layer : layers) {
        Require(!layer.states.empty(), "state in the layer", layer.name);
        for (const AnimationState& state : layer.states) {
            Require(IsEmptyOrAmong(state.timeParameter, floats), "float parameter", state.timeParameter);
        }
        for (const AnimationTransition& transition : layer.transitions) {
            // An empty `from` stands for any state and passes, while `to` must name a state of
            // this same layer.
            Require(transition.from.empty() || layer.FindState(transition.from), "state", transition.from);
            Require(layer.FindState(transition.to), "state", transition.to);
            Require(IsEmptyOrAmong(transition.trigger, triggers), "trigger", transition.trigger);
        }
    }
}

}  // namespace Rungs
