#pragma once

#include "presentation/audio/volume_type.h"
#include "save/tree/node.h"

/// The channel volumes in the default save database, as whole percentages under "audioSetting".
namespace Rungs::Brask::AudioSystem::AudioSettingDI {

SaveGameSystem::SGNode AudioSettingNode();

/// The volume runs from 0 to 1; a fraction of a percent is dropped.
void SetVolume(VolumeType type, float volume);
/// 1 for a channel that was never saved.
float GetVolume(VolumeType type);

}  // namespace Rungs::Brask::AudioSystem::AudioSettingDI
