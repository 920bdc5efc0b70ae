#pragma once

#include "presentation/audio/audio_asset.h"
#include "presentation/audio/audio_database.h"
#include "presentation/audio/sound_handle.h"
#include "presentation/audio/volume_type.h"

namespace Rungs::Brask::AudioSystem {

/// Plays the game's sounds and keeps the channel volumes. The first one created is kept across scene loads,
/// and any later one destroys its object. While there is none, playing and setting a volume are logged errors
/// and every volume reads as 1. Main thread only.
class AudioManager final : public Component {
public:
    /// The range of a channel that can be heard.
    static constexpr float minDb = -30, maxDb = 0;

    static Ref<AudioManager> Instance();
    const Ref<AudioDatabase>& GetAudioDatabase() const { return audioDatabase; }

    /// Plays once, through a pooled controller. Gives nothing for an asset that is not valid.
    static SoundHandle Play(const Ref<AudioAsset>& asset);
    static void PlayOnAudioSource(AudioSource& source, const Ref<AudioAsset>& asset);
    /// Logs an error if there is no asset, or it has no clip.
    static bool ValidateAudioAsset(const Ref<AudioAsset>& asset);

    /// An id that the database lacks is a logged error, and gives nothing.
    static const AudioGroup* GetAudioGroup(std::int64_t groupId);
    static const AudioGroup* GetAudioGroup(const AudioAsset& asset) {
        return GetAudioGroup(asset.AudioGroupId());
    }
    static Ref<AudioMixerGroup> GetAudioMixerGroup(std::int64_t groupId);
    static Ref<AudioMixerGroup> GetAudioMixerGroup(const AudioAsset& asset) {
        return GetAudioMixerGroup(asset.AudioGroupId());
    }

    /// Volumes run from 0 to 1. These act on the mixer alone.
    static void SetVolume(VolumeType type, float volume);
    static void SetVolume(std::string_view parameter, float volume) {
        SetAudioMixerVolume(parameter, volume);
    }
    static float GetVolume(VolumeType type);
    static float GetVolume(std::string_view parameter) { return GetAudioMixerVolume(parameter); }
    static void SetVolumeAndSave(VolumeType type, float volume);

    /// 0 is silence; above it the volume is linear in decibels from `minDb` to `maxDb`.
    static void SetAudioMixerVolume(std::string_view parameter, float volume);
    /// A parameter that the mixer lacks is a logged error, and gives 1.
    static float GetAudioMixerVolume(std::string_view parameter);

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    static bool CheckRegistered();

    Ref<AudioDatabase> audioDatabase;
    Ref<AudioMixer> audioMixer;
};

namespace AudioAssetExtension {

inline SoundHandle Play(const Ref<AudioAsset>& asset) {
    return AudioManager::Play(asset);
}

inline void PlayOnAudioSource(const Ref<AudioAsset>& asset, AudioSource& source) {
    AudioManager::PlayOnAudioSource(source, asset);
}

}  // namespace AudioAssetExtension

}  // namespace Rungs::Brask::AudioSystem
