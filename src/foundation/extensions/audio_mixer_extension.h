#pragma once

#include "engine/audio/audio_mixer.h"

// Volumes from 0 to 1 on a mixer's exposed parameter: evenly from -30 to 0 decibels, but 0 is silence.
namespace Rungs::AudioMixerExtension {

void SetVolume(AudioMixer& audioMixer, std::string_view name, float volume);
/// Above 1 for a level above 0 decibels. A parameter that cannot be read counts as 0 decibels.
float GetVolume(const AudioMixer& audioMixer, std::string_view name);

}  // namespace Rungs::AudioMixerExtension
