/*
 * Drives graphs through their public calls and compares the trace their states leave with an
 * expected one, in which "+a" is an entry, "-a" an exit, "a" an update, "a|" a pause and "a>" a
 * resume. Build supplies the states a, b and c, the parallel p and the any state; Taken hands over
 * the trace, and log.Take counts messages. The later tests change the graph from inside its own
 * callbacks.
 */
#include "engine/core/environment.h"
#include "fsm/driver/fsm_center.h"
#include "tests/fsm/fsm_test.h"

namespace Rungs::Brask::FsmSystem {
namespace {

using Graphs = FsmTest;
using Deed = std::function<void(FsmGraph&)>;

TEST_F(Graphs, GoThroughTheirLifeCycleAndAwakenStatesOnce) {
    FsmGraph graph;
    Build(graph);
    // The error is logged and the entry carries on, as "+a" after "awake" shows. The restart
    // enters a again without a second "awake".
    graph.GetState<ActionState>("a")->RegisterOnStateAwake([&] {
        trace += "awake ";
        throw Error("bad dream");
    });
    // An early pause, a second start and a switch while paused leave no trace. That switch is
    // dropped, not postponed: it takes the one after the resume to bring "-a +b".
    graph.PauseGraph();
    graph.StartGraph();
    graph.StartGraph();
    graph.PauseGraph();
    graph.SwitchState("b");
    graph.ResumeGraph();
    graph.SwitchState("b");
    EXPECT_EQ(graph.PrevStateName(), "a");
    graph.RestartGraph();
    graph.StopGraph();
    EXPECT_EQ(Taken(), "awake +a +p a| p| a> p> -a +b -b -p +a +p -a -p ");
    EXPECT_EQ(graph.CurrentStateName(), std::nullopt);
    EXPECT_EQ(log.Take("bad dream"), 1);
}

TEST_F(Graphs, TriggersPreferTheCurrentStatesTransitionIfItHasATarget) {
    FsmGraph graph;
    Build(graph);
    graph.AddTransition("a", "go", "b");
    graph.AddTransition("b", "go");
    graph.AddTransition("any", "go", "c");
    graph.StartGraph();
    // The first trigger takes a's own transition to b. The one of b has no target, so the any
    // state's leads on to c. The third would go from c to c, which needs canTransitionToSelf.
    for (int i = 0; i < 3; ++i) graph.SetTrigger("go");
    graph.GetAnyState("any")->canTransitionToSelf = true;
    graph.SetTrigger("go");
    EXPECT_EQ(Taken(), "+a +p -a +b -b +c -c +c ");
    EXPECT_EQ(graph.LastTransition()->Id(), 3);

    graph.RemoveState("any");
    graph.SetTrigger("go");
    EXPECT_EQ(log.Take("Trigger 'go' not found on state 'c' and AnyState"), 1);
}

TEST_F(Graphs, RequestsFromCallbacksRunAfterwardsInOrder) {
    const auto add = [this](FsmGraph& graph, const char* name) {
        Traced(graph.AddParallelState<ActionState>(name));
    };
    // In the first two rows the second request is refused with a warning. A y added after the stop
    // still exits if x was added before it, but an x added only after the stop leaves no exit. The
    // id 6 must be the one x receives, so that row depends on how many states Build adds.
    const struct {
        Deed onEnteringB;
        const char* trace;
        const char* warning = nullptr;
    } cases[] = {
        {[](FsmGraph& g) { g.SwitchState("c"), g.SwitchState("a"); }, "-b +c ",
         "Cannot execute more Transition"},
        {[](FsmGraph& g) { g.PauseGraph(), g.StopGraph(); }, "b| p| ", "Cannot execute more StopGraph"},
        {[&](FsmGraph& g) { add(g, "x"), g.StopGraph(), add(g, "y"); }, "-b -p -x -y "},
        {[&](FsmGraph& g) { g.StopGraph(), add(g, "x"); }, "-b -p "},
        {[&](FsmGraph& g) { add(g, "x"), g.RemoveState("x"), g.StopGraph(); }, "-b -p "},
        {[&](FsmGraph& g) { add(g, "x"), g.RemoveState(std::int64_t{6}), g.StopGraph(); }, "-b -p "},
        {[&](FsmGraph& g) { g.RemoveState("p"), g.RestartGraph(); }, "-b +a "},
    };
    for (const auto& [onEnteringB, expected, warning] : cases) {
        FsmGraph graph;
        Build(graph);
        // Clearing the trace last drops the start, the switch and whatever the deed did at once.
        // What remains is what ran after the callback returned.
        graph.GetState<ActionState>("b")->RegisterOnStateEnter([&, &deed = onEnteringB] {
            deed(graph);
            trace.clear();
        });
        graph.StartGraph();
        graph.SwitchState("b");
        EXPECT_EQ(Taken(), expected);
        EXPECT_EQ(log.Take(LogKind::Warning, warning ? warning : ""), warning ? 1 : 0) << expected;
    }
}

TEST_F(Graphs, MisuseIsLoggedAndChangesNothing) {
    FsmGraph graph, other;
    Build(graph);
    Build(other);
    graph.AddTransition("any", "go", "b");
    graph.AddAnyState("any 2");
    graph.StartGraph();
    // Taken while the graph runs, since removing a or clearing the graph is misuse only then. The
    // rows share one graph, so a change that slips through would fail the later rows too.
    const std::string before = FieldList::Save(graph).ToJson();
    const std::pair<Deed, const char*> cases[] = {
        {[](FsmGraph& g) { g.AddNormalState<ActionState>("p"); }, "duplicate name: p"},
        {[&](FsmGraph& g) { g.AddNormalState(other.GetState("a")); }, "already in another graph"},
        {[](FsmGraph& g) { g.GetAnyState("a"); },
         "a state is not of type AnyState, correct type is ActionState"},
        {[](FsmGraph& g) { g.SwitchState("p"); }, "Cannot transition to Parallel"},
        {[](FsmGraph& g) { g.SetEntryState("any"); }, "state is not normal"},
        {[](FsmGraph& g) { g.RemoveState("a"); }, "Cannot remove current state"},
        {[&](FsmGraph& g) { g.RemoveState(other.GetState("b")); }, "does not belong to this graph"},
        {[](FsmGraph& g) { g.AddTransition("any 2", "go", "c"); }, "Duplicated transition name"},
        {[](FsmGraph& g) { g.SetTransition("any", "go", "p"); }, "Parallel state cannot have transition"},
        {[](FsmGraph& g) { g.AddTransition("a", "go", "z"); }, "Target state not found with name: z"},
        {[&](FsmGraph& g) { g.AddTransition(g.GetState("a"), "go", other.GetState("b")); },
         "TargetState does not"},
        {[](FsmGraph& g) { g.ClearGraph(); }, "Can only clear graph while stopping"},
    };
    for (const auto& [deed, message] : cases) {
        deed(graph);
        EXPECT_EQ(log.Take(LogKind::Error, message), 1) << message;
        EXPECT_EQ(FieldList::Save(graph).ToJson(), before) << message;
    }
}

TEST_F(Graphs, AStateFromBeforeAClearOrFromADeadGraphHarmsNothing) {
    FsmGraph graph;
    // Held across the clear, this state has the same name as the a that Build adds, and numbering
    // begins at 1 again. Removal must therefore go by the object, not by name or id.
    const StatePtr cleared = graph.AddNormalState<ActionState>("a");
    graph.ClearGraph();
    Build(graph);
    graph.RemoveState(cleared);
    EXPECT_EQ(log.Take("State does not belong to this graph"), 1);
    EXPECT_EQ(graph.GetState("a")->Id(), 1);

    // The temporary graph dies at the end of this statement, while the pointer keeps its state
    // alive. A dead graph is no owner any more, so another graph may take the state.
    const StatePtr orphan = std::make_unique<FsmGraph>()->AddNormalState<ActionState>("orphan");
    graph.AddNormalState(orphan);
    EXPECT_EQ(graph.GetState("orphan"), orphan);
}

TEST_F(Graphs, ATickThatRebuildsTheGraphPassesOverTheFormerStates) {
    FsmGraph graph;
    Build(graph);
    // Clears away the very state that is calling it. The new a has no such listener, so this
    // happens once, and neither the former p nor the new states are updated in the same tick.
    graph.GetState<ActionState>("a")->RegisterOnStateUpdate([&] {
        graph.StopGraph();
        graph.ClearGraph();
        Build(graph);
        graph.StartGraph();
    });
    graph.StartGraph();
    RunFrames(2);
    graph.UpdateGraph();
    EXPECT_EQ(Taken(), "+a +p a -a -p +a +p ");
}

TEST_F(Graphs, RandomOperationsFromAnywhereKeepEntriesAndExitsPaired) {
    FsmGraph graph;
    FsmCenter::RegisterFsmGraph(Spawn<Component>(), graph, true, true, true, true);
    int budget = 0, entered = 0, entries = 0;
    // Does one random operation and is also the listener of the states it makes, so operations
    // nest. A step shares its budget with everything it sets off, or callbacks could call one
    // another without end.
    std::function<void()> act = [&] {
        if (budget-- <= 0) return;
        const auto pick = [] { return std::to_string(Random().Range(0, 5)); };
        switch (Random().Range(0, 13)) {
            case 0:
            case 1: {
                const auto state = std::make_shared<ActionState>(pick());
                // Counts normal states only. At most one of them is current, so entries minus
                // exits must be 1 with a current state and 0 without.
                state->RegisterOnStateEnter([&] { ++entered, ++entries; }).RegisterOnStateExit([&] {
                    --entered;
                });
                state->RegisterOnStateEnter(act)
                    .RegisterOnStateExit(act)
                    .RegisterOnStateUpdate(act)
                    .RegisterOnGraphPause(act);
                graph.AddNormalState(state);
                return;
            }
            case 2:
                graph.AddParallelState<ActionState>(pick())->RegisterOnStateUpdate(act).RegisterOnStateExit(
                    act);
                return;
            case 3:
                graph.AddAnyState(pick());
                return;
            case 4:
                return graph.RemoveState(pick());
            case 5:
                return graph.SetTransition(pick(), pick(), pick());
            case 6:
                return graph.SetTrigger(pick());
            case 7:
                return graph.SwitchState(pick());
            case 8:
                return graph.SetEntryState(pick());
            case 9:
                return graph.RestartGraph();
            case 10:
                return Random().Range(0, 2) ? graph.PauseGraph() : graph.ResumeGraph();
            case 11:
                return Random().Range(0, 2) ? graph.StopGraph() : graph.ClearGraph();
            default:
                return graph.UpdateGraph();
        }
    };
    for (int step = 0; step < 5000; ++step) {
        budget = 6;
        act();
        RunFrames();
        ASSERT_EQ(entered, graph.CurrentState() ? 1 : 0) << step;
    }
    EXPECT_GT(entries, 100);
    log.Take(LogKind::Error, "");
}

}  // namespace
}  // namespace Rungs::Brask::FsmSystem
