#pragma once

#include "engine/stored/fields.h"
#include "fsm/graph/state.h"

// Kinds that a stored graph may hold, and that do nothing.
namespace Rungs::Brask::FsmSystem {

class ScriptState : public State {
public:
    void Fields(FieldList& fields) override {
        State::Fields(fields);
        fields("comingSoon", comingSoon);
    }

private:
    int comingSoon = 0;
};

class SubStateMachine : public State {};

}  // namespace Rungs::Brask::FsmSystem
