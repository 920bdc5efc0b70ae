/*
 * Tracks whether a pooled source is stopped, playing or paused, and returns the controller to the
 * pool through `Stop`, either when a caller asks or when `OnFrame` finds that the clip has run
 * out.
 */
#include "presentation/audio/audio_source_controller.h"

#include "engine/essentials.h"
#include "presentation/audio/audio_source_controller_pool.h"

namespace Rungs::Brask::AudioSystem {

void AudioSourceController::Play() {
    if (std::exchange(state, State::Playing) == State::Playing) return;
    Object().SetActive(true);
    // Being activated may have started it.
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void AudioSourceController::Pause() {
    if (state != State::Playing) return;
    state = State::Pausing;
    audioSource->Pause();
}

void AudioSourceController::UnPause() {
    if (state != State::Pausing) return;
    state = State::Playing;
    audioSource->UnPause();
}

void AudioSourceController::Stop() {
    // Must be set before the call of `PutInPool`, which ignores a controller in use.
    state = State::Stop;
    ++stopCount;
    audioSource->Stop();
    AudioSourceControllerPool::PutInPool(this);
}

void AudioSourceController::PlayFromStart() {
    state = State::Playing;
    // Stops the source alone; this class's own `Stop` would raise the count and put the controller
    // in the pool.
    audioSource->Stop();
    audioSource->Play();
}

void AudioSourceController::OnFrame() {
    // A source that is silent but stands past 0 is not taken for ended.
    if (state == State::Playing && !Loop() && !audioSource->IsPlaying() && audioSource->PlayPosition() == 0)
        Stop();
}

void AudioSourceController::Fields(FieldList& fields) {
    fields("audioSource", audioSource);
}

void AudioSystemUtility::ResetAudioSource(AudioSource& source) {
    source.Stop();
    source.settings = {};
}

}  // namespace Rungs::Brask::AudioSystem
