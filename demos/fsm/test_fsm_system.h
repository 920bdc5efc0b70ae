#pragma once

#include "engine/core/component.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem::Demo {

/// Builds graphs in code. On its first frame it fires a trigger that does not exist, to show the complaint;
/// the key 1 times a great many triggers.
class TestFsmSystem final : public Component {
public:
    struct Data {
        void Fields(FieldList& fields);
        std::vector<FsmGraph> listGraph;
    };

    /// For stored listeners.
    void OnStateEnter(const std::string& message);
    void OnStateExit(const std::string& message);
    void Log(const std::string& message);
    void LogEnable();

    /// Scenarios, each of which replaces the graph.
    void BuildEventChain();
    void BuildEveryKind();
    void BuildLoadGraph();
    void FireRemovedAnyTransition();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Log("On Disable"); }
    void OnDestroy() override { Log("On Destroy"); }

private:
    void ResetGraph();

    FsmGraph graph;
    Data data;
    std::vector<Ref<SceneObject>> listObj;
};

}  // namespace Rungs::Brask::FsmSystem::Demo
