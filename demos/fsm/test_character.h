#pragma once

#include "engine/core/component.h"
#include "fsm/graph/fsm_graph.h"

namespace Rungs::Brask::FsmSystem::Demo {

/// Holds a graph of its own and has the driver tick it: it runs until a click knocks it back.
class TestCharacter final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    FsmGraph graph;
    int count = 0;
};

}  // namespace Rungs::Brask::FsmSystem::Demo
