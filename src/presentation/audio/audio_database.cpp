/*
 * Finds audio groups and their mixer groups by id, in a map that is built from the stored list on
 * the first lookup. The map holds copies, so a later change to the list does not reach the
 * lookups.
 */
#include "presentation/audio/audio_database.h"

#include "base/core/log.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::AudioSystem {

void AudioGroup::Fields(FieldList& fields) {
    fields(kIdField, id);
    fields(kNameField, name);
    fields(kAudioMixerGroupField, audioMixerGroup);
}

void AudioDatabase::InitIfNot() {
    if (std::exchange(initialized, true)) return;
    for (const AudioGroup& group : listAudioGroup) {
        if (!dictAudioGroup.emplace(group.Id(), group).second)
            Log::Error(Path() + ": two audio groups have the id " + std::to_string(group.Id()));
    }
}

const AudioGroup* AudioDatabase::GetAudioGroup(std::int64_t groupId) {
    InitIfNot();
    // The pointer leads to the map's copy. It stays valid as long as the database, because the map
    // is not changed once it is built.
    if (const auto found = dictAudioGroup.find(groupId); found != dictAudioGroup.end()) return &found->second;
    Log::Error("Cannot find audio group with id: " + std::to_string(groupId));
    return nullptr;
}

Ref<AudioMixerGroup> AudioDatabase::GetAudioMixerGroup(std::int64_t groupId) {
    const AudioGroup* group = GetAudioGroup(groupId);
    return group ? group->GetAudioMixerGroup() : Ref<AudioMixerGroup>();
}

void AudioDatabase::Fields(FieldList& fields) {
    fields(kAudioGroupIdSeqField, audioGroupIdSeq);
    fields(kListAudioGroupField, listAudioGroup);
}

}  // namespace Rungs::Brask::AudioSystem
