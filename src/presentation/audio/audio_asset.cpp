/*
 * Hands the asset's two stored fields to a `FieldList` under their constant names.
 */
#include "presentation/audio/audio_asset.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::AudioSystem {

void AudioAsset::Fields(FieldList& fields) {
    fields(kAudioGroupIdField, audioGroupId);
    fields(kAudioClipField, audioClip);
}

}  // namespace Rungs::Brask::AudioSystem
