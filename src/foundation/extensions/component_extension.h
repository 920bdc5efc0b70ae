#pragma once

#include "engine/core/scene_object.h"

/// Searches of the direct children of a component's object, active or not, in their order.
namespace Rungs::ComponentExtension {

template <class T>
Ref<T> GetComponentInChildrenFirstLayer(const Component& component) {
    for (const auto& child : component.Object().Children()) {
        if (T* match = child->Peek<T>()) return match;
    }
    return {};
}

/// At most one from each child.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenFirstLayer(const Component& component) {
    std::vector<Ref<T>> found;
    for (const auto& child : component.Object().Children()) {
        if (T* match = child->Peek<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace Rungs::ComponentExtension
