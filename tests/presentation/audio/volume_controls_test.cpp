/*
 * Checks that saved volumes survive a restart and that the slider, toggle and mute button agree
 * with them. Volumes saved before RestartWithControls show what a fresh start loads. Controls are
 * then operated, and the result is read from the mixer for what is heard and from AudioSettingDI
 * for what is saved. Reopen makes the controls show the saved state again.
 */
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_setting_di.h"
#include "tests/presentation/audio/audio_test.h"

namespace Rungs::Brask::AudioSystem {
namespace {

struct VolumeControlsTest : AudioTest {
    void RestartWithControls() {
        WriteAsset("Scenes/Controls.json", R"({"children": [
            {"include": "Audio/AudioManager"},
            {"name": "Controls", "children": [
                {"UiRect": {}, "Slider": {"maxValue": 10},
                 "VolumeSlider": {"slider": ".", "listVolumeType": ["Music", "SFX"]}},
                {"UiRect": {}, "Toggle": {"isOn": false}, "VolumeToggle": {"toggle": ".", "listVolumeType": ["UI"]}},
                {"UiRect": {}, "Button": {}, "children": [{"name": "On"}, {"name": "Off"}], "name": "Mute",
                 "VolumeChangeUI": {"listButtonChange": ["."], "onUI": "On", "offUI": "Off", "listVolumeType": ["UI"]}}
            ]}]})");
        Restart("Controls");
        RunFrames();
    }

    static void Reopen() {
        // Turning the parent off and on has the controls below it read the saved volumes anew.
        for (const bool active : {false, true}) FindObject("Controls")->SetActive(active);
    }
};

TEST_F(VolumeControlsTest, ASavedVolumeIsHeardAfterARestart) {
    AudioManager::SetVolumeAndSave(VolumeType::Music, 0.5f);
    AudioManager::SetVolumeAndSave(VolumeType::SFX, 0.555f);
    RestartWithControls();
    // A volume is saved to two decimals, so 0.555 comes back as 0.55. The UI channel was never
    // saved and counts as 1.
    EXPECT_EQ(AudioSettingDI::GetVolume(VolumeType::SFX), 0.55f);
    EXPECT_EQ(AudioSettingDI::GetVolume(VolumeType::UI), 1);

    AudioManager::Play(Tone(1));
    // Measured in the mixed sound itself: music at 0.5 should be 15 decibels below the bare tone.
    EXPECT_NEAR(20 * std::log10(Loudness(GetPlatform().Listen(0.5)) / kToneLoudness), -15, 0.1);
    Reopen();
    // The slider serves two channels and shows the first in its list: Music at 0.5 of a maximum of
    // 10 gives 5, where SFX would give 5.5.
    EXPECT_EQ(FindComponent<Slider>()->Value(), 5);
}

TEST_F(VolumeControlsTest, ASliderSetsAndSavesEachOfItsChannels) {
    RestartWithControls();
    FindComponent<Slider>()->SetValue(3);
    for (const VolumeType type : {VolumeType::Music, VolumeType::SFX}) {
        // A value of 3 out of 10 is a volume of 0.3, and 30 * 0.3 - 30 = -21.
        EXPECT_FLOAT_EQ(*Mixer().GetFloat(VolumeTypeUtility::ToFloatFieldInAudioMixer(type)), -21);
        EXPECT_EQ(AudioSettingDI::GetVolume(type), 0.3f);
    }
    EXPECT_EQ(Mixer().GetFloat("UI"), 0);
}

TEST_F(VolumeControlsTest, SwitchesSilenceAChannelAndShowItsState) {
    RestartWithControls();
    FindComponent<Toggle>()->SetOn(false);
    EXPECT_EQ(Mixer().GetFloat("UI"), -80);
    EXPECT_EQ(AudioSettingDI::GetVolume(VolumeType::UI), 0);

    Reopen();
    const Ref<SceneObject> on = FindObject("Controls/Mute/On"), off = FindObject("Controls/Mute/Off");
    EXPECT_TRUE(off->IsActive() && !on->IsActive());
    // The button starts from the silence the toggle saved, so one click turns the channel back on.
    FindComponent<Button>()->Click();
    EXPECT_TRUE(on->IsActive() && !off->IsActive());
    EXPECT_EQ(AudioSettingDI::GetVolume(VolumeType::UI), 1);
    Reopen();
    // The toggle was not touched again; it learns of the button's change from the saved volume.
    EXPECT_TRUE(FindComponent<Toggle>()->IsOn());
}

}  // namespace
}  // namespace Rungs::Brask::AudioSystem
