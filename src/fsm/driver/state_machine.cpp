/*
 * Translates the component's lifecycle into calls on its graph. OnCreate registers it with
 * FsmCenter, which then drives its ticks; the start hooks go through StartIf, which acts on the
 * one chosen moment. OnDisable records what it did so that the next OnEnable can undo it.
 */
#include "fsm/driver/state_machine.h"

#include "engine/stored/fields.h"
#include "fsm/driver/fsm_center.h"

namespace Rungs::Brask::FsmSystem {

void StateMachine::Fields(FieldList& fields) {
    fields("firstStartGraphWhen", firstStartGraphWhen);
    fields("actionWhenDisable", actionWhenDisable);
    fields("graph", graph);
    fields("useUpdate", useUpdate);
    fields("useLateUpdate", useLateUpdate);
    fields("useFixedUpdate", useFixedUpdate);
    fields("useLateFixedUpdate", useLateFixedUpdate);
}

void StateMachine::SwitchState(StatePtr nextState) {
    if (graph) graph->SwitchState(std::move(nextState));
}

void StateMachine::SwitchState(const std::string& nextStateName) {
    if (graph) graph->SwitchState(nextStateName);
}

void StateMachine::SetTrigger(const std::string& trigger) {
    if (graph) graph->SetTrigger(trigger);
}

void StateMachine::Forward(void (FsmGraph::*operation)()) {
    if (graph) ((*graph).*operation)();
}

void StateMachine::StartIf(FirstStartGraphWhen moment) {
    if (firstStartGraphWhen == moment) StartGraph();
}

void StateMachine::OnCreate() {
    if (!graph) return Log::Error("StateMachine cannot start because graph is null");
    // Registration comes before any start and does not depend on one.
    FsmCenter::RegisterFsmGraph(this, *graph, useUpdate, useLateUpdate, useFixedUpdate, useLateFixedUpdate);
    StartIf(FirstStartGraphWhen::Created);
}

void StateMachine::OnEnable() {
    // The first enable has no earlier disable to undo, so it can only be a starting moment.
    if (std::exchange(firstEnable, false)) return StartIf(FirstStartGraphWhen::FirstEnable);
    // After a stop the graph starts afresh, even if firstStartGraphWhen is None.
    if (actionExecutedWhenDisable == ActionWhenDisable::StopGraph) StartGraph();
    if (actionExecutedWhenDisable == ActionWhenDisable::PauseGraph) ResumeGraph();
}

void StateMachine::OnDisable() {
    // Recorded so that changing the setting while disabled cannot mismatch the pair: a paused
    // graph is still resumed.
    actionExecutedWhenDisable = actionWhenDisable;
    if (actionWhenDisable == ActionWhenDisable::StopGraph) StopGraph();
    if (actionWhenDisable == ActionWhenDisable::PauseGraph) PauseGraph();
}

void StateMachine::OnDestroy() {
    FsmCenter::UnRegisterFsmGraph(this);
    StopGraph();
}

}  // namespace Rungs::Brask::FsmSystem
