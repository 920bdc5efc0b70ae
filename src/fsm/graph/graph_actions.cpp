/*
 * Runs the state graph: starts, stops, pauses and resumes it, moves it from state to state and
 * passes the frame updates on. An action raises graphActionFlag, calls the states and ends in
 * FinishAction, where requests queued by the callbacks are carried out. A trigger is resolved to a
 * transition's target and then takes the same SwitchState path as a direct switch. Ticks raise no
 * flag, so an update callback can switch or stop the graph at once, and Tick has to allow for
 * that.
 */
#include <fmt/core.h>

#include "base/core/enum_names.h"
#include "base/core/log.h"
#include "engine/core/slot.h"
#include "fsm/graph/frame_counters.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {
namespace {

// A throw ends here, so the action that made the call still visits its remaining states and
// reaches FinishAction.
void Call(State& state, void (State::*callback)()) {
    Guarded([&] { (state.*callback)(); });
}

}  // namespace

void FsmGraph::Enter(State& state) {
    const FrameCounters& counters = Slot<FrameCounters>();
    state.onStateEnterFrameCount = counters.frameCount;
    state.onStateEnterFixedFrameCount = counters.fixedFrameCount;
    // The mark is set before the call, so an OnStateAwake that throws is not tried again on the
    // next entry.
    if (!std::exchange(state.isAwaken, true)) Call(state, &State::OnStateAwake);
    Call(state, &State::OnStateEnter);
}

void FsmGraph::StartGraph() {
    if (graphStatus != FsmGraphStatus::Stop) return;
    InitIfNot();
    if (IsBusy()) return EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType::Start);
    StartGraphInternal();
    FinishAction();
}

void FsmGraph::StopGraph() {
    if (graphStatus == FsmGraphStatus::Stop) return;
    if (IsBusy()) return EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType::Stop);
    StopGraphInternal();
    FinishAction();
}

void FsmGraph::RestartGraph() {
    if (graphStatus == FsmGraphStatus::Stop) return StartGraph();
    if (IsBusy()) return EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType::Restart);
    StopGraphInternal();
    // Stop and start share one FinishAction, so queued requests wait until the new run has begun.
    // A Start asked for in OnStateExit then finds the graph Running and does nothing.
    StartGraphInternal();
    FinishAction();
}

void FsmGraph::PauseGraph() {
    if (graphStatus != FsmGraphStatus::Running) return;
    if (IsBusy()) return EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType::Pause);
    Notify(GraphActionFlag::Pausing, FsmGraphStatus::Pause, &State::OnGraphPause);
}

void FsmGraph::ResumeGraph() {
    if (graphStatus != FsmGraphStatus::Pause) return;
    if (IsBusy()) return EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType::Resume);
    Notify(GraphActionFlag::Resuming, FsmGraphStatus::Running, &State::OnGraphResume);
}

void FsmGraph::StartGraphInternal() {
    graphActionFlag = GraphActionFlag::Starting;
    // Must precede Enter: SwitchState drops requests unless the graph is Running, so a transition
    // asked for in the first OnStateEnter would be lost instead of queued.
    graphStatus = FsmGraphStatus::Running;
    currentState = FindState(entryStateId);
    currentState ? Enter(*currentState) : Log::Warning("Fsm has no entryState");
    for (const StatePtr& state : listParallelState) Enter(*state);
}

void FsmGraph::StopGraphInternal() {
    graphActionFlag = GraphActionFlag::Stopping;
    // Set before the exits, so a switch asked for in OnStateExit is dropped, while a StartGraph
    // asked for there is queued and follows the stop.
    graphStatus = FsmGraphStatus::Stop;
    if (currentState) Call(*currentState, &State::OnStateExit);
    currentState = nullptr;
    for (const StatePtr& state : listParallelState) Call(*state, &State::OnStateExit);
    prevState = nullptr;
    lastTransition = nullptr;
}

void FsmGraph::Notify(GraphActionFlag flag, FsmGraphStatus status, StateCallback callback) {
    graphActionFlag = flag;
    // Changed before the callbacks: a switch asked for in OnGraphPause is dropped, one asked for
    // in OnGraphResume is queued.
    graphStatus = status;
    if (currentState) Call(*currentState, callback);
    for (const StatePtr& state : listParallelState) Call(*state, callback);
    FinishAction();
}

void FsmGraph::SwitchState(StatePtr state) {
    if (graphStatus != FsmGraphStatus::Running) return;
    if (!state) return Log::Error("State want transition is null");
    if (state->stateType != StateType::Normal)
        return Log::Error("Cannot transition to " + EnumName(state->stateType));
    // nextState is filled only while the old state is leaving. A switch asked for in OnStateExit
    // is therefore refused here, while one from OnStateEnter gets past and is queued below.
    if (nextState) return Log::Warning("Cannot transition in OnStateExit");
    if (IsBusy()) return EnqueueTransition(std::move(state));

    graphActionFlag = GraphActionFlag::Transitioning;
    nextState = std::move(state);
    if (currentState) Call(*currentState, &State::OnStateExit);
    // The inner exchange runs first. Going from A to B, nextState gives up B, currentState takes
    // it and prevState receives A; nextState is empty again before B is entered.
    prevState = std::exchange(currentState, std::exchange(nextState, nullptr));
    Enter(*currentState);
    FinishAction();
}

void FsmGraph::SwitchState(std::string_view stateName) {
    if (const StatePtr* state = dictStateByName.Find(stateName)) SwitchState(*state);
}

void FsmGraph::SetTrigger(std::string_view trigger) {
    if (!currentState) return Log::Error("Cannot set trigger because there is no currentState");
    // The current state's own transition wins over one of the same name from an any state. If its
    // target no longer exists, the search goes on as if the transition were absent.
    if (const auto* own = currentState->dictTransitionByName.Find(trigger)) {
        if (StatePtr target = FindState((*own)->targetId)) {
            lastTransition = *own;
            return SwitchState(std::move(target));
        }
    }
    if (!FireAnyTransition(trigger)) {
        Log::Error(
            fmt::format("Trigger '{0}' not found on state '{1}' and AnyState", trigger, currentState->name));
    }
}

// Needs a currentState, which SetTrigger has checked. True means the trigger was dealt with, even
// if it was ignored because the target is already current; false lets the caller report it as not
// found.
bool FsmGraph::FireAnyTransition(std::string_view trigger) {
    const auto* transition = dictAnyTransitionByName.Find(trigger);
    if (!transition) return false;
    const auto origin = std::dynamic_pointer_cast<AnyState>(FindState((*transition)->originId));
    if (!origin) {
        Log::Error("Any transition has no origin state");
        return false;
    }
    StatePtr target = FindState((*transition)->targetId);
    if (!target) return false;
    if (origin->canTransitionToSelf || target->id != currentState->id) {
        lastTransition = *transition;
        SwitchState(std::move(target));
    }
    return true;
}

void FsmGraph::UpdateGraph() {
    Tick(&State::OnStateUpdate, &State::onStateEnterFrameCount, Slot<FrameCounters>().frameCount);
}

void FsmGraph::LateUpdateGraph() {
    Tick(&State::OnStateLateUpdate, &State::onStateEnterFrameCount, Slot<FrameCounters>().frameCount);
}

void FsmGraph::FixedUpdateGraph() {
    Tick(&State::OnStateFixedUpdate, &State::onStateEnterFixedFrameCount,
         Slot<FrameCounters>().fixedFrameCount);
}

void FsmGraph::LateFixedUpdateGraph() {
    Tick(&State::OnStateLateFixedUpdate, &State::onStateEnterFixedFrameCount,
         Slot<FrameCounters>().fixedFrameCount);
}

// Calls the current state first, then the parallel ones. `stamp` picks the entry counter, frame or
// fixed step, that `counter` is compared with.
void FsmGraph::Tick(StateCallback callback, std::int64_t State::*stamp, std::int64_t counter) {
    if (graphStatus != FsmGraphStatus::Running) return;
    if (IsBusy()) return Log::Error("Unable to update graph while in process: " + EnumName(graphActionFlag));

    // The pass works on a copy, since callbacks may change the states. All passes share one
    // buffer: a tick started inside a callback appends its states after `first` and cuts them off
    // again, which leaves the outer pass intact.
    const std::size_t first = ticking.size();
    if (currentState) ticking.push_back(currentState);
    ticking.insert(ticking.end(), listParallelState.begin(), listParallelState.end());
    for (std::size_t i = first; i < ticking.size() && graphStatus == FsmGraphStatus::Running; ++i) {
        State& state = *ticking[i];
        // An earlier callback in this pass may have removed the state from the graph.
        const bool present = ticking[i] == currentState || Holds(ticking[i]);
        // A state entered in frame 120 carries the stamp 120, so it is skipped for the rest of
        // that frame and first called in frame 121.
        if (present && state.*stamp != counter) Call(state, callback);
    }
    ticking.resize(first);
}

}  // namespace Rungs::Brask::FsmSystem
