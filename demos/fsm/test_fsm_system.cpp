/*
 * Exercises one graph through several scenarios. OnCreate builds a default graph and OnFirstFrame
 * starts it; each scenario method then stops, clears and rebuilds that same graph. BuildEventChain
 * and FireRemovedAnyTransition also start what they build, while BuildEveryKind and BuildLoadGraph
 * only set the entry state and leave starting to the caller. Log lines from the listeners show
 * which states were entered and left.
 */
#include "demos/fsm/test_fsm_system.h"

#include <fmt/core.h>
#include <chrono>

#include "engine/essentials.h"
#include "engine/input/input.h"
#include "fsm/states/component_script_state.h"
#include "fsm/states/listener_states.h"

namespace Rungs::Brask::FsmSystem::Demo {
namespace {

constexpr int kTimedTriggers = 99999;
constexpr int kLoadStates = 50;
constexpr int kLoadTransitions = 3;

}  // namespace

void TestFsmSystem::Data::Fields(FieldList& fields) {
    fields("listGraph", listGraph);
}

void TestFsmSystem::Fields(FieldList& fields) {
    fields("graph", graph);
    fields("data", data);
    fields("listObj", listObj);
}

void TestFsmSystem::OnCreate() {
    ResetGraph();
    graph.AddNormalState<ActionState>("state 1")->RegisterOnStateEnter([this] { Log("On Enter State 1"); });
    graph.AddNormalState<ActionState>("state 2");
    graph.AddAnyState("any state 1");
    graph.AddParallelState<ActionState>("state 3");
    // Both directions use the same trigger name, so each firing swaps state 1 and state 2.
    graph.AddTransition("state 1", "New Transition 1", "state 2");
    graph.AddTransition("state 2", "New Transition 1", "state 1");
    graph.SetEntryState("state 1");
}

void TestFsmSystem::OnFirstFrame() {
    graph.StartGraph();
    graph.SetTrigger("linh tinh");
}

void TestFsmSystem::OnFrame() {
    if (!Input::WasKeyPressed("1")) return;
    // The work's own time, which the engine's clocks do not see pass within a frame.
    const auto start = std::chrono::steady_clock::now();
    // The default graph has no transition for this trigger, so there the loop times triggers that
    // lead nowhere. Other scenarios' graphs may give a different figure.
    for (int i = 0; i < kTimedTriggers; ++i) graph.SetTrigger("Finished");
    // Dividing two durations gives a whole number and drops the fraction: 12.9 ms is logged as 12.
    Log(fmt::format("Set Trigger: {}",
                    (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1)));
}

void TestFsmSystem::OnStateEnter(const std::string& message) {
    Log("OnStateEnter: " + message);
}

void TestFsmSystem::OnStateExit(const std::string& message) {
    Log("OnStateExit: " + message);
}

void TestFsmSystem::Log(const std::string& message) {
    // Needs the full name, because inside this class Log means the member function.
    Rungs::Log::Info(message);
}

void TestFsmSystem::LogEnable() {
    Log(std::string("Enable: ") + (IsEnabled() ? "True" : "False"));
}

void TestFsmSystem::BuildEventChain() {
    ResetGraph();
    for (const std::string name : {"Init", "Intro", "Wait Play"}) {
        // The listeners outlive the loop, so each captures its own copy of the name.
        graph.AddNormalState<EngineEventState>(name)
            ->RegisterOnStateEnter([this, name] { OnStateEnter(name); })
            .RegisterOnStateExit([this, name] { OnStateExit(name); });
    }
    graph.AddTransition("Init", "Finished", "Intro");
    graph.SetTransition("Intro", "Click Play", "Wait Play");
    graph.SetEntryState("Init");
    graph.StartGraph();
    // The two triggers take the graph from Init through Intro to Wait Play; each must be fired in
    // this order, as its transition leaves the state that the one before leads to.
    graph.SetTrigger("Finished");
    graph.SetTrigger("Click Play");
}

// Leaves the graph unstarted, which lets FireRemovedAnyTransition add its listeners before the
// first state is entered.
void TestFsmSystem::BuildEveryKind() {
    ResetGraph();
    graph.AddNormalState<EngineEventStateLite>("run");
    graph.AddNormalState<EngineEventStateOneUpdate>("attack");
    graph.AddAnyState("any state 1");
    graph.AddParallelState<EngineEventStateLite>("breathe");
    graph.AddParallelState<ComponentScriptState>("watch");
    graph.AddTransition("run", "attack", "attack");
    graph.AddTransition("any state 1", "any run", "run");
    graph.SetEntryState("run");
}

void TestFsmSystem::BuildLoadGraph() {
    ResetGraph();
    // The remainder closes the ring: for i = 49, normal(i + 1) is state 0, so the last state leads
    // back to the first.
    const auto normal = [](int i) { return fmt::format("state {}", i % kLoadStates); };
    for (int i = 0; i < kLoadStates; ++i) graph.AddNormalState<ActionState>(normal(i));
    for (int i = 0; i < kLoadStates; ++i) {
        const auto any = graph.AddAnyState(fmt::format("any state {}", i));
        graph.AddParallelState<ActionState>(fmt::format("parallel state {}", i));
        for (int k = 0; k < kLoadTransitions; ++k) {
            const std::string name = "transition " + std::to_string(k);
            graph.AddTransition(normal(i), name, normal(i + 1));
            // Any states share their names, so all but the first are refused.
            graph.AddTransition(any->Name(), name, normal(i));
        }
    }
    graph.SetEntryState(normal(0));
}

// Removes a transition while the graph is running and then fires its trigger. An exit line in the
// log would show that the removed transition still acts.
void TestFsmSystem::FireRemovedAnyTransition() {
    BuildEveryKind();
    graph.GetState<EngineEventStateLite>("run")->RegisterOnStateExit([this] { OnStateExit("run"); });
    graph.GetState<EngineEventStateOneUpdate>("attack")->RegisterOnStateExit(
        [this] { OnStateExit("attack"); });
    graph.StartGraph();
    graph.RemoveTransition("any state 1", "any run");
    graph.SetTrigger("any run");
}

// Stops first, so that states are not cleared under a running graph. OnCreate calls this before
// any start, so stopping an idle graph has to be harmless.
void TestFsmSystem::ResetGraph() {
    graph.StopGraph();
    graph.ClearGraph();
}

}  // namespace Rungs::Brask::FsmSystem::Demo
