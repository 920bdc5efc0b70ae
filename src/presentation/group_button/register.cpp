/*
 * Adds the two group button components to a type registry.
 */
#include "presentation/group_button/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/group_button/group_button.h"

namespace Rungs {

void RegisterGroupButtonSystem(TypeRegistry& types) {
    using namespace Brask::GroupButtonSystem;
    types.Add<ElementButton>("ElementButton");
    // The cast picks the `int` overload of `Select`. The lambda is needed because a member pointer
    // loses the default argument of `UnSelectAll`.
    types.Add<GroupButton>("GroupButton")
        .Method("Select", static_cast<void (GroupButton::*)(int)>(&GroupButton::Select))
        .Method("SelectAll", &GroupButton::SelectAll)
        .Method("UnSelectAll", [](GroupButton& group) { group.UnSelectAll(); });
}

}  // namespace Rungs
