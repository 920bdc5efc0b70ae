/*
 * Creates, retargets and removes the named transitions between states. AddTransition and
 * SetTransition differ only in what they do with a name already in use, and both end in Connect,
 * whose overload by name finds the states and hands them to the one by pointer. Calls made while
 * the graph is busy are queued after the plain argument checks; everything that depends on the
 * graph's contents is checked when they run.
 */
#include "base/core/log.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {
namespace {

/// Logs `complaint` unless `holds`.
bool Check(bool holds, std::string_view complaint) {
    if (!holds) Log::Error(complaint);
    return holds;
}

bool CheckName(const std::string& transitionName) {
    return Check(!transitionName.empty(), "Transition name cannot empty");
}

bool CheckNames(const std::string& originStateName, const std::string& transitionName) {
    // Stops at the first failure, so one call logs one complaint.
    return CheckName(transitionName) && Check(!originStateName.empty(), "Origin state name cannot empty");
}

bool CheckNotParallel(StateType type) {
    return Check(type != StateType::Parallel, "Parallel state cannot have transition");
}

}  // namespace

void FsmGraph::AddTransition(const StatePtr& originState, const std::string& transitionName,
                             const StatePtr& targetState) {
    Connect(originState, transitionName, targetState, IfPresent::Refuse);
}

void FsmGraph::AddTransition(const std::string& originStateName, const std::string& transitionName,
                             const std::string& targetStateName) {
    Connect(originStateName, transitionName, targetStateName, IfPresent::Refuse);
}

void FsmGraph::SetTransition(const StatePtr& originState, const std::string& transitionName,
                             const StatePtr& targetState) {
    Connect(originState, transitionName, targetState, IfPresent::Retarget);
}

void FsmGraph::SetTransition(const std::string& originStateName, const std::string& transitionName,
                             const std::string& targetStateName) {
    Connect(originStateName, transitionName, targetStateName, IfPresent::Retarget);
}

// A null target is allowed: a new transition then has no target and does not fire, and an existing
// one keeps the target it had.
void FsmGraph::Connect(const StatePtr& origin, const std::string& name, const StatePtr& target,
                       IfPresent ifPresent) {
    if (!CheckName(name) || !Check(origin != nullptr, "Origin state cannot null")) return;
    // The capture copies the name and the pointers, as the caller's references may be gone when
    // the change runs. Membership and duplicates are checked only then, because changes queued
    // earlier can affect both.
    if (IsBusy()) return EnqueueAddRemove([=, this] { Connect(origin, name, target, ifPresent); });
    InitIfNot();
    if (!Holds(origin)) return Log::Error("OriginState does not belong to this fsmGraph");
    if (!MayLeadFrom(*origin, name, ifPresent)) return;
    if (target && !Holds(target)) return Log::Error("TargetState does not belong to this fsmGraph");
    if (target && !CheckNotParallel(target->stateType)) return;

    // Looking up a new name creates an empty entry, so every check that can refuse the call has to
    // come before this line.
    std::shared_ptr<Transition>& transition = TransitionsOf(*origin)[name];
    if (!transition) {
        transition = std::make_shared<Transition>();
        transition->id = ++transitionIdSeq;
        transition->name = name;
        transition->originId = origin->id;
    }
    // When retargeted, the transition stays the same object with the same id; only its target
    // changes.
    if (target) transition->targetId = target->id;
}

void FsmGraph::Connect(const std::string& origin, const std::string& name, const std::string& target,
                       IfPresent ifPresent) {
    if (!CheckNames(origin, name)) return;
    if (IsBusy()) return EnqueueAddRemove([=, this] { Connect(origin, name, target, ifPresent); });
    const StatePtr originState = FindOrigin(origin);
    // Also checked by the other overload, but doing it here reports a bad origin before a bad
    // target name.
    if (!originState || !MayLeadFrom(*originState, name, ifPresent)) return;
    // An empty name means no target, while a name that finds nothing is an error.
    const StatePtr targetState = target.empty() ? nullptr : GetState(target);
    if (!target.empty() && !targetState) return Log::Error("Target state not found with name: " + target);
    Connect(originState, name, targetState, ifPresent);
}

void FsmGraph::RemoveTransition(const std::string& originStateName, const std::string& transitionName) {
    if (!CheckNames(originStateName, transitionName)) return;
    if (IsBusy()) return EnqueueAddRemove([=, this] { RemoveTransition(originStateName, transitionName); });
    if (const StatePtr origin = FindOrigin(originStateName)) TransitionsOf(*origin).Remove(transitionName);
}

void FsmGraph::RemoveAnyTransition(const std::string& transitionName) {
    if (!CheckName(transitionName)) return;
    if (IsBusy()) return EnqueueAddRemove([=, this] { RemoveAnyTransition(transitionName); });
    // Without this, a stored transition would not be in the table yet, and the later indexing
    // would bring it back.
    InitIfNot();
    dictAnyTransitionByName.Remove(transitionName);
}

// Any states share one table, so a transition name can occur once among all of them, while two
// normal states can each have their own "finished". The reference is to the live table, which
// callers change through it.
TransitionTable& FsmGraph::TransitionsOf(State& state) {
    return state.stateType == StateType::Any ? dictAnyTransitionByName : state.dictTransitionByName;
}

StatePtr FsmGraph::FindOrigin(const std::string& name) {
    StatePtr origin = GetState(name);
    if (!origin) Log::Error("Origin state not found with name: " + name);
    return origin;
}

// A parallel state is refused whatever the name. With Retarget a name in use is fine, as the
// existing transition is changed in place.
bool FsmGraph::MayLeadFrom(State& origin, const std::string& name, IfPresent ifPresent) {
    return CheckNotParallel(origin.stateType) &&
           Check(ifPresent == IfPresent::Retarget || !TransitionsOf(origin).Contains(name),
                 "Duplicated transition name");
}

}  // namespace Rungs::Brask::FsmSystem
