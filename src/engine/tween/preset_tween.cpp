/*
 * Builds a tween from the stored settings when it is played and keeps it in step with the
 * component being enabled. `paused` holds what the caller asked for, apart from the halt that a
 * disabled component imposes.
 */
#include "engine/tween/preset_tween.h"

#include "engine/tween/curve_form.h"
#include "engine/tween/tweens.h"

namespace Rungs {

void PresetTween::Play() {
    paused = false;
    if (!tween) {
        // The value found is kept, so later restarts begin from it and not from where the object
        // then stands.
        if (!from) from = ReadProperty(Object(), property);
        // Shows the start at once, even while the delay is still running.
        WriteProperty(Object(), property, *from);
        tween = Tweens::Value(this, *from, to, duration,
                              [this](float value) { WriteProperty(Object(), property, value); });
        tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopMode).SetRealTime(realTime);
        // Comes after the plain ease so as to replace it.
        if (!curve.Keys().empty()) tween.SetEase(curve);
    }
    if (IsActiveAndEnabled()) {
        tween.Play();
    } else {
        // `paused` stays false here, so `OnEnable` sets the tween going.
        tween.Pause();
    }
}

void PresetTween::Pause() {
    paused = true;
    tween.Pause();
}

void PresetTween::Kill() {
    tween.Kill();
}

void PresetTween::Restart() {
    Kill();
    Play();
}

void PresetTween::OnEnable() {
    if (playOnEnable) {
        Restart();
    } else if (!paused) {
        tween.Play();
    }
}

void PresetTween::Fields(FieldList& fields) {
    fields("property", property);
    fields("from", from);
    fields("to", to);
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("curve", curve);
    fields("loops", loops);
    fields("loopMode", loopMode);
    fields("realTime", realTime);
    fields("playOnEnable", playOnEnable);
}

}  // namespace Rungs
