/*
 * Makes `TestProgressor` known to the registry by a string, and its `SetValue` as a method under
 * that type.
 */
#include "demos/progress/register.h"

#include "demos/progress/test_progressor.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterProgressDemos(TypeRegistry& types) {
    using Brask::UI::ProgressSystem::Example::TestProgressor;
    types.Add<TestProgressor>("TestProgressor").Method("SetValue", &TestProgressor::SetValue);
}

}  // namespace Rungs
