#pragma once

#include "presentation/audio/volume_type.h"
#include "quiz/language/text_id.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {
class Button;
class Image;
class Sprite;
class TextLabel;
}  // namespace Rungs

namespace Rungs::UI {

/// The settings. A tap on a row changes it and stores it at once.
class PopupSetting final : public PopupBase {
public:
    static Ref<PopupSetting> Get() { return OfWindow<PopupSetting>("popup setting"); }

    void UpdateUI();
    void Sound_UI();
    void Language_UI();
    void Vibration_UI();
    void TimeMode_UI();
    void ScreenSleep_UI();
    /// There is only one theme, so its row is hidden and has nothing to show.
    void Theme_UI() {}

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A row that is either on or off.
    struct Switch {
        void Show(bool on, const std::string& caption) const;

        Ref<Button> button;
        Ref<TextLabel> text;
        Ref<SceneObject> onImage, offImage;
    };

    void OnWindowOpen(WindowEventData&) override { UpdateUI(); }
    /// Captions the row with its name and state, and colours its plate.
    void ShowNamed(const Switch& row, Image& plate, TextIdEnum name, bool on) const;

    void OnClickSound();
    void OnClickVibration();
    void OnClickTimeMode();
    void OnClickScreenSleep();

    Ref<Sprite> sprBtnOn, sprBtnOff;
    Switch sound, vibration, timeMode, screenSleep;
    Ref<Image> soundImg, vibrationImg, timeModeImg;
    /// The channels that the sound row silences.
    std::vector<Brask::AudioSystem::VolumeType> listVolume;
    Ref<Button> buttonLanguage, buttonTheme;
    Ref<Image> flageImage;
};

}  // namespace Rungs::UI
