/*
 * Converts between volumes from 0 to 1 and the mixer's decibels, for a volume type or a bare
 * parameter name. `SetVolumeAndSave` also writes the volume to the save data, which the other
 * calls leave alone.
 */
#include <algorithm>

#include "base/core/log.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_setting_di.h"

namespace Rungs::Brask::AudioSystem {

void AudioManager::SetVolume(VolumeType type, float volume) {
    SetAudioMixerVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type), volume);
}

float AudioManager::GetVolume(VolumeType type) {
    return GetAudioMixerVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type));
}

void AudioManager::SetVolumeAndSave(VolumeType type, float volume) {
    SetVolume(type, volume);
    AudioSettingDI::SetVolume(type, volume);
}

void AudioManager::SetAudioMixerVolume(std::string_view parameter, float volume) {
    // A volume of 0.5 gives -30 + 0.5 * 30 = -15 dB, and anything above 1 counts as 1. Zero,
    // negative and NaN volumes all fail the comparison and give silence.
    const float decibels =
        volume > 0 ? minDb + std::min(volume, 1.f) * (maxDb - minDb) : AudioMixerGroup::kSilenceDb;
    if (CheckRegistered()) Instance()->audioMixer->SetFloat(parameter, decibels);
}

float AudioManager::GetAudioMixerVolume(std::string_view parameter) {
    if (!Instance()) return 1;
    // Clamping makes everything at or below `minDb` read as 0; -15 dB gives 15 / 30 = 0.5.
    if (const std::optional<float> decibels = Instance()->audioMixer->GetFloat(parameter))
        return (std::clamp(*decibels, minDb, maxDb) - minDb) / (maxDb - minDb);
    Log::Error("Cannot getFloat audio mixer group with name: " + std::string(parameter));
    return 1;
}

}  // namespace Rungs::Brask::AudioSystem
