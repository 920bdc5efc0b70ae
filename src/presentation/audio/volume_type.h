#pragma once

#include <string_view>

namespace Rungs::Brask::AudioSystem {

/// The channels whose volume the player sets.
enum class VolumeType { Music, SFX, UI };

/// Both throw `ArgumentError` for a value that is no channel.
namespace VolumeTypeUtility {

std::string_view ToFloatFieldInAudioMixer(VolumeType type);
std::string_view ToKeyInSaveGame(VolumeType type);

}  // namespace VolumeTypeUtility

}  // namespace Rungs::Brask::AudioSystem
