/*
 * Makes the state machine's types known to the registry under fixed names, gives StateMachine
 * methods that can be reached by name, and adds a startup hook.
 */
#include "fsm/register.h"

#include "engine/stored/type_registry.h"
#include "fsm/driver/fsm_center.h"
#include "fsm/driver/state_machine.h"
#include "fsm/states/component_script_state.h"
#include "fsm/states/listener_states.h"
#include "fsm/states/placeholder_states.h"

namespace Rungs {

void RegisterFsm(TypeRegistry& types) {
    using namespace Brask::FsmSystem;
    // A State subclass must be listed here before it can be stored. The text is separate from the
    // class name, so renaming the class does not change it.
    types.Add<AnyState>("AnyState");
    types.Add<ActionState>("ActionState");
    types.Add<EngineEventState>("EngineEventState");
    types.Add<EngineEventStateLite>("EngineEventStateLite");
    types.Add<EngineEventStateOneUpdate>("EngineEventStateOneUpdate");
    types.Add<EngineEventStateMultiUpdate>("EngineEventStateMultiUpdate");
    types.Add<ComponentScriptState>("ComponentScriptState");
    types.Add<ScriptState>("ScriptState");
    types.Add<SubStateMachine>("SubStateMachine");
    // SwitchState is overloaded, so the cast below selects the version that takes a state's name.
    types.Add<StateMachine>("StateMachine")
        .Method("StartGraph", &StateMachine::StartGraph)
        .Method("StopGraph", &StateMachine::StopGraph)
        .Method("PauseGraph", &StateMachine::PauseGraph)
        .Method("ResumeGraph", &StateMachine::ResumeGraph)
        .Method("SwitchState",
                static_cast<void (StateMachine::*)(const std::string&)>(&StateMachine::SwitchState))
        .Method("SetTrigger", &StateMachine::SetTrigger)
        .Method("SetTriggerFinished", &StateMachine::SetTriggerFinished);
    // Only the function's address is handed over; AutoInit is not called here.
    types.AddStartupHook(&FsmCenter::AutoInit);
}

}  // namespace Rungs
