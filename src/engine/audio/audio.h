#pragma once

#include "base/core/callback.h"

namespace Rungs {

class AudioClip;
class AudioSource;
class TypeRegistry;

/// What concerns all sound at once. Main thread only.
namespace Audio {

/// Holds every source where it is, as behind a full-screen advert. They still count as playing.
void SetPaused(bool paused);
bool IsPaused();

/// Called whenever a source starts a clip from its beginning.
CallbackList<const AudioClip&>& OnClipStarted();

/// For `AudioSource`.
void NoteStarted(AudioSource& source);

}  // namespace Audio

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Rungs
