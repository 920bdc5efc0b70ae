#pragma once

#include "engine/core/component.h"
#include "fsm/graph/state.h"

namespace Rungs::Brask::FsmSystem {

class ComponentScriptState;

/// A component that receives the callbacks of the one `ComponentScriptState` it is attached to, while it is
/// active and enabled.
class StateBehaviour : public Component {
public:
    /// The state's graph at the time of attachment.
    const Ref<FsmGraph>& GetFsmGraph() const { return fsmGraph; }
    const Ref<ComponentScriptState>& GetState() const { return state; }

    /// These reach the graph only while this behaviour's state is the current one.
    void SwitchState(StatePtr nextState);
    void SwitchState(std::string_view nextStateName);
    void SetTrigger(std::string_view trigger);
    void SetTriggerFinished() { SetTrigger(Transition::finishedName); }

    /// Once in the behaviour's life, after its first `OnAddToState`.
    virtual void OnStateAwake() {}
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateLateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateLateFixedUpdate() {}
    virtual void OnGraphPause() {}
    virtual void OnGraphResume() {}
    virtual void OnAddToState() {}
    virtual void OnRemoveFromState() {}

protected:
    StateBehaviour() = default;

private:
    friend class ComponentScriptState;

    bool IsCurrent() const;

    Ref<FsmGraph> fsmGraph;
    Ref<ComponentScriptState> state;
    bool isAwaken = false;
};

}  // namespace Rungs::Brask::FsmSystem
