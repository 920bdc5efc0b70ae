/*
 * Lets a state pass its callbacks on to a list of behaviours attached to it. A behaviour is first
 * attached, which sets its graph and state, then awakened once, and from then on reached through
 * Forward. Behaviours may add or remove others from inside a callback, so the loops that call them
 * work on a copy or by index.
 */
#include "fsm/states/component_script_state.h"

#include <fmt/core.h>

#include "engine/core/scene_object.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::FsmSystem {
namespace {

/// Also before its `OnEnable`: a machine that wakes with it may start or resume the graph first.
bool IsListening(const Ref<StateBehaviour>& behaviour) {
    return behaviour && behaviour->IsEnabled() && behaviour->Object().IsActiveInScene();
}

}  // namespace

void ComponentScriptState::Fields(FieldList& fields) {
    State::Fields(fields);
    fields(fn_listBehaviour, listBehaviour);
}

void ComponentScriptState::AddBehaviour(const Ref<StateBehaviour>& behaviour) {
    if (!behaviour) return Log::Error(fmt::format("State '{0}': Can't add null behaviour", Name()));
    if (behaviour->state) return ReportAttached(*behaviour);
    // Listed before it is attached, so an OnAddToState that removes the behaviour again finds it
    // in the list.
    listBehaviour.push_back(behaviour);
    // The argument may refer to an entry of a list that OnAddToState changes, so a copy is kept
    // for the calls below.
    const Ref<StateBehaviour> added = behaviour;
    Attach(*added);
    Guarded([&] { Awaken(added); });
}

// By value, because std::erase shifts the entries and a reference into listBehaviour could come to
// mean another behaviour.
void ComponentScriptState::RemoveBehaviour(Ref<StateBehaviour> behaviour) {
    if (!behaviour || !behaviour->state) return;
    if (behaviour->state != this) {
        return Log::Error(fmt::format(
            "State '{0}': Can't remove behaviour because it doesn't belong to this state", Name()));
    }
    if (std::erase(listBehaviour, behaviour) > 0) Detach(behaviour);
}

void ComponentScriptState::RemoveAllBehaviour() {
    for (const Ref<StateBehaviour>& behaviour : std::exchange(listBehaviour, {})) {
        // One that is listed here but belongs to another state is not ours to detach.
        if (behaviour && (!behaviour->state || behaviour->state == this)) Detach(behaviour);
    }
}

void ComponentScriptState::OnStateAwake() {
    // All are attached before the first is awakened, so an OnStateAwake can already use its
    // neighbours.
    AttachListed();
    for (const Ref<StateBehaviour>& behaviour : std::vector(listBehaviour)) Awaken(behaviour);
}

void ComponentScriptState::AttachListed() {
    // Goes by index and takes the iterator afresh each turn, since OnAddToState may add behaviours
    // and move the list's storage.
    for (std::size_t i = 0; i < listBehaviour.size(); ++i) {
        const auto entry = listBehaviour.begin() + static_cast<std::ptrdiff_t>(i);
        if (!*entry) continue;
        StateBehaviour& behaviour = **entry;
        if (!behaviour.state) {
            Attach(behaviour);
        } else if (behaviour.state != this || std::find(listBehaviour.begin(), entry, *entry) != entry) {
            // In the list a, b, a the third entry already belongs to this state, but its first
            // match is at index 0, so it is a repeat and is dropped. One attached earlier by
            // AddBehaviour is its own first match and stays.
            ReportAttached(behaviour);
            listBehaviour.erase(entry);
            // Cancels the loop's increment, so the entry that moved up is looked at next. At index
            // 0 the unsigned value wraps round and the increment brings it back to 0.
            --i;
        }
    }
}

void ComponentScriptState::Attach(StateBehaviour& behaviour) {
    behaviour.fsmGraph = Graph();
    behaviour.state = this;
    // Called with graph and state already set, so the behaviour can use both; Detach likewise
    // clears them only after OnRemoveFromState.
    Guarded([&] { behaviour.OnAddToState(); });
}

void ComponentScriptState::Awaken(const Ref<StateBehaviour>& behaviour) {
    // Marked before the call, so a behaviour awakened by AddBehaviour is not awakened again by
    // OnStateAwake, and one that throws is not retried.
    if (behaviour && !std::exchange(behaviour->isAwaken, true)) behaviour->OnStateAwake();
}

void ComponentScriptState::Detach(const Ref<StateBehaviour>& behaviour) {
    StateBehaviour& leaving = *behaviour;
    Guarded([&] { leaving.OnRemoveFromState(); });
    leaving.fsmGraph = nullptr;
    leaving.state = nullptr;
}

void ComponentScriptState::ReportAttached(const StateBehaviour& behaviour) const {
    Log::Error(
        behaviour.state == this
            ? fmt::format("State '{0}': Can't add behaviour again because it's already in this state", Name())
            : fmt::format("State '{0}': Can't add behaviour because it belongs to another state", Name()));
}

void ComponentScriptState::Forward(void (StateBehaviour::*callback)()) {
    // Reuses the spare list's storage to avoid allocating on each call. A Forward started inside a
    // callback finds the spare list empty and fills a list of its own, so it leaves this pass
    // alone.
    std::vector<Ref<StateBehaviour>> pass = std::move(spareList);
    pass = listBehaviour;
    for (const Ref<StateBehaviour>& behaviour : pass) {
        // An earlier callback may have removed the behaviour, which is then skipped; one added
        // during the pass waits for the next.
        const bool stillListed = std::ranges::find(listBehaviour, behaviour) != listBehaviour.end();
        if (stillListed && IsListening(behaviour)) ((*behaviour).*callback)();
    }
    spareList = std::move(pass);
}

}  // namespace Rungs::Brask::FsmSystem
