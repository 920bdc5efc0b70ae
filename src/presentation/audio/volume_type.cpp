/*
 * Maps a channel to its mixer parameter and its save key. Both lookups go through the one switch
 * in `NamesOf`, so a channel's two names are kept side by side.
 */
#include "presentation/audio/volume_type.h"

#include "base/core/enum_names.h"
#include "base/core/error.h"

namespace Rungs::Brask::AudioSystem {
namespace {

struct ChannelNames {
    std::string_view mixerParameter, saveKey;
};

ChannelNames NamesOf(VolumeType type) {
    switch (type) {
        case VolumeType::Music:
            return {"Music", "musicVolume"};
        case VolumeType::SFX:
            return {"SFX", "sfxVolume"};
        case VolumeType::UI:
            return {"UI", "uiVolume"};
    }
    // Reached by a value without a case, such as `static_cast<VolumeType>(3)`.
    throw ArgumentError("Chưa thêm VolumeType vào dict: " + EnumName(type));
}

}  // namespace

std::string_view VolumeTypeUtility::ToFloatFieldInAudioMixer(VolumeType type) {
    return NamesOf(type).mixerParameter;
}

std::string_view VolumeTypeUtility::ToKeyInSaveGame(VolumeType type) {
    return NamesOf(type).saveKey;
}

}  // namespace Rungs::Brask::AudioSystem
