#pragma once

#include "engine/essentials.h"
#include "engine/input/input.h"
#include "fsm/states/state_behaviour.h"

namespace Rungs::Brask::FsmSystem::Demo {

/// Logs its state's entry, and fires a trigger when the key 1 goes down.
class LogBehaviour final : public StateBehaviour {
public:
    void Fields(FieldList& fields) override {
        fields("message", message);
        fields("nextState", nextState);
    }
    void OnStateEnter() override { Log::Info("OnStateEnter: " + message); }
    void OnStateUpdate() override {
        if (Input::WasKeyPressed("1")) SetTrigger(nextState);
    }

private:
    std::string message;
    std::string nextState;
};

}  // namespace Rungs::Brask::FsmSystem::Demo
