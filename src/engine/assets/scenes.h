#pragma once

#include <memory>
#include <string>

#include "base/core/callback.h"

namespace Rungs {

/// A scene on its way in. It moves on only at the ends of frames.
class SceneLoad {
public:
    /// 0.9 from when the scene is built until it is active, then 1.
    float Progress() const { return stage == Stage::Requested ? 0.0f : stage == Stage::Built ? 0.9f : 1.0f; }
    /// Also true after a failure.
    bool IsDone() const { return stage == Stage::Active || stage == Stage::Failed; }
    /// The scene could not be loaded: that has been logged, and the running scene stays.
    bool HasFailed() const { return stage == Stage::Failed; }
    void SetAllowActivation(bool value) { allowActivation = value; }

private:
    friend class SceneLoader;
    enum class Stage { Requested, Built, Active, Failed };

    Stage stage = Stage::Requested;
    bool allowActivation = true;
};

/// A scene is the file "Scenes/" plus its name. One is active at a time. Main thread only.
namespace Scenes {

/// Replaces the running scene, apart from the objects that are kept across loads. Unless activation is held
/// back, that happens at the end of this frame.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);

/// Empty before the first scene.
const std::string& ActiveName();

/// Called with the scene's name once its objects have been created, before their first frame.
CallbackList<const std::string&>& OnLoaded();

}  // namespace Scenes

}  // namespace Rungs
