/*
 * Measures what a trigger costs in a graph of 5 states and in one of 5000, and whether triggers or
 * a pass of the driver allocate. The graphs are rings, so the same trigger can be sent without end
 * and always finds a transition. The small graph is afterwards handed to the FsmCenter for the
 * driver's part.
 */
#include "bench/support/target.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "fsm/driver/fsm_center.h"
#include "fsm/graph/fsm_graph.h"
#include "fsm/register.h"
#include "fsm/states/listener_states.h"
#include "tests/support/test_engine.h"

namespace Rungs::Brask::FsmSystem {
namespace {

/// Every state leads to the next, so that triggers go round the whole graph.
void StartRing(FsmGraph& graph, int size) {
    for (int i = 0; i < size; ++i) {
        graph.AddNormalState<ActionState>(std::to_string(i))
            ->RegisterOnStateEnter([] {})
            .RegisterOnStateUpdate([] {});
    }
    // The remainder closes the ring: of 5 states, 4 leads to (4 + 1) % 5 = 0.
    for (int i = 0; i < size; ++i)
        graph.AddTransition(std::to_string(i), "next", std::to_string((i + 1) % size));
    graph.AddParallelState<ActionState>("beside");
    graph.SetEntryState("0");
    graph.StartGraph();
}

void Measure() {
    TestEngine engine;
    engine.Launch(&RegisterFsm);
    FsmGraph small, large;
    StartRing(small, 5);
    StartRing(large, 5000);
    const double smallSeconds = Bench::SecondsPerCall([&] { small.SetTrigger("next"); });
    const double largeSeconds = Bench::SecondsPerCall([&] { large.SetTrigger("next"); });
    // A search through the states would show here as a ratio far above 2, since one graph is a
    // thousand times the other.
    Bench::Report("fsm.trigger_5000_vs_5_states", largeSeconds / smallSeconds, 2);
    Bench::Report("fsm.trigger_allocations", Bench::Allocations([&] { large.SetTrigger("next"); }), 0);

    FsmCenter::RegisterFsmGraph(SceneObject::Create()->AddComponent<Component>(), small, true, true, true,
                                true);
    // Gives the center frames to take in the graph before its pass is counted.
    engine.RunFrames(2);
    FsmCenter& center = *FindComponent<FsmCenter>();
    // Called directly, so that the rest of an engine frame stays out of the count.
    Bench::Report("fsm.driver_pass_allocations", Bench::Allocations([&] { center.OnFrame(); }), 0);
}

const Bench::Measurement kMeasurement(Measure);

}  // namespace
}  // namespace Rungs::Brask::FsmSystem
