#include "foundation/extensions/audio_mixer_extension.h"

#include <algorithm>

namespace Rungs::AudioMixerExtension {
namespace {

constexpr float kRangeDb = 30;

}  // namespace

void SetVolume(AudioMixer& audioMixer, std::string_view name, float volume) {
    audioMixer.SetFloat(
        name, volume > 0 ? std::min(volume, 1.0f) * kRangeDb - kRangeDb : AudioMixerGroup::kSilenceDb);
}

float GetVolume(const AudioMixer& audioMixer, std::string_view name) {
    return std::max(audioMixer.GetFloat(name).value_or(0) + kRangeDb, 0.0f) / kRangeDb;
}

}  // namespace Rungs::AudioMixerExtension
