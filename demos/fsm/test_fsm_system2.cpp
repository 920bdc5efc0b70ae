/*
 * Fills the graph owned by another component, a StateMachine, and later removes one of its any
 * states on a key press. The reference to that component must be set before OnCreate, which does
 * not start the graph itself.
 */
#include "demos/fsm/test_fsm_system2.h"

#include "engine/input/input.h"
#include "fsm/states/listener_states.h"

namespace Rungs::Brask::FsmSystem {

void TestFsmSystem2::Fields(FieldList& fields) {
    fields("stateMachine", stateMachine);
}

void TestFsmSystem2::OnCreate() {
    FsmGraph& graph = *stateMachine->Graph();
    graph.ClearGraph();
    for (const char* name : {"state 1", "state 2", "state 3", "state 4"})
        graph.AddNormalState<ActionState>(name);
    graph.AddAnyState("any state 1");
    graph.AddAnyState("any state 2");
    graph.AddTransition("state 1", "finished", "state 2");
    graph.AddTransition("any state 1", "any1", "state 1");
    graph.AddTransition("any state 1", "any2", "state 2");
    graph.AddTransition("any state 2", "any3", "state 3");
    graph.AddTransition("any state 2", "any4", "state 4");
    graph.SetEntryState("state 1");
}

void TestFsmSystem2::OnFrame() {
    if (!Input::WasKeyPressed("Keypad 1")) return;
    Log::Info("dsad");
    // The transitions for any1 and any2 were added to this state; those for any3 and any4 belong
    // to any state 2.
    stateMachine->Graph()->RemoveState("any state 1");
    Log::Info("Remove");
}

}  // namespace Rungs::Brask::FsmSystem
