/*
 * Plays audio assets through one registered component, whose database turns an asset's group id
 * into a mixer group. `Play` sets up and starts a pooled controller and returns a handle to it,
 * while `PlayOnAudioSource` uses a source that the caller supplies. The static calls look the
 * instance up each time and cope with its absence. `OnFrame` gives the pool its chance to trim.
 */
#include "presentation/audio/audio_manager.h"

#include "engine/essentials.h"
#include "foundation/singleton/registered_instance.h"
#include "presentation/audio/audio_source_controller_pool.h"

namespace Rungs::Brask::AudioSystem {

Ref<AudioManager> AudioManager::Instance() {
    return RegisteredInstance<AudioManager>::Get();
}

bool AudioManager::CheckRegistered() {
    if (!Instance()) Log::Error("There is no audio manager");
    return static_cast<bool>(Instance());
}

void AudioManager::OnCreate() {
    // Leaving here keeps a later manager from replacing the registered one or being kept across
    // loads.
    if (Instance()) return DestroyImmediate(Ref<SceneObject>(&Object()));
    RegisteredInstance<AudioManager>::Get() = this;
    Object().KeepAcrossLoads();
}

void AudioManager::OnFrame() {
    AudioSourceControllerPool::Update();
}

void AudioManager::Fields(FieldList& fields) {
    fields("audioDatabase", audioDatabase);
    fields("audioMixer", audioMixer);
}

SoundHandle AudioManager::Play(const Ref<AudioAsset>& asset) {
    // The asset is checked first, so an invalid one logs only its own error even when there is no
    // manager.
    if (!ValidateAudioAsset(asset) || !CheckRegistered()) return {};
    const Ref<AudioSourceController> controller = AudioSourceControllerPool::GetFromPool();
    controller->Object().SetName("[ASC] " + asset->GetAudioClip()->Name());
    controller->SetAudioClip(asset->GetAudioClip());
    controller->SetOutputAudioMixerGroup(GetAudioMixerGroup(*asset));
    controller->Play();
    return SoundHandle(*controller);
}

void AudioManager::PlayOnAudioSource(AudioSource& source, const Ref<AudioAsset>& asset) {
    if (!ValidateAudioAsset(asset) || !CheckRegistered()) return;
    source.Stop();
    // Only the clip and the mixer group are set; the other settings, such as looping, are left to
    // the caller.
    source.SetClip(asset->GetAudioClip());
    source.settings.mixerGroup = GetAudioMixerGroup(*asset);
    source.Play();
}

bool AudioManager::ValidateAudioAsset(const Ref<AudioAsset>& asset) {
    if (asset && asset->GetAudioClip()) return true;
    Log::Error(asset ? "Cannot play because audio clip is empty!"
                     : "Cannot play because audio asset is empty!");
    return false;
}

const AudioGroup* AudioManager::GetAudioGroup(std::int64_t groupId) {
    // A missing manager gives null without a log entry, unlike an unknown id, which the database
    // logs.
    return Instance() ? Instance()->audioDatabase->GetAudioGroup(groupId) : nullptr;
}

Ref<AudioMixerGroup> AudioManager::GetAudioMixerGroup(std::int64_t groupId) {
    return Instance() ? Instance()->audioDatabase->GetAudioMixerGroup(groupId) : Ref<AudioMixerGroup>();
}

}  // namespace Rungs::Brask::AudioSystem
