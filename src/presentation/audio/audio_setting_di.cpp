/*
 * Keeps a whole percentage for each volume type in a node of its own in the default save database.
 */
#include "presentation/audio/audio_setting_di.h"

#include <algorithm>

#include "save/save_game.h"

namespace Rungs::Brask::AudioSystem::AudioSettingDI {
namespace {

constexpr int kFullPercent = 100;

SaveGameSystem::SGNode ChannelNode(VolumeType type) {
    return AudioSettingNode()[VolumeTypeUtility::ToKeyInSaveGame(type)];
}

}  // namespace

SaveGameSystem::SGNode AudioSettingNode() {
    return SaveGameSystem::SaveGame::Default()["audioSetting"];
}

void SetVolume(VolumeType type, float volume) {
    // The cast cuts and does not round: 0.558 is saved as 55 and read back as 0.55. Negative and
    // NaN volumes are saved as 0.
    ChannelNode(type).SetInt(volume > 0 ? static_cast<int>(std::min(volume, 1.f) * kFullPercent) : 0);
}

float GetVolume(VolumeType type) {
    return static_cast<float>(ChannelNode(type).GetInt(kFullPercent)) / kFullPercent;
}

}  // namespace Rungs::Brask::AudioSystem::AudioSettingDI
