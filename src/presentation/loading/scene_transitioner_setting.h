#pragma once

#include "engine/assets/asset.h"

namespace Rungs::Brask::SceneTransitionerSystem {

class SceneTransitioner;

class SceneTransitionerSetting final : public DataAsset {
public:
    /// Empty when the framework's resource folder has none.
    static Ref<SceneTransitionerSetting> Instance();

    void Fields(FieldList& fields) override;

    /// What `SceneTransitioner::Default` copies.
    Ref<SceneTransitioner> defaultTemplate;
};

}  // namespace Rungs::Brask::SceneTransitionerSystem
