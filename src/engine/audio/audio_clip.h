#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "platform/sound/sound.h"

namespace Rungs {

/// A sound file, read when it is first played or measured. A damaged one is logged once and is then silent.
class AudioClip final : public Asset {
public:
    static constexpr std::array kExtensions = {".ogg", ".flac", ".wav"};

    AudioClip() = default;
    explicit AudioClip(Sound sound) : sound(std::move(sound)) {}

    /// In seconds; 0 for a damaged file.
    float Length();
    /// Null for a damaged file.
    const Sound* GetSound();

private:
    void Open(const std::filesystem::path& file) override { unread = file; }

    std::optional<std::filesystem::path> unread;
    std::optional<Sound> sound;
};

}  // namespace Rungs
