/*
 * Turns the graph into flat lists for storing and back into lookup tables. Fields names what is
 * stored, OnBeforeSave refills the lists from the tables, and InitIfNot builds the tables from the
 * lists on first use. States and transitions refer to each other by id in stored form, so ids must
 * survive the round trip.
 */
#include <fmt/core.h>

#include "base/core/log.h"
#include "engine/stored/fields.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {

void Transition::Fields(FieldList& fields) {
    fields(fn_id, id);
    fields(fn_originId, originId);
    fields(fn_targetId, targetId);
    fields(fn_name, name);
}

// Neither the type nor the transitions are stored here: the type follows from the list the state
// is in, and the transitions lie in the graph's own list.
void State::Fields(FieldList& fields) {
    fields(fn_id, id);
    fields(fn_name, name);
    fields(fn_position, position);
}

void AnyState::Fields(FieldList& fields) {
    State::Fields(fields);
    fields(fn_canTransitionToSelf, canTransitionToSelf);
}

void FsmGraph::Fields(FieldList& fields) {
    fields(fn_listTransition, listTransition);
    fields(fn_listNormalState, listNormalState);
    fields(fn_listAnyState, listAnyState);
    fields(fn_listParallelState, listParallelState);
    fields(fn_stateIdSeq, stateIdSeq);
    fields(fn_transitionIdSeq, transitionIdSeq);
    fields(fn_entryStateId, entryStateId);
}

void FsmGraph::OnBeforeSave() {
    // Until InitIfNot has run, the lists are still the only copy and the tables are empty;
    // rebuilding from them would wipe the graph.
    if (!isInitialized) return;
    listNormalState.clear();
    listAnyState.clear();
    listTransition.clear();
    // The parallel list is not rebuilt, since AddState and RemoveState keep it current.
    for (const auto& [id, state] : dictStateById) {
        if (state->stateType == StateType::Any) listAnyState.push_back(state);
        if (state->stateType != StateType::Normal) continue;
        listNormalState.push_back(state);
        for (const auto& [name, transition] : state->dictTransitionByName)
            listTransition.push_back(*transition);
    }
    for (const auto& [name, transition] : dictAnyTransitionByName) listTransition.push_back(*transition);
}

void FsmGraph::InitIfNot() {
    // States come before transitions, which need their origin to be indexed. Where names or ids
    // clash, the earlier entry wins, so normal states go before parallel ones and those before any
    // states.
    if (std::exchange(isInitialized, true)) return;
    IndexStored(listNormalState, StateType::Normal);
    IndexStored(listParallelState, StateType::Parallel);
    IndexStored(listAnyState, StateType::Any);
    for (const Transition& transition : listTransition) {
        // Stored ids 4 and 9 with a sequence of 0 raise it to 9, so the next new transition gets
        // 10. Refused transitions count too.
        transitionIdSeq = std::max(transitionIdSeq, transition.id);
        const StatePtr origin = FindState(transition.originId);
        if (!origin) {
            Log::Error(fmt::format("Transition has no originId: {} - {}", transition.id, transition.name));
        } else if (MayLeadFrom(*origin, transition.name, IfPresent::Refuse)) {
            TransitionsOf(*origin).Add(transition.name, std::make_shared<Transition>(transition));
        }
    }
}

void FsmGraph::IndexStored(std::vector<StatePtr>& states, StateType type) {
    // The list is emptied and refilled with the accepted states only. Unlike AddState, this keeps
    // the ids as stored, because the transitions refer to them.
    for (const StatePtr& state : std::exchange(states, {})) {
        if (!state) {
            Log::Error("Cannot add null state");
        } else if (dictStateByName.Contains(state->name)) {
            Log::Error("Can't add state because of the duplicate name: " + state->name);
        } else if (dictStateById.Contains(state->id)) {
            Log::Error(
                fmt::format("Can't add state because of the duplicate id: {} - {}", state->id, state->name));
        } else {
            // A graph written by hand may leave its sequences out.
            stateIdSeq = std::max(stateIdSeq, state->id);
            Index(state, type);
            states.push_back(state);
        }
    }
}

}  // namespace Rungs::Brask::FsmSystem
