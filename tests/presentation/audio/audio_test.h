/*
 * Gives the audio tests a running scene with the game's audio manager, generated tones to play and
 * access to the mixer.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "presentation/audio/audio_asset.h"
#include "presentation/audio/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "tests/support/engine_test.h"
#include "tests/support/tones.h"

namespace Rungs::Brask::AudioSystem {

/// Starts in the scene "First", with the game's own audio manager.
struct AudioTest : EngineTest {
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterSave(types);
        RegisterAudioSystem(types);
    }

    void SetUp() override {
        // The scene must be written before Restart loads it. Restart stands in for
        // EngineTest::SetUp, and the frames after it let the manager start.
        WriteAsset("Scenes/First.json", R"({"children": [{"include": "Audio/AudioManager"}]})");
        Restart("First");
        RunFrames();
    }

    /// Group 0 is music.
    static Ref<AudioAsset> Tone(double seconds, std::int64_t group = 0) {
        return Assets::Create<AudioAsset>(Assets::Create<AudioClip>(Sound(ToneFile(seconds))), group);
    }

    // The manager works on this same mixer, so tests can read what SetVolume wrote and set values
    // that GetVolume reads.
    static AudioMixer& Mixer() { return *Assets::Require<AudioMixer>("Audio/Mixer/Mixer"); }
};

}  // namespace Rungs::Brask::AudioSystem
