#pragma once

#include "engine/core/scene_object.h"

namespace Rungs::SceneObjectExtension {

/// The object and everything below it.
inline void SetLayerRecursive(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerRecursive(*child, layer);
}

}  // namespace Rungs::SceneObjectExtension
