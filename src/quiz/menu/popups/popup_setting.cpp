/*
 * Draws the settings rows from the stored preferences and changes those preferences on a tap. A
 * switch's click handler negates the stored value, applies it where something else depends on it,
 * and redraws its own row by reading the store again. The popup keeps no copy of the state, so
 * UpdateUI can redraw the rows at any time, as it does on opening and after a change of language.
 * The language row opens PopupLanguage instead.
 */
#include "quiz/menu/popups/popup_setting.h"

#include "data/prefs/pref_saver.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "foundation/events/event_dispatcher.h"
#include "presentation/audio/audio_manager.h"
#include "quiz/content/game_resource.h"
#include "quiz/flow/boot_game.h"
#include "quiz/language/translate_table.h"
#include "quiz/menu/popups/popup_language.h"

namespace Rungs::UI {
namespace {

// A reference, so each read sees the value as it is now. The setters can be called through it
// because they are const members.
constexpr const PrefSaver& kPrefs = PrefSaver::instance;

}  // namespace

void PopupSetting::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("_sprBtnOn", sprBtnOn);
    fields("_sprBtnOff", sprBtnOff);

    // The rows are grouped into Switch members, but their field names stay flat, one name for each
    // part of a row.
    fields("buttonSound", sound.button);
    fields("textSound", sound.text);
    fields("soundOnImage", sound.onImage);
    fields("soundOffImage", sound.offImage);
    fields("soundImg", soundImg);
    fields("listVolume", listVolume);

    fields("buttonLanguage", buttonLanguage);
    fields("flageImage", flageImage);

    fields("buttonVibration", vibration.button);
    fields("textVibration", vibration.text);
    fields("vibrationOnImage", vibration.onImage);
    fields("vibrationOffImage", vibration.offImage);
    fields("vibrationImg", vibrationImg);

    fields("buttonTimeMode", timeMode.button);
    fields("textTimeMode", timeMode.text);
    fields("timeModeOnImage", timeMode.onImage);
    fields("timeModeOffImage", timeMode.offImage);
    fields("timeModeImg", timeModeImg);

    fields("buttonScreenSleep", screenSleep.button);
    fields("textScreenSleep", screenSleep.text);
    fields("screenSleepOnImage", screenSleep.onImage);
    fields("screenSleepOffImage", screenSleep.offImage);

    fields("buttonTheme", buttonTheme);
}

void PopupSetting::OnCreate() {
    PopupBase::OnCreate();
    sound.button->onClick.AddListener({this, &PopupSetting::OnClickSound});
    // The language popup is looked up at the tap, not while this popup is being created.
    buttonLanguage->onClick.AddListener([] { PopupLanguage::Get()->GetWindow().Open(); });
    vibration.button->onClick.AddListener({this, &PopupSetting::OnClickVibration});
    timeMode.button->onClick.AddListener({this, &PopupSetting::OnClickTimeMode});
    screenSleep.button->onClick.AddListener({this, &PopupSetting::OnClickScreenSleep});
    buttonTheme->onClick.AddListener([] {});
}

// The captions are translated text, so a language chosen while this popup is enabled has to redraw
// them.
void PopupSetting::OnEnable() {
    EventDispatcher::Instance().AddListener(EventKey::OnLanguageChange,
                                            Callback<>(this, &PopupSetting::UpdateUI));
}

void PopupSetting::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventKey::OnLanguageChange,
                                               Callback<>(this, &PopupSetting::UpdateUI));
}

// Exactly one of the two state images is active afterwards.
void PopupSetting::Switch::Show(bool on, const std::string& caption) const {
    text->SetText(caption);
    onImage->SetActive(on);
    offImage->SetActive(!on);
}

// The name and the state are translated separately and joined by a space. The plate is passed in
// because it is not part of Switch: the screen sleep row has none.
void PopupSetting::ShowNamed(const Switch& row, Image& plate, TextIdEnum name, bool on) const {
    row.Show(on, Translated(name) + " " + Translated(on ? TextIdEnum::setting_on : TextIdEnum::setting_off));
    plate.SetSprite(on ? sprBtnOn : sprBtnOff);
}

void PopupSetting::UpdateUI() {
    Sound_UI();
    Language_UI();
    Vibration_UI();
    TimeMode_UI();
    ScreenSleep_UI();
}

void PopupSetting::Sound_UI() {
    ShowNamed(sound, *soundImg, TextIdEnum::setting_sound, kPrefs.SettingSound());
}

void PopupSetting::Language_UI() {
    flageImage->SetSprite(GameResource::Instance().LanguageFlags()[kPrefs.CurrentLanguage()]);
}

void PopupSetting::Vibration_UI() {
    ShowNamed(vibration, *vibrationImg, TextIdEnum::setting_vibration, kPrefs.SettingVibration());
}

void PopupSetting::TimeMode_UI() {
    ShowNamed(timeMode, *timeModeImg, TextIdEnum::setting_time_mode, kPrefs.SettingTimeMode());
}

// True means that the screen stays on, hence the caption "never"; false leaves it to the device.
// The caption holds the state alone, so this row calls Show directly and not ShowNamed.
void PopupSetting::ScreenSleep_UI() {
    const bool staysAwake = kPrefs.SettingScreeSleep();
    screenSleep.Show(staysAwake,
                     Translated(staysAwake ? TextIdEnum::setting_never : TextIdEnum::setting_device));
}

void PopupSetting::OnClickSound() {
    // Read once, so that the stored setting and the volumes below follow the same value.
    const bool on = !kPrefs.SettingSound();
    kPrefs.SetSettingSound(on);
    // Switching on sets each listed channel to full volume; a level in between from earlier is not
    // brought back.
    for (const auto channel : listVolume)
        Brask::AudioSystem::AudioManager::SetVolumeAndSave(channel, on ? 1 : 0);
    Sound_UI();
}

void PopupSetting::OnClickVibration() {
    kPrefs.SetSettingVibration(!kPrefs.SettingVibration());
    Vibration_UI();
}

void PopupSetting::OnClickTimeMode() {
    kPrefs.SetSettingTimeMode(!kPrefs.SettingTimeMode());
    TimeMode_UI();
}

void PopupSetting::OnClickScreenSleep() {
    kPrefs.SetSettingScreeSleep(!kPrefs.SettingScreeSleep());
    // Takes no argument, so the new value is stored before this call.
    ApplyScreenSleepSetting();
    ScreenSleep_UI();
}

}  // namespace Rungs::UI
