/*
 * Registers `TestNorkRx` with three methods by name; the trials on mouse buttons and keys need
 * none, as `OnFrame` starts them.
 */
#include "demos/rx/register.h"

#include "demos/rx/test_nork_rx.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterRxDemos(TypeRegistry& types) {
    using Brask::RxSystem::Examples::TestNorkRx;
    types.Add<TestNorkRx>("TestNorkRx")
        .Method("LogDelay", &TestNorkRx::LogDelay)
        .Method("TestDeadLock", &TestNorkRx::TestDeadLock)
        .Method("Haha", &TestNorkRx::Haha);
}

}  // namespace Rungs
