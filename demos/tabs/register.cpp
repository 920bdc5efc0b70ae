/*
 * Adds two tab demonstration components to the registry, each under a text name with its callable
 * methods.
 */
#include "demos/tabs/register.h"

#include "demos/tabs/test_tab_system.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterTabDemos(TypeRegistry& types) {
    using namespace Brask::TabSystem;
    // These strings are separate from the C++ names, so renaming a class or method leaves them
    // unchanged.
    types.Add<TabInteractiveTest>("TabInteractiveTest").Method("SetValue", &TabInteractiveTest::SetValue);
    types.Add<TestTabSystem>("TestTabSystem")
        .Method("LogInfo", &TestTabSystem::LogInfo)
        .Method("ChangeRectLocalPos", &TestTabSystem::ChangeRectLocalPos)
        .Method("ConvertLocalPos", &TestTabSystem::ConvertLocalPos)
        .Method("SnapPos", &TestTabSystem::SnapPos);
}

}  // namespace Rungs
