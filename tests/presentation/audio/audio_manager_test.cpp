/*
 * Plays sounds through the audio manager and follows the pooled controllers behind them. Play
 * hands out a handle whose controller goes back to the pool when the sound ends or is stopped,
 * after which the next Play may reuse it. The tests therefore watch both sides: what a caller may
 * still do with an old handle, and what state a reused controller starts in. Volumes are checked
 * against the values in the mixer.
 */
#include "presentation/audio/audio_manager.h"

#include "engine/assets/scenes.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/presentation/audio/audio_test.h"

namespace Rungs::Brask::AudioSystem {
namespace {

using State = AudioSourceController::State;

TEST_F(AudioTest, AFinishedSoundsSourceIsReusedAsNew) {
    const Ref<AudioSourceController> first =
        AudioManager::Play(Assets::Require<AudioAsset>("Audio/Sounds/click")).Controller();
    EXPECT_EQ(first->Object().Name(), "[ASC] click");
    EXPECT_EQ(first->OutputAudioMixerGroup()->exposedAs, "UI");
    // Changed so that the reuse below can show the volume is set back to 1.
    first->GetAudioSource()->settings.volume = 0.2f;
    RunSeconds(0.1);
    EXPECT_TRUE(first->InUse());
    RunSeconds(0.1);
    EXPECT_FALSE(first->InUse() || first->Object().IsActive());

    int started = 0;
    Audio::OnClipStarted().Add([&](const AudioClip&) { ++started; });
    // The controller is already back in the pool; stopping it again must not enter it twice, or
    // two later sounds would share one source.
    first->Stop();
    EXPECT_EQ(AudioManager::Play(Tone(1)).Controller(), first);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(first->GetAudioSource()->settings.volume, 1);
    EXPECT_NE(AudioManager::Play(Tone(1)).Controller(), first)
        << "a second entry in the pool must not be handed out";
}

TEST_F(AudioTest, ALoopingOrPausedSoundStaysWithItsCaller) {
    const auto looping = AudioManager::Play(Tone(0.5)).Controller(),
               paused = AudioManager::Play(Tone(0.5)).Controller();
    looping->SetLoop(true);
    RunSeconds(0.25);
    // Play on a sound that is already playing does not rewind it, so the pause below holds 0.25
    // and not 0.
    paused->Play();
    paused->Pause();
    RunSeconds(2);
    EXPECT_EQ(looping->GetState(), State::Playing);
    EXPECT_EQ(paused->GetState(), State::Pausing);

    paused->UnPause();
    EXPECT_NEAR(paused->GetAudioSource()->PlayPosition(), 0.25, 1e-4);
    paused->PlayFromStart();
    EXPECT_EQ(paused->GetAudioSource()->PlayPosition(), 0);
    paused->Stop();
    // Once stopped, neither Pause nor UnPause may bring the sound back to life.
    paused->Pause();
    paused->UnPause();
    EXPECT_EQ(paused->GetState(), State::Stop);
}

TEST_F(AudioTest, AKeptHandleNeverTouchesTheNextSound) {
    const SoundHandle kept = AudioManager::Play(Tone(0.1));
    const Ref<AudioSourceController> controller = kept.Controller();
    RunSeconds(0.2);
    // The sound has ended and its controller is free, so the old handle must not start it again.
    kept.Play();
    EXPECT_FALSE(kept || controller->InUse());

    const SoundHandle next = AudioManager::Play(Tone(5));
    // The calls below prove something only if the new sound really has the old handle's
    // controller.
    ASSERT_EQ(next.Controller(), controller);
    kept.SetLoop(true);
    kept.Pause();
    kept.Stop();
    EXPECT_EQ(controller->GetState(), State::Playing);
    EXPECT_FALSE(controller->Loop());
    next.Stop();
    EXPECT_FALSE(next || controller->InUse());
}

TEST_F(AudioTest, ReportsWhatItCannotPlay) {
    EXPECT_FALSE(AudioManager::Play({}));
    EXPECT_EQ(log.Take("Cannot play because audio asset is empty!"), 1);
    EXPECT_FALSE(AudioManager::Play(Assets::Create<AudioAsset>()));
    EXPECT_EQ(log.Take("Cannot play because audio clip is empty!"), 1);
    // Neither refused call may leave a controller behind.
    EXPECT_FALSE(FindComponent<AudioSourceController>(true));

    const Ref<AudioSource> own = Spawn<AudioSource>();
    AudioAssetExtension::PlayOnAudioSource(Tone(1, 77), *own);
    EXPECT_EQ(log.Take("Cannot find audio group with id: 77"), 1);
    // An unknown group costs the sound its mixer group but does not keep it from playing.
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_FALSE(own->settings.mixerGroup);

    DestroyImmediate(AudioManager::Instance());
    EXPECT_FALSE(AudioManager::Play(Tone(1)));
    EXPECT_EQ(log.Take("There is no audio manager"), 1);
}

TEST_F(AudioTest, ThePoolIsTrimmedToItsFirstTwentyAfterTenRealSeconds) {
    // Game time stands still, so the trimming has to count real seconds.
    Time::SetScale(0);
    std::vector<Ref<AudioSourceController>> all;
    all.reserve(25);
    // No time passes between these calls, so no tone ends early and 25 separate controllers are
    // made.
    for (int i = 0; i < 25; ++i) all.push_back(AudioManager::Play(Tone(0.01)).Controller());
    for (const auto& controller : all) controller->Stop();
    all[24]->SetLoop(true);
    all[24]->Play();
    RunSeconds(9.9);
    EXPECT_TRUE(all[23]);
    RunSeconds(0.2);
    // Twenty remain: the first nineteen idle ones and number 24, which is playing. Numbers 19 to
    // 23 are destroyed.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(static_cast<bool>(all[i]), i < 19 || i == 24) << i;
}

TEST_F(AudioTest, TheFirstManagerAndItsVolumesOutliveASceneButItsSoundsDoNot) {
    const Ref<AudioManager> first = AudioManager::Instance();
    AudioManager::SetVolume(VolumeType::SFX, 0.5f);
    const auto playing = AudioManager::Play(Tone(5)).Controller();
    // Leaves one idle controller in the pool beside the playing one. Both go with the scene, and
    // the last line checks that the pool does not hand out a dead one.
    AudioManager::Play(Tone(5)).Controller()->Stop();
    // The scene brings a manager of its own, which has to give way to the first.
    Scenes::LoadAsync("First");
    RunFrames(3);

    EXPECT_EQ(FindComponents<AudioManager>(true), std::vector{first});
    EXPECT_EQ(AudioManager::GetVolume(VolumeType::SFX), 0.5f);
    EXPECT_FALSE(playing);
    EXPECT_TRUE(AudioManager::Play(Tone(5)).Controller()->InUse());
}

TEST_F(AudioTest, ConvertsBetweenVolumesAndDecibels) {
    // Decibels are 30 * volume - 30 after limiting the volume to 0 to 1, so 0.5 gives -15 and 1.7
    // gives 0. Zero, negative and NaN volumes drop to -80 instead of -30.
    const std::pair<float, float> written[] = {{0.5f, -15}, {0, -80}, {-1, -80}, {1.7f, 0}, {NAN, -80}};
    for (const auto& [volume, decibels] : written) {
        AudioManager::SetVolume(VolumeType::Music, volume);
        EXPECT_EQ(Mixer().GetFloat("Music"), decibels) << volume;
    }
    // The reverse is decibels / 30 + 1, limited to 0 to 1, so -30 and below read as silence.
    const std::pair<float, float> read[] = {{-80, 0}, {-30, 0}, {-15, 0.5f}, {5, 1}};
    for (const auto& [decibels, volume] : read) {
        Mixer().SetFloat("UI", decibels);
        EXPECT_EQ(AudioManager::GetVolume(VolumeType::UI), volume) << decibels;
    }
    EXPECT_EQ(AudioManager::GetVolume("Voice"), 1);
    EXPECT_EQ(log.Take("Cannot getFloat audio mixer group with name: Voice"), 1);
    EXPECT_THROW(AudioManager::SetVolume(VolumeType{3}, 1), ArgumentError);
}

}  // namespace
}  // namespace Rungs::Brask::AudioSystem
