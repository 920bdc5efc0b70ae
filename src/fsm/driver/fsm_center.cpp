/*
 * Drives registered graphs from the engine's callbacks, with one list for each of four phases.
 * Registration adds an owner and its graph to the chosen lists; each phase then walks its own list
 * and calls the matching tick. Frame and step counters live in a separate slot and advance before
 * the pass, so graphs ticked in it read the new number.
 */
#include "fsm/driver/fsm_center.h"

#include "engine/essentials.h"
#include "fsm/graph/frame_counters.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {
namespace {

/// The graphs of one phase, in the order they were registered.
class Registry {
public:
    void Add(const Ref<Component>& owner, FsmGraph& graph) {
        // Find skips blanked entries, so an owner removed during a pass can register again at once
        // and gets a new entry at the end.
        if (!Find(owner)) entries.push_back({owner, &graph});
    }

    /// Only blanks the entry, since a pass may be walking the list.
    void Remove(const Ref<Component>& owner) {
        if (Entry* entry = Find(owner)) *entry = {};
    }

    void Pass(void (FsmGraph::*tick)()) {
        // The count is fixed up front, which leaves entries added by a tick for the next pass.
        // Indexing matters because push_back may move the list; for the same reason entry is not
        // read after the tick.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            const Entry& entry = entries[i];
            if (entry.IsLive() && entry.owner->IsActiveAndEnabled()) ((*entry.graph).*tick)();
        }
        // Blanked entries and those whose owner or graph was destroyed are erased after the walk,
        // when no index depends on their positions.
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsLive(); });
    }

private:
    struct Entry {
        bool IsLive() const { return owner && graph; }
        Ref<Component> owner;
        Ref<FsmGraph> graph;
    };

    Entry* Find(const Ref<Component>& owner) {
        // Testing the graph as well lets an owner whose former graph was destroyed register
        // another.
        const auto found = std::ranges::find_if(
            entries, [&](const Entry& entry) { return entry.owner == owner && entry.graph; });
        return found == entries.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries;
};

struct Registries {
    Registry listUpdate, listLateUpdate, listFixedUpdate, listLateFixedUpdate;
};

}  // namespace

void FsmCenter::AutoInit() {
    const Ref<SceneObject> object = SceneObject::Create("Fsm Center");
    object->AddComponent<FsmCenter>();
    object->KeepAcrossLoads();
}

void FsmCenter::RegisterFsmGraph(const Ref<Component>& owner, FsmGraph& fsmGraph, bool update,
                                 bool lateUpdate, bool fixedUpdate, bool lateFixedUpdate) {
    Registries& all = Slot<Registries>();
    if (update) all.listUpdate.Add(owner, fsmGraph);
    if (lateUpdate) all.listLateUpdate.Add(owner, fsmGraph);
    if (fixedUpdate) all.listFixedUpdate.Add(owner, fsmGraph);
    if (lateFixedUpdate) all.listLateFixedUpdate.Add(owner, fsmGraph);
}

void FsmCenter::UnRegisterFsmGraph(const Ref<Component>& owner) {
    Registries& all = Slot<Registries>();
    for (Registry* registry :
         {&all.listUpdate, &all.listLateUpdate, &all.listFixedUpdate, &all.listLateFixedUpdate}) {
        registry->Remove(owner);
    }
}

std::int64_t FsmCenter::FrameCount() {
    return Slot<FrameCounters>().frameCount;
}

std::int64_t FsmCenter::FixedFrameCount() {
    return Slot<FrameCounters>().fixedFrameCount;
}

void FsmCenter::OnCreate() {
    StartRoutine(TickAfterFixedSteps());
}

void FsmCenter::OnFrame() {
    // The first frame just clears the flag, so frames one, two and three see counts 0, 1 and 2.
    if (!std::exchange(firstUpdate, false)) ++Slot<FrameCounters>().frameCount;
    Slot<Registries>().listUpdate.Pass(&FsmGraph::UpdateGraph);
}

void FsmCenter::OnLateFrame() {
    Slot<Registries>().listLateUpdate.Pass(&FsmGraph::LateUpdateGraph);
}

void FsmCenter::OnFixedStep() {
    if (!std::exchange(firstFixedUpdate, false)) ++Slot<FrameCounters>().fixedFrameCount;
    Slot<Registries>().listFixedUpdate.Pass(&FsmGraph::FixedUpdateGraph);
}

Routine FsmCenter::TickAfterFixedSteps() {
    for (;;) {
        // Waiting comes first, so the late list is not passed over when OnCreate starts the
        // routine.
        co_await FixedStep();
        Slot<Registries>().listLateFixedUpdate.Pass(&FsmGraph::LateFixedUpdateGraph);
    }
}

}  // namespace Rungs::Brask::FsmSystem
