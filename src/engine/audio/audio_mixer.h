#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace Rungs {

/// A volume control that sounds play through, on their way to its parent group or to the speakers.
class AudioMixerGroup final : public DataAsset {
public:
    /// At this level and below, nothing at all is heard.
    static constexpr float kSilenceDb = -80;
    static constexpr float kLoudestDb = 20;

    /// The factor on the amplitude, with that of every group above.
    float Gain() const;

    void Fields(FieldList& fields) override;

    Ref<AudioMixerGroup> parent;
    float volumeDb = 0;
    /// The name under which a mixer offers `volumeDb`; empty if it does not.
    std::string exposedAs;
};

/// Groups whose volumes code sets by name, in decibels. Changes are heard from this frame, and are not saved.
class AudioMixer final : public DataAsset {
public:
    /// False if no group exposes that name.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    void Fields(FieldList& fields) override;

    std::vector<Ref<AudioMixerGroup>> groups;

private:
    AudioMixerGroup* Exposing(std::string_view name) const;
};

}  // namespace Rungs
