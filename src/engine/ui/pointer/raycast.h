#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace Rungs {

/// Every interface object that takes the pointer at a screen point, the frontmost first.
std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint);
/// The frontmost of them, if any.
Ref<SceneObject> FrontmostAt(Vec2 screenPoint);

}  // namespace Rungs
