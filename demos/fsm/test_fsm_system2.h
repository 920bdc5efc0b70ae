#pragma once

#include "fsm/driver/state_machine.h"

namespace Rungs::Brask::FsmSystem {

/// Builds the graph of a `StateMachine`, and removes one of its any states when keypad 1 goes down.
class TestFsmSystem2 final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<StateMachine> stateMachine;
};

}  // namespace Rungs::Brask::FsmSystem
