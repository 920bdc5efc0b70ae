/*
 * Keeps a list of the sources that have started and refreshes them in each audio phase. A source
 * enters the list through NoteStarted and leaves it at the first refresh after it is destroyed or
 * disabled. The list, the pause flag and the callbacks share one slot of the current engine.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

struct Playback {
    Playback() { Engine::Current().On(Phase::Audio).Add({this, &Playback::Refresh}); }

    void Refresh() {
        std::erase_if(sources, [](const auto& source) { return !source || !source->IsActiveAndEnabled(); });
        for (const auto& source : sources) source->Refresh();
    }

    std::vector<Ref<AudioSource>> sources;
    CallbackList<const AudioClip&> clipStarted;
    bool paused = false;
};

}  // namespace

void Audio::SetPaused(bool paused) {
    Slot<Playback>().paused = paused;
    // Applies the change at once instead of at the next audio phase.
    Slot<Playback>().Refresh();
}

bool Audio::IsPaused() {
    return Slot<Playback>().paused;
}

CallbackList<const AudioClip&>& Audio::OnClipStarted() {
    return Slot<Playback>().clipStarted;
}

void Audio::NoteStarted(AudioSource& source) {
    auto& sources = Slot<Playback>().sources;
    // A source that plays again is still listed, and must not be refreshed twice.
    if (std::ranges::count(sources, &source, &Ref<AudioSource>::Get) == 0) sources.push_back(&source);
    OnClipStarted().InvokeGuarded(*source.Clip());
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioMixerGroup>("AudioMixerGroup");
    types.Add<AudioSource>("AudioSource")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace Rungs
