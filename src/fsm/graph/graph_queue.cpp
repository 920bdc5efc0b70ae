/*
 * Holds back requests that arrive while the graph is in the middle of an action, and carries them
 * out afterwards. The Enqueue methods claim a slot and keep what the request needs; FinishAction,
 * the end of an action, lets HandleQueue empty the slots one by one. CarryOut goes back through
 * the public methods, so each request is checked again against the status the graph has by then.
 */
#include <fmt/core.h>

#include "base/core/enum_names.h"
#include "base/core/log.h"
#include "fsm/graph/fsm_graph.h"

// The two slots hold at most one action and one batch of structural changes, in the order requested.
namespace Rungs::Brask::FsmSystem {

bool FsmGraph::TakeQueueSlot(GraphActionQueueType request) {
    if (graphActionQueue1 == GraphActionQueueType::None) {
        graphActionQueue1 = request;
        return true;
    }
    // With Transition waiting, a Stop is refused because both are actions, but an AddRemove gets
    // the second slot. With AddRemove waiting first, it is the other way round.
    const bool besideTheOtherSort = (request == GraphActionQueueType::AddRemove) !=
                                    (graphActionQueue1 == GraphActionQueueType::AddRemove);
    if (!besideTheOtherSort || graphActionQueue2 != GraphActionQueueType::None) return false;
    graphActionQueue2 = request;
    return true;
}

void FsmGraph::EnqueueTransition(StatePtr target) {
    if (!TakeQueueSlot(GraphActionQueueType::Transition))
        return Log::Warning("Cannot execute more Transition");
    // Stored only once the slot is won, so a refused request leaves the waiting target alone.
    stateForTransitionQueue = std::move(target);
}

void FsmGraph::EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType request) {
    if (!TakeQueueSlot(request)) Log::Warning(fmt::format("Cannot execute more {0}Graph", EnumName(request)));
}

void FsmGraph::EnqueueAddRemove(std::function<void()> change) {
    // This fails only when the batch already has its slot.
    TakeQueueSlot(GraphActionQueueType::AddRemove);
    addRemoveActionQueue.push_back(std::move(change));
}

void FsmGraph::FinishAction() {
    // Cleared first, or the queued request would find the graph busy and be queued again.
    graphActionFlag = GraphActionFlag::None;
    HandleQueue();
}

void FsmGraph::HandleQueue() {
    // An action carried out below ends in its own FinishAction and comes back here. It returns at
    // once, and the outer loop goes on to the next request, so the calls do not nest deeper.
    if (std::exchange(handingQueue, true)) return;
    while (graphActionQueue1 != GraphActionQueueType::None) {
        // The second slot moves up before the request runs: Transition and AddRemove become a
        // running Transition with AddRemove in the first slot. That leaves the second free for an
        // action asked for meanwhile.
        CarryOut(
            std::exchange(graphActionQueue1, std::exchange(graphActionQueue2, GraphActionQueueType::None)));
    }
    handingQueue = false;
}

void FsmGraph::CarryOut(GraphActionQueueType request) {
    switch (request) {
        case GraphActionQueueType::Transition:
            return SwitchState(std::exchange(stateForTransitionQueue, nullptr));
        case GraphActionQueueType::Start:
            return StartGraph();
        case GraphActionQueueType::Stop:
            return StopGraph();
        case GraphActionQueueType::Pause:
            return PauseGraph();
        case GraphActionQueueType::Resume:
            return ResumeGraph();
        case GraphActionQueueType::Restart:
            return RestartGraph();
        case GraphActionQueueType::AddRemove:
            // The batch is taken out whole, so a change queued while it runs would start a new
            // batch instead of growing the list being walked.
            for (const auto& change : std::exchange(addRemoveActionQueue, {})) change();
            return;
        case GraphActionQueueType::None:
            return;
    }
}

}  // namespace Rungs::Brask::FsmSystem
