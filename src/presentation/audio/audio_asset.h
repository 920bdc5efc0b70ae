#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Rungs::Brask::AudioSystem {

/// Tells an editor to show a 64-bit field as a choice among the audio groups.
struct AudioGroupIdFieldAttribute {};

/// A sound of the game: a clip, and the group of the audio database that it plays through.
class AudioAsset final : public DataAsset {
public:
    static constexpr const char* kAudioGroupIdField = "audioGroupId";
    static constexpr const char* kAudioClipField = "audioClip";

    AudioAsset() = default;
    AudioAsset(Ref<AudioClip> clip, std::int64_t groupId)
        : audioGroupId(groupId), audioClip(std::move(clip)) {}

    std::int64_t AudioGroupId() const { return audioGroupId; }
    const Ref<AudioClip>& GetAudioClip() const { return audioClip; }
    void SetAudioClip(const Ref<AudioClip>& clip) { audioClip = clip; }
    /// In seconds. Throws `NullReferenceError` without a clip.
    float Length() const { return audioClip->Length(); }

    void Fields(FieldList& fields) override;

private:
    std::int64_t audioGroupId = -1;
    Ref<AudioClip> audioClip;
};

}  // namespace Rungs::Brask::AudioSystem
