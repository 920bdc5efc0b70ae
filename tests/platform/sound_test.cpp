/*
 * Plays generated tones on a headless platform and measures the mix instead of listening to it.
 * Time moves when a test advances the clock, either through Hear, which also mixes, or directly,
 * which leaves the mix behind. The tests compare loudness and position with what the elapsed time
 * predicts, and the last one opens the sound files that ship with the game.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/files/file_system.h"
#include "platform/headless/headless_platform.h"
#include "platform/sound/sound_device.h"
#include "tests/support/tones.h"

namespace Rungs {
namespace {

struct SoundTest : testing::Test {
    /// Mixes and lets the same time pass, as speakers would.
    std::vector<StereoFrame> Hear(double seconds) {
        auto mix = platform.Listen(seconds);
        platform.GetClock().Advance(seconds);
        return mix;
    }

    HeadlessPlatform platform{{}};
};

TEST_F(SoundTest, TheClockSaysWhereAVoiceIs) {
    // After 1.25 seconds of a one-second tone, the plain voice stops at 1, half pitch gives 1.25 *
    // 0.5 = 0.625, and the loop is 0.25 into its second round.
    const struct {
        const char* name;
        VoiceSettings settings;
        double position;
        bool ended;
    } cases[] = {{"plain", {}, 1, true},
                 {"slow", {.pitch = 0.5f}, 0.625, false},
                 {"looping", {.loop = true}, 0.25, false},
                 {"paused", {.paused = true}, 0, false}};
    for (const auto& [name, settings, position, ended] : cases) {
        const Voice voice(platform.GetSound(), Sound(ToneFile(1)), settings);
        platform.GetClock().Advance(1.25);
        EXPECT_NEAR(voice.Position(), position, 1e-6) << name;
        EXPECT_EQ(voice.HasEnded(), ended) << name;
    }
}

TEST_F(SoundTest, ALoopHasNoSeamAndEndsWithItsRoundWhenTurnedOff) {
    // A round lasts about 0.227 seconds, so 1.5 seconds cross six seams and stop in the seventh
    // round.
    Voice voice(platform.GetSound(), Sound(ToneFile(100.0 / 441)), {.loop = true});
    const auto mix = Hear(1.5);
    // Nowhere is the wave steeper than a sine of its pitch.
    for (std::size_t i = 1; i < mix.size(); ++i)
        ASSERT_LT(std::abs(mix[i].left - mix[i - 1].left), 0.033) << i;
    EXPECT_NEAR(Loudness(mix), kToneLoudness, 0.003);

    voice.Apply({});
    // The seventh round ends at about 1.587 seconds, so the tone fills some 0.087 of this 0.1 and
    // the average falls below full loudness.
    EXPECT_GT(Loudness(Hear(0.1)), 0.2);
    EXPECT_TRUE(voice.HasEnded());
    EXPECT_LT(Loudness(Hear(0.2)), 1e-4);
}

TEST_F(SoundTest, APausedVoiceIsSilentAndLosesNothing) {
    Voice voice(platform.GetSound(), Sound(ToneFile(1)), {});
    Hear(0.5);
    voice.Apply({.paused = true});
    EXPECT_LT(Loudness(Hear(2)), 1e-4);
    voice.Apply({});
    // This brings the tone to 0.99 of its one second at full loudness, which shows the two paused
    // seconds cost nothing. The next 0.02 carries it over its end.
    EXPECT_NEAR(Loudness(Hear(0.49)), kToneLoudness, 0.003);
    Hear(0.02);
    EXPECT_LT(Loudness(Hear(0.2)), 1e-4);
}

TEST_F(SoundTest, StoppingCutsAVoiceButAnEndedOneRingsOut) {
    Hear(0.01);
    // At 0.1 the destructor cuts a voice with 0.15 seconds left, and nothing is heard. At 0.3 the
    // tone had ended by the clock but was not yet mixed, so it is still owed in full.
    for (const double lived : {0.1, 0.3}) {
        {
            const Voice voice(platform.GetSound(), Sound(ToneFile(0.25)), {.pan = -1});
            platform.GetClock().Advance(lived);
        }
        const auto mix = Hear(0.25);
        EXPECT_NEAR(Loudness(mix), lived > 0.25 ? kToneLoudness : 0, 0.003) << lived;
        EXPECT_LT(Loudness(mix, &StereoFrame::right), 1e-4);
    }
}

TEST_F(SoundTest, EveryShippedSoundOpensAndADamagedOneIsRefused) {
    std::string last;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(platform.SharedFolder() / "assets/Audio")) {
        if (entry.path().extension() != ".ogg") continue;
        last = *FileSystem::Disk().Read(entry.path());
        EXPECT_GT(Sound(last).Seconds(), 0.01) << entry.path();
    }
    // Without this, a folder with no sounds would pass the loop above unnoticed.
    ASSERT_FALSE(last.empty());
    for (const std::string& bytes : {std::string(), std::string("not a sound"), last.substr(0, 200)})
        EXPECT_THROW(Sound{bytes}, FormatError) << bytes.size();
}

}  // namespace
}  // namespace Rungs
