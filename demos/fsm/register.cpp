/*
 * Enters the state machine demonstrations' behaviour and components in the type registry.
 * TestFsmSystem also lists its methods: the first four serve as targets for stored listeners, the
 * rest start scenarios.
 */
#include "demos/fsm/register.h"

#include "demos/fsm/log_behaviour.h"
#include "demos/fsm/test_character.h"
#include "demos/fsm/test_fsm_system.h"
#include "demos/fsm/test_fsm_system2.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterFsmDemos(TypeRegistry& types) {
    using namespace Brask::FsmSystem;
    using Demo::TestFsmSystem;
    types.Add<Demo::LogBehaviour>("LogBehaviour");
    types.Add<Demo::TestCharacter>("TestCharacter");
    // This class lives in FsmSystem itself, not in Demo, so it is named without the prefix.
    types.Add<TestFsmSystem2>("TestFsmSystem2");
    types.Add<TestFsmSystem>("TestFsmSystem")
        .Method("OnStateEnter", &TestFsmSystem::OnStateEnter)
        .Method("OnStateExit", &TestFsmSystem::OnStateExit)
        .Method("Log", &TestFsmSystem::Log)
        .Method("LogEnable", &TestFsmSystem::LogEnable)
        .Method("BuildEventChain", &TestFsmSystem::BuildEventChain)
        .Method("BuildEveryKind", &TestFsmSystem::BuildEveryKind)
        .Method("BuildLoadGraph", &TestFsmSystem::BuildLoadGraph)
        .Method("FireRemovedAnyTransition", &TestFsmSystem::FireRemovedAnyTransition);
}

}  // namespace Rungs
