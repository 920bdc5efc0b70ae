#pragma once

#include "engine/core/component.h"
#include "presentation/audio/volume_type.h"

namespace Rungs {
class Button;
class Slider;
class Toggle;
}  // namespace Rungs

namespace Rungs::Brask::AudioSystem {

/// Applies the saved volumes to the mixer at the end of its first frame.
class AutoLoadVolumeSaved final : public Component {
public:
    void OnFirstFrame() override { StartRoutine(Load()); }

private:
    Routine Load();
};

namespace UI {

/// A control for a list of channels. Whenever it is enabled it shows the first one's volume; what the player
/// sets goes to all of them, and is saved.
class VolumeControl : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;

protected:
    virtual void Show(float volume) = 0;
    /// Does nothing during `Show`: the mixer may not hold the saved volumes yet, and they must not be lost.
    void Choose(float volume);

private:
    std::vector<VolumeType> listVolumeType;
    bool showing = false;
};

class VolumeSlider final : public VolumeControl {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void Show(float volume) override;
    void OnValueChanged(float);

    Ref<Slider> slider;
};

/// Full volume or silence.
class VolumeToggle final : public VolumeControl {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void Show(float volume) override;
    void OnValueChanged(bool);

    Ref<Toggle> toggle;
};

/// Buttons that switch between full volume and silence, with an object to show for each.
class VolumeChangeUI final : public VolumeControl {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void Show(float volume) override;
    void ButtonChange_OnClick();

    std::vector<Ref<Button>> listButtonChange;
    Ref<SceneObject> offUI, onUI;
    bool isOn = false;
};

}  // namespace UI

}  // namespace Rungs::Brask::AudioSystem
