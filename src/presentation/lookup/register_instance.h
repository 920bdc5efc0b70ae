#pragma once

#include <string_view>

#include "base/core/log.h"
#include "engine/core/scene_object.h"
#include "foundation/singleton/registered_instance.h"

namespace Rungs::Brask {

/// Registers `candidate` and keeps its object across scene loads. When another holds the place, it logs
/// `duplicateMessage` and destroys the candidate's object instead, and gives false.
template <std::derived_from<Component> T>
bool RegisterInstance(T& candidate, std::string_view duplicateMessage) {
    Ref<T>& instance = RegisteredInstance<T>::Get();
    if (instance && instance != &candidate) {
        Log::Info(duplicateMessage);
        Destroy(&candidate.Object());
        return false;
    }
    instance = &candidate;
    candidate.Object().KeepAcrossLoads();
    return true;
}

}  // namespace Rungs::Brask
