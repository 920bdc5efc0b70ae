/*
 * Moves volumes between the saved settings, the `AudioManager` and the UI controls.
 * `AutoLoadVolumeSaved` copies the saved values to the manager once, without saving them again. A
 * control reads the manager in `OnEnable` and displays the result through its own `Show`; input
 * goes the other way, through a listener to `Choose`, which sets and saves the volume. The
 * `showing` flag keeps the first path from triggering the second.
 */
#include "presentation/audio/volume_controls.h"

#include "engine/essentials.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_setting_di.h"

namespace Rungs::Brask::AudioSystem {

Routine AutoLoadVolumeSaved::Load() {
    co_await EndOfFrame();
    for (const VolumeType type : {VolumeType::Music, VolumeType::SFX, VolumeType::UI})
        AudioManager::SetVolume(type, AudioSettingDI::GetVolume(type));
}

namespace UI {

void VolumeControl::Fields(FieldList& fields) {
    fields("listVolumeType", listVolumeType);
}

void VolumeControl::OnEnable() {
    if (listVolumeType.empty()) return;
    showing = true;
    // Setting a slider or toggle can call its listener and so `Choose`, which `showing` turns
    // away. `Guarded` lets the flag be cleared even when `Show` throws; otherwise the control
    // would ignore later input.
    Guarded([this] { Show(AudioManager::GetVolume(listVolumeType.front())); });
    showing = false;
}

void VolumeControl::Choose(float volume) {
    if (showing) return;
    for (const VolumeType type : listVolumeType) AudioManager::SetVolumeAndSave(type, volume);
}

void VolumeSlider::Fields(FieldList& fields) {
    VolumeControl::Fields(fields);
    fields("slider", slider);
}

void VolumeSlider::OnCreate() {
    slider->onValueChanged.AddListener({this, &VolumeSlider::OnValueChanged});
}

void VolumeSlider::Show(float volume) {
    slider->SetNormalizedValue(volume);
}

void VolumeSlider::OnValueChanged(float) {
    Choose(slider->NormalizedValue());
}

void VolumeToggle::Fields(FieldList& fields) {
    VolumeControl::Fields(fields);
    fields("toggle", toggle);
}

void VolumeToggle::OnCreate() {
    toggle->onValueChanged.AddListener({this, &VolumeToggle::OnValueChanged});
}

void VolumeToggle::Show(float volume) {
    toggle->SetOn(volume > 0);
}

void VolumeToggle::OnValueChanged(bool) {
    // A volume of 0.3 is shown as on, but switching off and on again stores 0 and then 1, not 0.3.
    Choose(toggle->IsOn() ? 1 : 0);
}

void VolumeChangeUI::Fields(FieldList& fields) {
    VolumeControl::Fields(fields);
    fields("listButtonChange", listButtonChange);
    fields("offUI", offUI);
    fields("onUI", onUI);
    fields("isOn", isOn);
}

void VolumeChangeUI::OnCreate() {
    for (const Ref<Button>& button : listButtonChange)
        button->onClick.AddListener({this, &VolumeChangeUI::ButtonChange_OnClick});
}

void VolumeChangeUI::Show(float volume) {
    isOn = volume > 0;
    offUI->SetActive(!isOn);
    onUI->SetActive(isOn);
}

void VolumeChangeUI::ButtonChange_OnClick() {
    const float volume = isOn ? 0 : 1;
    Choose(volume);
    // Buttons hold no on/off state of their own, so the two objects and `isOn` are updated here
    // for the next click.
    Show(volume);
}

}  // namespace UI

}  // namespace Rungs::Brask::AudioSystem
