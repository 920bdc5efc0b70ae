/*
 * Lets a component own a graph and expose its operations, while the lifecycle hooks decide when it
 * starts, pauses, resumes and stops. One stored setting picks the first start and another the
 * reaction to being disabled; private flags carry what OnEnable must remember between calls.
 */
#pragma once

#include "engine/core/component.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem {

/// Hosts one stored graph: has the driver tick it, and ties its life to this component's.
class StateMachine final : public Component {
public:
    // With None no first-start hook acts, so the graph waits for a StartGraph call or for a
    // re-enable after StopGraph.
    enum class FirstStartGraphWhen { None, Created, FirstEnable, FirstFrame };
    enum class ActionWhenDisable { None, PauseGraph, StopGraph };

    /// False when the file stored null for the graph; the operations below then do nothing.
    Ref<FsmGraph> Graph() { return graph ? &*graph : nullptr; }

    void StartGraph() { Forward(&FsmGraph::StartGraph); }
    void StopGraph() { Forward(&FsmGraph::StopGraph); }
    void PauseGraph() { Forward(&FsmGraph::PauseGraph); }
    void ResumeGraph() { Forward(&FsmGraph::ResumeGraph); }
    void SwitchState(StatePtr nextState);
    void SwitchState(const std::string& nextStateName);
    void SetTrigger(const std::string& trigger);
    void SetTriggerFinished() { Forward(&FsmGraph::SetTriggerFinished); }

    template <class T = State>
    std::shared_ptr<T> GetState(std::string_view stateName) {
        return graph ? graph->GetState<T>(stateName) : nullptr;
    }
    std::shared_ptr<AnyState> GetAnyState(std::string_view stateName) {
        return GetState<AnyState>(stateName);
    }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { StartIf(FirstStartGraphWhen::FirstFrame); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Forward(void (FsmGraph::*operation)());
    void StartIf(FirstStartGraphWhen moment);

    FirstStartGraphWhen firstStartGraphWhen = FirstStartGraphWhen::FirstFrame;
    ActionWhenDisable actionWhenDisable = ActionWhenDisable::PauseGraph;
    // Built in place, so a component whose fields were not loaded has an empty graph, not a
    // missing one. The driver holds a reference to it from OnCreate on.
    std::optional<FsmGraph> graph{std::in_place};
    // OnCreate passes these four flags to the driver once; later changes do not move the graph
    // between phases.
    bool useUpdate = true;
    bool useLateUpdate = false;
    bool useFixedUpdate = false;
    bool useLateFixedUpdate = false;

    bool firstEnable = true;
    // What the last OnDisable did, which may differ from the current setting.
    ActionWhenDisable actionExecutedWhenDisable = ActionWhenDisable::None;
};

}  // namespace Rungs::Brask::FsmSystem
