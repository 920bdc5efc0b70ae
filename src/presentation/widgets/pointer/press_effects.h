#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/handlers.h"
#include "presentation/audio/audio_asset.h"

namespace Rungs::Brask::UI {

/// Shrinks its object, on real time, while a finger is on it, and clicks once when the finger comes.
class ButtonClickEffect_Scale final : public Component, public PointerHandler {
public:
    void OnPointerEnter(const PointerInfo&) override { Press(); }
    void OnPointerDown(const PointerInfo&) override { Press(); }
    void OnPointerUp(const PointerInfo&) override { Release(); }
    void OnPointerExit(const PointerInfo&) override { Release(); }
    /// No release reaches a disabled component, so it lets go itself.
    void OnDisable() override;
    void Fields(FieldList& fields) override;

private:
    void Press();
    void Release();
    void ScaleTo(float scale);

    float normalScale = 1, pointerDownScale = 0.95f, scaleDuration = 0.15f;
    Ref<AudioSystem::AudioAsset> clickSfx;
    bool isEnter = false;
    Tween currentTween;
};

/// Plays a sound when its object is pressed, another when it is clicked, or both.
class SoundEffectUI final : public Component, public PointerHandler {
public:
    struct ModuleData {
        void Play() const;
        void Fields(FieldList& fields);

        bool turnOn = false;
        Ref<AudioSystem::AudioAsset> audioAsset;
    };

    void OnPointerDown(const PointerInfo&) override { onPointerDown.Play(); }
    void OnPointerClick(const PointerInfo&) override { onClick.Play(); }
    void Fields(FieldList& fields) override;

private:
    ModuleData onPointerDown, onClick;
};

}  // namespace Rungs::Brask::UI
