/*
 * Drives one voice on the sound device from a clip and the source's settings. Play creates the
 * voice, Refresh hands it freshly computed settings, and Stop destroys it. The voice exists only
 * between those two, so a null voice means stopped. The source's own pause flag is kept apart from
 * the engine's and the audio-wide pause, so lifting those does not resume a source that was paused
 * by itself.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/stored/fields.h"
#include "platform/platform.h"
#include "platform/sound/sound_device.h"

namespace Rungs {
namespace {

constexpr float kLowestPitch = 0.01f, kHighestPitch = 3;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(const Ref<AudioClip>& value) {
    // Stopping also clears the pause flag; otherwise the next Play would resume the old clip's
    // voice.
    if (value != clip) Stop();
    clip = value;
}

void AudioSource::Play() {
    // Only a paused voice is resumed. Calling Play on a running one starts the clip over.
    if (voice && paused) return UnPause();
    Stop();
    const Sound* sound = clip && IsActiveAndEnabled() ? clip->GetSound() : nullptr;
    if (!sound) return;
    voice = std::make_unique<Voice>(Engine::Current().GetPlatform().GetSound(), *sound, Audible());
    Audio::NoteStarted(*this);
}

void AudioSource::Pause() {
    // Without a voice there is nothing to pause, and the flag stays false.
    paused = voice != nullptr;
    Refresh();
}

void AudioSource::UnPause() {
    paused = false;
    Refresh();
}

void AudioSource::Stop() {
    voice.reset();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return voice && !paused && !voice->HasEnded();
}

float AudioSource::PlayPosition() const {
    return voice && !voice->HasEnded() ? static_cast<float>(voice->Position()) : 0;
}

void AudioSource::Refresh() {
    if (!voice) return;
    voice->Apply(Audible());
    // Releases the voice of a clip that has run out, so a later UnPause has nothing to resume.
    if (voice->HasEnded()) Stop();
}

// Gathers everything that bears on the voice, with volume, pitch and pan held within their ranges
// here; the stored settings stay as they were set.
VoiceSettings AudioSource::Audible() const {
    const float groupGain = settings.mixerGroup ? settings.mixerGroup->Gain() : 1;
    return {.gain = settings.mute ? 0 : std::clamp(settings.volume, 0.f, 1.f) * groupGain * DistanceGain(),
            .pitch = std::clamp(settings.pitch, kLowestPitch, kHighestPitch),
            .pan = std::clamp(settings.panStereo, -1.f, 1.f),
            .loop = settings.loop,
            .paused =
                paused || Engine::Current().IsPaused() || (Audio::IsPaused() && !settings.ignoreAudioPause)};
}

float AudioSource::DistanceGain() const {
    if (settings.spatialBlend <= 0) return 1;
    const float near = settings.minDistance, far = settings.maxDistance;
    // Beyond the far distance the gain stays put: 0 for linear, near / far for logarithmic. If far
    // is not above near, the next line returns, so the linear division never meets zero.
    const float distance = std::min(glm::length(GetTransform().Position()), far);
    if (distance <= near) return 1;
    const float gain =
        settings.rolloff == Rolloff::Linear ? (far - distance) / (far - near) : near / distance;
    // The blend moves between full volume and the distance gain. With near 1, distance 4 and
    // logarithmic rolloff the gain is 0.25; a blend of 0.5 makes it 0.625.
    return std::lerp(1.f, gain, std::min(settings.spatialBlend, 1.f));
}

void AudioSource::OnEnable() {
    // The component already counts as running when this hook is called, so the check in Play
    // passes.
    if (settings.playOnStart) Play();
}

void AudioSource::Fields(FieldList& fields) {
    fields("clip", clip);
    fields("mixerGroup", settings.mixerGroup);
    fields("mute", settings.mute);
    fields("playOnStart", settings.playOnStart);
    fields("loop", settings.loop);
    fields("ignoreAudioPause", settings.ignoreAudioPause);
    fields("volume", settings.volume);
    fields("pitch", settings.pitch);
    fields("panStereo", settings.panStereo);
    fields("spatialBlend", settings.spatialBlend);
    fields("rolloff", settings.rolloff);
    fields("minDistance", settings.minDistance);
    fields("maxDistance", settings.maxDistance);
    fields("bypassEffects", settings.bypassEffects);
    fields("bypassListenerEffects", settings.bypassListenerEffects);
    fields("bypassReverbZones", settings.bypassReverbZones);
    fields("priority", settings.priority);
    fields("reverbZoneMix", settings.reverbZoneMix);
    fields("dopplerLevel", settings.dopplerLevel);
    fields("spread", settings.spread);
}

}  // namespace Rungs
