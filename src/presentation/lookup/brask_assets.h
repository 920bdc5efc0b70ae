#pragma once

#include "engine/assets/template.h"
#include "engine/core/slot.h"

namespace Rungs::Brask {

/// The first `T` under the framework's resource folder, which is then remembered. Empty if there is none.
template <std::derived_from<DataAsset> T>
Ref<T> FrameworkSetting() {
    Ref<T>& instance = Slot<Ref<T>>();
    if (!instance) {
        if (const auto found = Assets::LoadAll<T>("Brask"); !found.empty()) instance = found.front();
    }
    return instance;
}

/// The `T` on the root of the first template at or under `folder` that has one. Throws `AssetError` when
/// none has; `what` names it in the message.
template <std::derived_from<Component> T>
Ref<T> RequireTemplateUnder(const std::string& folder, const std::string& what) {
    for (const Ref<Template>& candidate : Assets::LoadAll<Template>(folder)) {
        if (const Ref<T> found = candidate->Root()->template GetComponent<T>()) return found;
    }
    throw AssetError("There is no " + what + " template, neither in its setting nor under \"" + folder +
                     "\"");
}

}  // namespace Rungs::Brask
