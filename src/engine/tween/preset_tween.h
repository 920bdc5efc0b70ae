#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/tween/animated_property.h"
#include "engine/tween/tween.h"

namespace Rungs {

/// A tween of its own object that is set up in a template, for code to play and stop:
///
///     "PresetTween": {"property": "Alpha", "to": 0.3, "loops": -1, "loopMode": "ThereAndBack"}
///
/// It stands still while the component is not active and enabled.
class PresetTween final : public Component {
public:
    /// Goes on after a pause; after a kill or the end, starts from the beginning.
    void Play();
    void Pause();
    /// Leaves the object as it stands.
    void Kill();
    void Restart();
    bool IsPlaying() const { return tween && !paused; }

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { tween.Pause(); }

    AnimatedProperty property = AnimatedProperty::Scale;
    /// If not given, the value that the object has when the tween is first played.
    std::optional<float> from;
    float to = 1;
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    /// Takes the place of `ease` when it has keys.
    Curve curve;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    /// Restarts whenever the component is enabled.
    bool playOnEnable = false;

private:
    Tween tween;
    bool paused = false;
};

}  // namespace Rungs
