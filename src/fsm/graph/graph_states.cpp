/*
 * Adds, finds and removes the states of a graph, chooses the entry state and empties the graph.
 * The tables by id and by name are the working index, and methods that depend on them call
 * InitIfNot first, so that stored states are indexed before the tables are read. Structural
 * changes asked for during an action are queued as calls to the same method and make their checks
 * when they run.
 */
#include <fmt/core.h>

#include "base/core/log.h"
#include "base/core/type_name.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {

// While the graph is busy, true says only that the request was queued; a duplicate name is then
// found later and shows up in the log alone.
bool FsmGraph::AddState(const StatePtr& state, StateType type) {
    if (!state) {
        Log::Error("Cannot add null state");
        return false;
    }
    if (IsBusy()) {
        EnqueueAddRemove([this, state, type] { AddState(state, type); });
        return true;
    }
    InitIfNot();
    if (state->fsmGraph) {
        Log::Error(state->fsmGraph == this ? "State is already in this graph"
                                           : "State is already in another graph");
        return true;
    }
    if (dictStateByName.Contains(state->name)) {
        Log::Error("Can't add state because of the duplicate name: " + state->name);
        return false;
    }
    // InitIfNot has raised the sequence to the highest stored id: with states 3 and 7 loaded, the
    // new one gets 8. Ids of removed states are not given out again until ClearGraph, so an old
    // transition cannot reach a newcomer.
    state->id = ++stateIdSeq;
    // One that outlived another graph still has that graph's transitions, whose ids mean nothing here.
    state->dictTransitionByName.Clear();
    Index(state, type);
    // Only parallel states are listed here, as starts, stops and ticks walk that list.
    // OnBeforeSave gathers the other kinds from the table.
    if (type == StateType::Parallel) listParallelState.push_back(state);
    return true;
}

// The caller has made sure that id and name are free and that the id is final, since it becomes
// the key.
void FsmGraph::Index(const StatePtr& state, StateType type) {
    state->fsmGraph = this;
    state->stateType = type;
    dictStateById.Add(state->id, state);
    dictStateByName.Add(state->name, state);
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, bool canTransitionToSelf,
                                                Vec2 statePos) {
    auto state = AddNew<AnyState>(std::move(stateName), statePos, StateType::Any);
    state->canTransitionToSelf = canTransitionToSelf;
    return state;
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, bool canTransitionToSelf,
                                                float statePosX, float statePosY) {
    return AddAnyState(std::move(stateName), canTransitionToSelf, Vec2(statePosX, statePosY));
}

// Without the flag, a trigger that leads to the current state exits and enters it again.
std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, Vec2 statePos) {
    return AddAnyState(std::move(stateName), true, statePos);
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, float statePosX, float statePosY) {
    return AddAnyState(std::move(stateName), Vec2(statePosX, statePosY));
}

// Taken by value, so the state outlives its table entries while its id and name are still needed
// below.
void FsmGraph::RemoveState(StatePtr state) {
    if (!state) return;
    // Comes before the check for the current state: a state that asks for its own removal in
    // OnStateExit during a switch is judged after the switch, when it is no longer current.
    if (IsBusy()) return EnqueueAddRemove([this, state] { RemoveState(state); });
    if (state == currentState) return Log::Error("Cannot remove current state");
    if (!state->fsmGraph) return Log::Error("State does not belong to any graph");
    if (!Holds(state)) return Log::Error("State does not belong to this graph");

    state->fsmGraph = nullptr;
    state->dictTransitionByName.Clear();
    dictStateById.Remove(state->id);
    dictStateByName.Remove(state->name);
    std::erase(listParallelState, state);
    // Only transitions that start here are dropped. Those of other states that lead here stay, but
    // their target id finds nothing and SetTrigger passes over them.
    for (const auto& [name, transition] : dictAnyTransitionByName) {
        if (transition->originId == state->id) dictAnyTransitionByName.Remove(name);
    }
}

void FsmGraph::RemoveState(std::string_view stateName) {
    // Looked up when it runs, so that it finds a state added earlier in the same batch.
    if (IsBusy())
        return EnqueueAddRemove(
            [this, name = std::string(stateName)] { RemoveState(std::string_view(name)); });
    RemoveState(GetState(stateName));
}

void FsmGraph::RemoveState(std::int64_t stateId) {
    if (IsBusy()) return EnqueueAddRemove([this, stateId] { RemoveState(stateId); });
    InitIfNot();
    RemoveState(FindState(stateId));
}

StatePtr FsmGraph::GetState(std::string_view stateName) {
    InitIfNot();
    const StatePtr* state = dictStateByName.Find(stateName);
    return state ? *state : nullptr;
}

// Does not index stored states, so callers must have run InitIfNot. Null is an ordinary result,
// for instance for a transition whose target was removed.
StatePtr FsmGraph::FindState(std::int64_t id) const {
    const StatePtr* state = dictStateById.Find(id);
    return state ? *state : nullptr;
}

void FsmGraph::ReportWrongType(const State& state, const std::type_info& wanted) {
    Log::Error(fmt::format("{0} state is not of type {1}, correct type is {2}", state.name, TypeName(wanted),
                           TypeName(typeid(state))));
}

void FsmGraph::SetEntryState(const StatePtr& state) {
    if (!state) return Log::Error("Cannot set entry state null");
    InitIfNot();
    if (!Holds(state))
        return Log::Error("Cannot set entry state because state does not belong to this graph");
    if (state->stateType != StateType::Normal)
        return Log::Error("Cannot set entry state because state is not normal");
    // Only recorded: a running graph stays where it is, and the id is looked up at the next start.
    // If the state has been removed by then, the start logs a warning and enters just the parallel
    // states.
    entryStateId = state->id;
}

void FsmGraph::SetEntryState(std::string_view stateName) {
    const StatePtr state = GetState(stateName);
    state ? SetEntryState(state) : Log::Error("State not found with name: " + std::string(stateName));
}

void FsmGraph::ClearGraph() {
    if (graphStatus != FsmGraphStatus::Stop) return Log::Error("Can only clear graph while stopping");
    // Reached when an OnStateExit calls this during a stop: the status is Stop already, but the
    // states are still being walked.
    if (IsBusy()) return EnqueueAddRemove([this] { ClearGraph(); });
    // The lists are emptied along with the tables, because the next InitIfNot would otherwise
    // index their old contents again.
    isInitialized = false;
    stateIdSeq = transitionIdSeq = 0;
    entryStateId = State::emptyId;
    listTransition.clear();
    for (auto* list : {&listNormalState, &listAnyState, &listParallelState}) list->clear();
    dictStateById.Clear();
    dictStateByName.Clear();
    dictAnyTransitionByName.Clear();
}

}  // namespace Rungs::Brask::FsmSystem
