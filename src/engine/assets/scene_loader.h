#pragma once

#include <list>

#include "engine/assets/scenes.h"
#include "engine/core/scene_object.h"

namespace Rungs {

/// The state behind `Scenes`.
class SceneLoader {
public:
    std::shared_ptr<SceneLoad> Request(std::string name);
    /// Builds the scenes that were requested, and activates those that may be.
    void Advance();
    /// For the first scene, outside any frame. Throws `AssetError`.
    void LoadNow(std::string_view name);

    std::string activeName;
    CallbackList<const std::string&> onLoaded;

private:
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<SceneObject> objects;
    };

    void Activate(const std::string& name, SceneObject& objects);

    std::list<Pending> pending;
};

}  // namespace Rungs
