#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "fsm/graph/state.h"

namespace Rungs::Brask::FsmSystem {

enum class FsmGraphStatus { Stop, Running, Pause };

/// A state machine: named states, of which one normal state is current while all parallel ones run beside it,
/// and named transitions that triggers fire. Main thread only.
///
/// Misuse is logged and changes nothing; nothing throws. What a callback asks for during a transition, start,
/// stop, pause or resume is queued and runs right after it: at most one such action, and any number of
/// changes to states and transitions. The graph must outlive its own callbacks, as a component's member
/// always does.
class FsmGraph : public Referable {
public:
    static constexpr std::string_view fn_listTransition = "listTransition",
                                      fn_listNormalState = "listNormalState",
                                      fn_listAnyState = "listAnyState",
                                      fn_listParallelState = "listParallelState",
                                      fn_stateIdSeq = "stateIdSeq", fn_transitionIdSeq = "transitionIdSeq",
                                      fn_entryStateId = "entryStateId";

    FsmGraphStatus GraphStatus() const { return graphStatus; }
    const StatePtr& PrevState() const { return prevState; }
    const StatePtr& CurrentState() const { return currentState; }
    /// Set only while a transition is leaving the old state.
    const StatePtr& NextState() const { return nextState; }
    std::optional<std::string> PrevStateName() const { return NameOf(prevState); }
    std::optional<std::string> CurrentStateName() const { return NameOf(currentState); }
    std::optional<std::string> NextStateName() const { return NameOf(nextState); }
    /// The one that a trigger last fired, even if its switch was then refused.
    std::shared_ptr<const Transition> LastTransition() const { return lastTransition; }

    /// Each does nothing in a status where it does not apply.
    void StartGraph();
    void StopGraph();
    void PauseGraph();
    void ResumeGraph();
    void RestartGraph();

    /// The ticks, for the driver or for a component that drives its own graph. A parallel state that one of
    /// their callbacks adds waits for the next tick; one that it removes gets no more.
    void UpdateGraph();
    void LateUpdateGraph();
    void FixedUpdateGraph();
    void LateFixedUpdateGraph();

    /// Switching to the current state leaves and enters it again.
    void SwitchState(StatePtr state);
    void SwitchState(std::string_view stateName);
    /// A transition of the current state wins over an any state's of the same name.
    void SetTrigger(std::string_view trigger);
    void SetTriggerFinished() { SetTrigger(Transition::finishedName); }

    /// Takes effect at the next start.
    void SetEntryState(const StatePtr& state);
    void SetEntryState(std::string_view stateName);

    /// These give the state back, or null when it is null or its name is taken.
    template <class T>
    std::shared_ptr<T> AddNormalState(std::shared_ptr<T> state) {
        return AddState(state, StateType::Normal) ? state : nullptr;
    }
    template <class T>
    std::shared_ptr<T> AddParallelState(std::shared_ptr<T> state) {
        return AddState(state, StateType::Parallel) ? state : nullptr;
    }
    template <std::derived_from<AnyState> T>
    std::shared_ptr<T> AddAnyState(std::shared_ptr<T> state) {
        return AddState(state, StateType::Any) ? state : nullptr;
    }

    /// These give the new state even when the graph refused it.
    template <class T>
    std::shared_ptr<T> AddNormalState(std::string stateName, Vec2 statePos = {}) {
        return AddNew<T>(std::move(stateName), statePos, StateType::Normal);
    }
    template <class T>
    std::shared_ptr<T> AddNormalState(std::string stateName, float statePosX, float statePosY) {
        return AddNormalState<T>(std::move(stateName), {statePosX, statePosY});
    }
    template <class T>
    std::shared_ptr<T> AddParallelState(std::string stateName, Vec2 statePos = {}) {
        return AddNew<T>(std::move(stateName), statePos, StateType::Parallel);
    }
    template <class T>
    std::shared_ptr<T> AddParallelState(std::string stateName, float statePosX, float statePosY) {
        return AddParallelState<T>(std::move(stateName), {statePosX, statePosY});
    }
    std::shared_ptr<AnyState> AddAnyState(std::string stateName, bool canTransitionToSelf,
                                          Vec2 statePos = {});
    std::shared_ptr<AnyState> AddAnyState(std::string stateName, bool canTransitionToSelf, float statePosX,
                                          float statePosY);
    std::shared_ptr<AnyState> AddAnyState(std::string stateName, Vec2 statePos = {});
    std::shared_ptr<AnyState> AddAnyState(std::string stateName, float statePosX, float statePosY);

    /// Its own transitions go with it; those that lead to it stay, without a target.
    void RemoveState(StatePtr state);
    void RemoveState(std::string_view stateName);
    void RemoveState(std::int64_t stateId);

    /// Null when there is none. A state of another class is also a logged error.
    StatePtr GetState(std::string_view stateName);
    template <class T>
    std::shared_ptr<T> GetState(std::string_view stateName) {
        const StatePtr state = GetState(stateName);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(state);
        if (state && !typed) ReportWrongType(*state, typeid(T));
        return typed;
    }
    std::shared_ptr<AnyState> GetAnyState(std::string_view stateName) {
        return GetState<AnyState>(stateName);
    }

    /// The transition names of all any states share one table.
    void AddTransition(const StatePtr& originState, const std::string& transitionName,
                       const StatePtr& targetState = {});
    void AddTransition(const std::string& originStateName, const std::string& transitionName,
                       const std::string& targetStateName = {});
    /// Adds the transition, or gives the existing one the target if one is named.
    void SetTransition(const StatePtr& originState, const std::string& transitionName,
                       const StatePtr& targetState = {});
    void SetTransition(const std::string& originStateName, const std::string& transitionName,
                       const std::string& targetStateName = {});
    void RemoveTransition(const std::string& originStateName, const std::string& transitionName);
    void RemoveAnyTransition(const std::string& transitionName);

    /// Only while stopped. Ids start again from 1, and the former states cannot be added to a graph again.
    void ClearGraph();

    void Fields(FieldList& fields);
    void OnBeforeSave();

private:
    enum class GraphActionFlag { None, Transitioning, Starting, Stopping, Pausing, Resuming };
    enum class GraphActionQueueType { None, Transition, Start, Stop, Pause, Resume, Restart, AddRemove };
    enum class IfPresent { Refuse, Retarget };
    using StateCallback = void (State::*)();

    static std::optional<std::string> NameOf(const StatePtr& state) {
        return state ? std::optional(state->name) : std::nullopt;
    }
    static void ReportWrongType(const State& state, const std::type_info& wanted);

    // Running: graph_actions.cpp
    static void Enter(State& state);
    void StartGraphInternal();
    void StopGraphInternal();
    void Notify(GraphActionFlag flag, FsmGraphStatus status, StateCallback callback);
    void Tick(StateCallback callback, std::int64_t State::*stamp, std::int64_t counter);
    bool FireAnyTransition(std::string_view trigger);

    // Queueing: graph_queue.cpp
    bool IsBusy() const { return graphActionFlag != GraphActionFlag::None; }
    bool TakeQueueSlot(GraphActionQueueType request);
    void EnqueueTransition(StatePtr target);
    void EnqueueStartStopPauseResumeRestartGraph(GraphActionQueueType request);
    void EnqueueAddRemove(std::function<void()> change);
    /// Ends the action in progress and runs the queue.
    void FinishAction();
    void HandleQueue();
    void CarryOut(GraphActionQueueType request);

    // States and transitions: graph_states.cpp, graph_transitions.cpp
    template <class T>
    std::shared_ptr<T> AddNew(std::string name, Vec2 position, StateType type) {
        auto state = std::make_shared<T>();
        static_cast<State&>(*state).name = std::move(name);
        state->SetPosition(position);
        AddState(state, type);
        return state;
    }
    bool AddState(const StatePtr& state, StateType type);
    void Index(const StatePtr& state, StateType type);
    StatePtr FindState(std::int64_t id) const;
    bool Holds(const StatePtr& state) const { return FindState(state->id) == state; }
    TransitionTable& TransitionsOf(State& state);
    StatePtr FindOrigin(const std::string& name);
    bool MayLeadFrom(State& origin, const std::string& name, IfPresent ifPresent);
    void Connect(const StatePtr& origin, const std::string& name, const StatePtr& target,
                 IfPresent ifPresent);
    void Connect(const std::string& origin, const std::string& name, const std::string& target,
                 IfPresent ifPresent);

    // Storage: graph_storage.cpp
    void InitIfNot();
    void IndexStored(std::vector<StatePtr>& states, StateType type);

    // Until the maps are built these lists are the graph; after that only the parallel one is kept current.
    std::vector<Transition> listTransition;
    std::vector<StatePtr> listNormalState, listAnyState, listParallelState;
    std::int64_t stateIdSeq = 0;
    std::int64_t transitionIdSeq = 0;
    std::int64_t entryStateId = State::emptyId;

    bool isInitialized = false;
    FsmGraphStatus graphStatus = FsmGraphStatus::Stop;
    OrderedMap<std::int64_t, StatePtr> dictStateById;
    OrderedMap<std::string, StatePtr> dictStateByName;
    TransitionTable dictAnyTransitionByName;
    StatePtr prevState, currentState, nextState;
    std::shared_ptr<Transition> lastTransition;
    /// The states that the ticks in progress have yet to reach; kept so that a tick allocates nothing.
    std::vector<StatePtr> ticking;

    GraphActionFlag graphActionFlag = GraphActionFlag::None;
    GraphActionQueueType graphActionQueue1 = GraphActionQueueType::None;
    GraphActionQueueType graphActionQueue2 = GraphActionQueueType::None;
    StatePtr stateForTransitionQueue;
    std::vector<std::function<void()>> addRemoveActionQueue;
    bool handingQueue = false;
};

}  // namespace Rungs::Brask::FsmSystem
