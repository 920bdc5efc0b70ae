#pragma once

#include "fsm/graph/fsm_graph.h"
#include "fsm/register.h"
#include "fsm/states/listener_states.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::FsmSystem {

class FsmTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterFsm(types); }

    /// Writes "+a", "-a", "a" (an update), "a|" (paused) and "a>" (resumed) into the trace.
    ActionState& Traced(const std::shared_ptr<ActionState>& state) {
        const auto note = [this](const std::string& text) { return [this, text] { trace += text + " "; }; };
        const std::string& name = state->Name();
        return state->RegisterOnStateEnter(note("+" + name))
            .RegisterOnStateExit(note("-" + name))
            .RegisterOnStateUpdate(note(name))
            .RegisterOnGraphPause(note(name + "|"))
            .RegisterOnGraphResume(note(name + ">"));
    }

    /// The normal states a (the entry), b and c, the parallel state p, and an any state.
    void Build(FsmGraph& graph) {
        for (const char* name : {"a", "b", "c"}) Traced(graph.AddNormalState<ActionState>(name));
        Traced(graph.AddParallelState<ActionState>("p"));
        graph.AddAnyState("any", false);
        graph.SetEntryState("a");
    }

    std::string Taken() { return std::exchange(trace, {}); }

    std::string trace;
};

}  // namespace Rungs::Brask::FsmSystem
