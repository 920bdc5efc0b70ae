/*
 * Gives pressed elements feedback through scale and sound. Press and release each start a tween to
 * their own scale, with `isEnter` holding the pressed state between them. The sound modules play
 * their clip only when turned on.
 */
#include "presentation/widgets/pointer/press_effects.h"

#include "engine/core/transform.h"
#include "engine/stored/fields.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"

namespace Rungs::Brask::UI {

void ButtonClickEffect_Scale::Press() {
    // A second press before the release is ignored, so neither the tween nor the sound starts
    // again.
    if (std::exchange(isEnter, true)) return;
    ScaleTo(pointerDownScale);
    if (clickSfx) AudioSystem::AudioAssetExtension::Play(clickSfx);
}

void ButtonClickEffect_Scale::Release() {
    isEnter = false;
    ScaleTo(normalScale);
}

void ButtonClickEffect_Scale::ScaleTo(float scale) {
    // The previous tween is ended first, or two would drive the same scale.
    currentTween.Kill();
    currentTween = Tweens::Scale(&GetTransform(), scale, scaleDuration).SetEase(Ease::Linear).SetRealTime();
}

void ButtonClickEffect_Scale::OnDisable() {
    if (!std::exchange(isEnter, false)) return;
    currentTween.Kill();
    // The scale is set directly, so an element disabled while pressed does not come back at its
    // pressed size.
    GetTransform().SetLocalScale(Vec3(normalScale));
}

void ButtonClickEffect_Scale::Fields(FieldList& fields) {
    fields("normalScale", normalScale);
    fields("pointerDownScale", pointerDownScale);
    fields("scaleDuration", scaleDuration);
    fields("clickSfx", clickSfx);
}

void SoundEffectUI::ModuleData::Play() const {
    if (turnOn) AudioSystem::AudioManager::Play(audioAsset);
}

void SoundEffectUI::ModuleData::Fields(FieldList& fields) {
    fields("turnOn", turnOn);
    fields("audioAsset", audioAsset);
}

void SoundEffectUI::Fields(FieldList& fields) {
    fields("onPointerDown", onPointerDown);
    fields("onClick", onClick);
}

}  // namespace Rungs::Brask::UI
