/*
 * Works out how loud a group is from its own level and those of its parents, and lets a mixer read
 * or set a group's level by its exposed name. Sources ask for the gain whenever they refresh, so a
 * changed level needs no notification.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/stored/fields.h"

namespace Rungs {

float AudioMixerGroup::Gain() const {
    // The bound keeps groups that name each other as parents from hanging the game.
    constexpr int kDeepest = 16;
    float decibels = 0;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group && depth < kDeepest; ++depth, group = group->parent.Get()) {
        // Written as a negation so that NaN counts as silence too. One silent group silences all
        // below it.
        if (!(group->volumeDb > kSilenceDb)) return 0;
        // The upper limit holds for each group, not for the sum: two groups at 30 count as 20
        // each, giving 40 dB, a factor of 100.
        decibels += std::min(group->volumeDb, kLoudestDb);
    }
    return std::pow(10.f, decibels / 20);
}

void AudioMixerGroup::Fields(FieldList& fields) {
    fields("parent", parent);
    fields("volumeDb", volumeDb);
    fields("exposedAs", exposedAs);
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view name) const {
    const auto found =
        std::ranges::find_if(groups, [name](const auto& group) { return group && group->exposedAs == name; });
    // Groups that expose nothing have an empty name, so an empty request would otherwise match one
    // of them.
    return found == groups.end() || name.empty() ? nullptr : found->Get();
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioMixerGroup* group = Exposing(name);
    if (group) group->volumeDb = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const AudioMixerGroup* group = Exposing(name);
    return group ? std::optional(group->volumeDb) : std::nullopt;
}

void AudioMixer::Fields(FieldList& fields) {
    fields("groups", groups);
}

}  // namespace Rungs
