#pragma once

#include "presentation/audio/audio_source_controller.h"

namespace Rungs::Brask::AudioSystem {

/// A controller, for as long as it plays one sound. Once that sound has ended, been stopped or gone with its
/// scene the handle is false and every call does nothing, so it is safe to keep.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(AudioSourceController& controller)
        : controller(&controller), stopCount(controller.StopCount()) {}

    explicit operator bool() const { return controller && controller->StopCount() == stopCount; }
    /// Empty when the handle is false. Not for keeping.
    Ref<AudioSourceController> Controller() const {
        return *this ? controller : Ref<AudioSourceController>();
    }

    void Play() const { Call(&AudioSourceController::Play); }
    void Pause() const { Call(&AudioSourceController::Pause); }
    void UnPause() const { Call(&AudioSourceController::UnPause); }
    void Stop() const { Call(&AudioSourceController::Stop); }
    void PlayFromStart() const { Call(&AudioSourceController::PlayFromStart); }
    void SetLoop(bool loop) const { Call(&AudioSourceController::SetLoop, loop); }

private:
    template <class... Args>
    void Call(void (AudioSourceController::*operation)(Args...), Args... arguments) const {
        if (*this) (*controller.*operation)(arguments...);
    }

    Ref<AudioSourceController> controller;
    unsigned stopCount = 0;
};

}  // namespace Rungs::Brask::AudioSystem
