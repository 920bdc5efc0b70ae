/*
 * Delays reading a sound until something asks for it, with Length going through GetSound.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "base/core/log.h"
#include "base/files/file_system.h"

namespace Rungs {

float AudioClip::Length() {
    return GetSound() ? static_cast<float>(sound->Seconds()) : 0;
}

const Sound* AudioClip::GetSound() {
    // Taking the path out before reading means that a failed read is not tried again.
    if (const auto file = std::exchange(unread, std::nullopt)) {
        try {
            sound.emplace(FileSystem::Disk().Read(*file).value_or(""));
        } catch (const Error& error) {
            Log::Error(file->string() + ": " + error.what());
        }
    }
    return sound ? &*sound : nullptr;
}

}  // namespace Rungs
