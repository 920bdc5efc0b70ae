#pragma once

#include "engine/audio/audio_source.h"

namespace Rungs::Brask::AudioSystem {

/// Steers one pooled audio source, which plays one sound after another. Callers hold a `SoundHandle` to it.
class AudioSourceController final : public Component {
public:
    enum class State { Stop, Playing, Pausing };

    static void SetAudioSource(AudioSourceController& controller, const Ref<AudioSource>& source) {
        controller.audioSource = source;
    }

    /// Starts, or goes on after `Pause`; nothing while playing.
    void Play();
    void Pause();
    void UnPause();
    /// Also returns the controller to the pool, as the end of a clip that does not loop does.
    void Stop();
    /// Does not take a stopped controller out of the pool.
    void PlayFromStart();

    State GetState() const { return state; }
    bool InUse() const { return state != State::Stop; }
    /// Tells one sound from the next.
    unsigned StopCount() const { return stopCount; }

    const Ref<AudioSource>& GetAudioSource() const { return audioSource; }
    const Ref<AudioClip>& GetAudioClip() const { return audioSource->Clip(); }
    void SetAudioClip(const Ref<AudioClip>& clip) { audioSource->SetClip(clip); }
    float AudioClipLength() const { return GetAudioClip()->Length(); }
    bool Loop() const { return audioSource->settings.loop; }
    void SetLoop(bool loop) { audioSource->settings.loop = loop; }
    const Ref<AudioMixerGroup>& OutputAudioMixerGroup() const { return audioSource->settings.mixerGroup; }
    void SetOutputAudioMixerGroup(const Ref<AudioMixerGroup>& group) {
        audioSource->settings.mixerGroup = group;
    }

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    Ref<AudioSource> audioSource;
    State state = State::Stop;
    unsigned stopCount = 0;
};

namespace AudioSystemUtility {

/// Stops the source and gives it the settings of a new one.
void ResetAudioSource(AudioSource& source);

}  // namespace AudioSystemUtility

}  // namespace Rungs::Brask::AudioSystem
