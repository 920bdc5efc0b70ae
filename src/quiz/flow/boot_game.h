#pragma once

#include "engine/core/component.h"

namespace Rungs::Brask::SceneTransitionerSystem {
class SceneTransitioner;
}

namespace Rungs {

/// Prepares the screen and the game's data, and chooses the first scene: a game on the very first launch, the
/// main menu ever after.
class BootGame final : public Component {
public:
    /// Caps the width that is drawn at 1080 pixels.
    static void SetResolution();
    /// Takes the language from the device's region; English for a region that has none of its own.
    static void SetLanguage();

    /// Wait up to `seconds` of game time for an app-open advert and show it; then the one loads the main menu
    /// and the other calls `callback`.
    Routine OnChangeScene(float seconds);
    static Routine OnChangeScenePlay(float seconds, Callback<> callback);

    void Fields(FieldList& fields) override;
    void OnFirstFrame() override;

private:
    Ref<Brask::SceneTransitionerSystem::SceneTransitioner> sceneTransitioner;
};

/// Keeps the screen awake or leaves that to the device, as the player has chosen.
void ApplyScreenSleepSetting();

}  // namespace Rungs
