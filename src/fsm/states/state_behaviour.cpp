/*
 * Passes a behaviour's requests on to its graph, with `IsCurrent` as the gate that silently drops
 * the others.
 */
#include "fsm/states/state_behaviour.h"

#include "fsm/graph/fsm_graph.h"
#include "fsm/states/component_script_state.h"

namespace Rungs::Brask::FsmSystem {

// Also false while either reference is empty, so the callers below can use `fsmGraph` unchecked.
bool StateBehaviour::IsCurrent() const {
    return fsmGraph && state && fsmGraph->CurrentState().get() == state.Get();
}

void StateBehaviour::SwitchState(StatePtr nextState) {
    if (IsCurrent()) fsmGraph->SwitchState(std::move(nextState));
}

void StateBehaviour::SwitchState(std::string_view nextStateName) {
    if (IsCurrent()) fsmGraph->SwitchState(nextStateName);
}

void StateBehaviour::SetTrigger(std::string_view trigger) {
    if (IsCurrent()) fsmGraph->SetTrigger(trigger);
}

}  // namespace Rungs::Brask::FsmSystem
