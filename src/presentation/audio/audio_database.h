#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/audio/audio_mixer.h"

namespace Rungs::Brask::AudioSystem {

/// A kind of sound, and the mixer group that it plays through.
class AudioGroup {
public:
    static constexpr const char* kIdField = "id";
    static constexpr const char* kNameField = "name";
    static constexpr const char* kAudioMixerGroupField = "audioMixerGroup";

    std::int64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    const Ref<AudioMixerGroup>& GetAudioMixerGroup() const { return audioMixerGroup; }

    void Fields(FieldList& fields);

private:
    std::int64_t id = 0;
    std::string name;
    Ref<AudioMixerGroup> audioMixerGroup;
};

/// The audio groups by id.
class AudioDatabase final : public DataAsset {
public:
    static constexpr const char* kAudioGroupIdSeqField = "audioGroupIdSeq";
    static constexpr const char* kListAudioGroupField = "listAudioGroup";

    /// Builds the index, once. Of two groups with one id the first counts, and an error is logged.
    void InitIfNot();
    /// An unknown id is a logged error, and gives nothing.
    const AudioGroup* GetAudioGroup(std::int64_t groupId);
    Ref<AudioMixerGroup> GetAudioMixerGroup(std::int64_t groupId);
    std::span<const AudioGroup> GetIEnumerableAudioGroup() const { return listAudioGroup; }

    void Fields(FieldList& fields) override;

private:
    /// The last id given to a group.
    std::int64_t audioGroupIdSeq = -1;
    std::vector<AudioGroup> listAudioGroup;

    bool initialized = false;
    std::unordered_map<std::int64_t, AudioGroup> dictAudioGroup;
};

}  // namespace Rungs::Brask::AudioSystem
