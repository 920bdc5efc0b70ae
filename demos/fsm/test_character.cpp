/*
 * Builds a character's graph in code and starts it at once. Entering idle fires the trigger that
 * leads to run, and a click during run fires the one that leads from the any state to fall_back.
 */
#include "demos/fsm/test_character.h"

#include "engine/input/input.h"
#include "fsm/driver/fsm_center.h"
#include "fsm/states/listener_states.h"

namespace Rungs::Brask::FsmSystem::Demo {

void TestCharacter::Fields(FieldList& fields) {
    fields("graph", graph);
}

void TestCharacter::OnCreate() {
    // The graph is a stored field and may arrive with states in it, so it is emptied before the
    // new ones are added.
    graph.ClearGraph();
    FsmCenter::RegisterFsmGraph(this, graph, true, true, true, true);

    graph.AddNormalState<ActionState>("fall_back")->RegisterOnStateEnter([] { Log::Info("FallBack Enter"); });
    graph.AddNormalState<ActionState>("idle")->RegisterOnStateEnter([this] { graph.SetTrigger("run"); });
    graph.AddNormalState<ActionState>("run")
        ->RegisterOnStateLateFixedUpdate([this] { ++count; })
        .RegisterOnStateUpdate([this] {
            if (!Input::WasButtonPressed(0)) return;
            graph.SetTrigger("collide_barrier");
            Log::Info("Set Trigger");
        });
    graph.AddAnyState("any state 1");

    // Names no target state, and nothing here fires it.
    graph.AddTransition("fall_back", "New Transition 1");
    graph.AddTransition("idle", "run", "run");
    graph.AddTransition("any state 1", "collide_barrier", "fall_back");
    graph.SetEntryState("idle");
    graph.StartGraph();
}

}  // namespace Rungs::Brask::FsmSystem::Demo
