/*
 * Plays generated tones, measures how loud they come out, and checks how pauses affect the
 * position and how a damaged clip is reported. Playing makes a source with a tone of the given
 * length and starts it. HeardDb runs frames so that changed settings take effect and then listens,
 * which uses up a good quarter of a second of the tone on each call.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/support/engine_test.h"
#include "tests/support/tones.h"

namespace Rungs {
namespace {

struct AudioSourceTest : EngineTest {
    Ref<AudioSource> Playing(double seconds) {
        const Ref<AudioSource> source = Spawn<AudioSource>();
        source->SetClip(Assets::Create<AudioClip>(Sound(ToneFile(seconds))));
        source->Play();
        return source;
    }

    /// Against the tone at full volume, once a change has settled.
    double HeardDb() {
        RunFrames();
        GetPlatform().Listen(0.05);
        // The tiny addend keeps the logarithm finite: silence comes out as 20 * log10(1e-9) = -180
        // dB.
        return 20 * std::log10(Loudness(GetPlatform().Listen(0.2)) / kToneLoudness + 1e-9);
    }
};

TEST_F(AudioSourceTest, AMixerGroupIsHeardAtItsLevel) {
    const Ref<AudioMixer> mixer = Assets::Require<AudioMixer>("Audio/Mixer/Mixer");
    const Ref<AudioSource> source = Playing(3);
    source->settings.mixerGroup = Assets::Require<AudioMixerGroup>("Audio/Mixer/Music");

    mixer->SetFloat("SFX", -80);
    EXPECT_NEAR(HeardDb(), 0, 0.1);
    mixer->SetFloat("Music", -15);
    EXPECT_NEAR(HeardDb(), -15, 0.1);
    source->settings.mixerGroup->parent->volumeDb = -5;
    // Levels add up along the parents: -15 - 5 = -20 dB.
    EXPECT_NEAR(HeardDb(), -20, 0.1);
    mixer->SetFloat("Music", -80);
    // Adding the parent's -5 would only give -85, so a level of -80 has to mean silence.
    EXPECT_LT(HeardDb(), -100);
    EXPECT_FALSE(mixer->SetFloat("Voice", 0));
}

TEST_F(AudioSourceTest, SettingsChangeWhatIsHeard) {
    // A factor of 0.1 is -20 dB. The source sits at (6, 8), 10 from the origin, where a tenth is
    // left by default; the linear case, counted from a distance of 1, leaves (19 - 10) / (19 - 1)
    // = 0.5, or -6.02 dB.
    const struct {
        const char* name;
        AudioSourceSettings settings;
        double decibels;
    } cases[] = {{"volume", {.volume = 0.1f}, -20},
                 {"muted", {.mute = true}, -180},
                 {"panned away", {.panStereo = 0.9f}, -20},
                 {"distant", {.spatialBlend = 1}, -20},
                 {"linear", {.spatialBlend = 1, .rolloff = Rolloff::Linear, .maxDistance = 19}, -6.02}};
    for (const auto& [name, settings, decibels] : cases) {
        const Ref<AudioSource> source = Playing(1);
        source->GetTransform().SetPosition({6, 8, 0});
        source->settings = settings;
        source->Play();
        EXPECT_NEAR(HeardDb(), decibels, 0.1) << name;
        // Removed at once, or the rest of its tone would mix into the next case.
        DestroyImmediate(source);
    }
}

TEST_F(AudioSourceTest, EveryKindOfPauseHoldsThePosition) {
    const Ref<AudioSource> source = Playing(1);
    // Game time stands still throughout, and the sound must run on regardless.
    Time::SetScale(0);
    const struct {
        const char* name;
        std::function<void(bool)> hold;
        bool stillPlaying;
    } cases[] = {{"source", [&](bool held) { held ? source->Pause() : source->Play(); }, false},
                 {"all audio", &Audio::SetPaused, true},
                 {"game", [&](bool held) { GetEngine().SetPaused(held); }, true}};
    for (const auto& [name, hold, stillPlaying] : cases) {
        source->Play();
        RunSeconds(0.5);
        hold(true);
        RunSeconds(2);
        EXPECT_EQ(source->IsPlaying(), stillPlaying) << name;
        hold(false);
        RunSeconds(0.25);
        // 0.5 s before the hold plus 0.25 s after it; the two held seconds do not count. Another
        // 0.3 s then passes the end of the one-second tone, which puts the position back to 0 for
        // the next case.
        EXPECT_NEAR(source->PlayPosition(), 0.75, 1e-4) << name;
        RunSeconds(0.3);
        EXPECT_FALSE(source->IsPlaying()) << name;
        EXPECT_EQ(source->PlayPosition(), 0) << name;
    }
}

TEST_F(AudioSourceTest, ADamagedClipIsReportedOnceAndIsSilent) {
    WriteAsset("broken.ogg", "OggS and then nothing");
    const Ref<AudioSource> source = Spawn<AudioSource>();
    source->SetClip(Assets::Require<AudioClip>("broken"));
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Take(LogKind::Error, "broken.ogg"), 1);
}

}  // namespace
}  // namespace Rungs
