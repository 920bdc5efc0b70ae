#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace Rungs {

class Voice;
struct VoiceSettings;

enum class Rolloff { Logarithmic, Linear };

/// How a source sounds. A change is heard from the end of the frame's late hooks.
struct AudioSourceSettings {
    Ref<AudioMixerGroup> mixerGroup;
    bool mute = false;
    /// Plays whenever the source becomes active and enabled with a clip.
    bool playOnStart = true;
    bool loop = false;
    /// Goes on while `Audio::IsPaused()`, as an advert's own sound must.
    bool ignoreAudioPause = false;
    /// From 0 to 1.
    float volume = 1;
    /// A factor on the speed.
    float pitch = 1;
    /// From -1, left only, to 1, right only.
    float panStereo = 0;

    /// From 0 to 1: how much the volume depends on the distance from the listener, at the world's origin.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1, maxDistance = 500;

    // Kept for devices with effects, moving listeners or few channels. The desktop mixer has no use for them.
    bool bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    int priority = 128;
    float reverbZoneMix = 1, dopplerLevel = 1, spread = 0;

    bool operator==(const AudioSourceSettings&) const = default;
};

/// Plays one clip at a time, in real time whatever the time scale. Disabling it stops it.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const Ref<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the source.
    void SetClip(const Ref<AudioClip>& value);

    /// Goes on after `Pause`; otherwise starts from the beginning. Needs a clip, and to be active and
    /// enabled.
    void Play();
    void Pause();
    void UnPause();
    void Stop();

    /// False once a clip that does not loop has ended, and after `Pause`; not affected by pausing all audio.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped or ended.
    float PlayPosition() const;

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool) override { Refresh(); }

    /// Hands the present settings to the sound device. The engine does so in every frame.
    void Refresh();

    AudioSourceSettings settings;

private:
    VoiceSettings Audible() const;
    float DistanceGain() const;

    Ref<AudioClip> clip;
    std::unique_ptr<Voice> voice;
    bool paused = false;
};

}  // namespace Rungs
