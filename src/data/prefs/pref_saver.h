#pragma once

#include <string>
#include <string_view>

#include "base/time/date_time.h"
#include "data/prefs/language_enum.h"

namespace Rungs {

/// The game's settings, statistics and daily state: `PrefSaver::instance.SetSettingSound(false)`.
/// Every call goes to the encrypted preferences. An entry that does not decipher is logged once and reads as
/// its default until it is next written. Main thread only.
class PrefSaver {
public:
    struct Key {
        static constexpr std::string_view CURRENT_QUESTION = "CURRENT_QUESTION";
        static constexpr std::string_view SETTING_SOUND = "SETTING_SOUND";
        static constexpr std::string_view SETTING_LANGUAGE = "SETTING_LANGUAGE";
        static constexpr std::string_view SETTING_VIBRATION = "SETTING_VIBRATION";
        static constexpr std::string_view SETTING_TIMEMODE = "SETTING_TIMEMODE";
        static constexpr std::string_view SETTING_SCREENSLEEP = "SETTING_SCREENSLEEP";
        static constexpr std::string_view SETTING_THEME = "SETTING_THEME";
        static constexpr std::string_view GAME_TOTAL = "GAME_TOTAL";
        static constexpr std::string_view GAME_WON = "GAME_WON";
        static constexpr std::string_view GAME_EARNED_MONEY = "GAME_EARNED_MONEY";
        static constexpr std::string_view ANSWER_CORRECT = "ANSWER_CORRECT";
        static constexpr std::string_view ANSWER_WRONG = "ANSWER_WRONG";
        static constexpr std::string_view DAILY_LOGIN_COUNT = "DAILY_LOGIN_COUNT";
        static constexpr std::string_view TAKE_DAILY_REWARD = "TAKE_DAILY_REWARD";
        static constexpr std::string_view DAILY_CHALLENGE_LIFE = "DAILY_CHALLENGE_LIFE";
        static constexpr std::string_view DAILY_CHALLENGE = "DAILY_CHALLENGE";
        static constexpr std::string_view INTER_INDIA = "INTER_INDIA";
        static constexpr std::string_view BANNER_TYPE = "BANNER_TYPE";
        static constexpr std::string_view LANGUAGE_SAVE = "LANGUAGE_SAVE";
        static constexpr std::string_view TIME_LOGIN = "TIME_LOGIN";
    };

    static constexpr int kDailyLives = 2;
    static const PrefSaver instance;

    /// From 0; 15 once the last question has been answered correctly.
    int CurrentQuestion() const { return ReadInt(Key::CURRENT_QUESTION, 0); }
    void SetCurrentQuestion(int value) const { WriteInt(Key::CURRENT_QUESTION, value); }

    bool SettingSound() const { return ReadBool(Key::SETTING_SOUND, true); }
    void SetSettingSound(bool value) const { WriteBool(Key::SETTING_SOUND, value); }
    /// Not the language in use: that is `CurrentLanguage`.
    std::string SettingLanguage() const { return ReadText(Key::SETTING_LANGUAGE, "VIE"); }
    void SetSettingLanguage(std::string_view value) const { WriteText(Key::SETTING_LANGUAGE, value); }
    bool SettingVibration() const { return ReadBool(Key::SETTING_VIBRATION, true); }
    void SetSettingVibration(bool value) const { WriteBool(Key::SETTING_VIBRATION, value); }
    /// Whether answers are timed.
    bool SettingTimeMode() const { return ReadBool(Key::SETTING_TIMEMODE, true); }
    void SetSettingTimeMode(bool value) const { WriteBool(Key::SETTING_TIMEMODE, value); }
    /// True keeps the screen awake.
    bool SettingScreeSleep() const { return ReadBool(Key::SETTING_SCREENSLEEP, true); }
    void SetSettingScreeSleep(bool value) const { WriteBool(Key::SETTING_SCREENSLEEP, value); }
    int SettingTheme() const { return ReadInt(Key::SETTING_THEME, 0); }
    void SetSettingTheme(int value) const { WriteInt(Key::SETTING_THEME, value); }

    /// Games started.
    int GameTotal() const { return ReadInt(Key::GAME_TOTAL, 0); }
    void SetGameTotal(int value) const { WriteInt(Key::GAME_TOTAL, value); }
    int GameWon() const { return ReadInt(Key::GAME_WON, 0); }
    void SetGameWon(int value) const { WriteInt(Key::GAME_WON, value); }
    /// A statistic over all games and gifts, not the coin balance.
    int GameEarnedMoney() const { return ReadInt(Key::GAME_EARNED_MONEY, 0); }
    void SetGameEarnedMoney(int value) const { WriteInt(Key::GAME_EARNED_MONEY, value); }
    int AnswerCorrect() const { return ReadInt(Key::ANSWER_CORRECT, 0); }
    void SetAnswerCorrect(int value) const { WriteInt(Key::ANSWER_CORRECT, value); }
    /// Time-outs count too.
    int AnswerWrong() const { return ReadInt(Key::ANSWER_WRONG, 0); }
    void SetAnswerWrong(int value) const { WriteInt(Key::ANSWER_WRONG, value); }

    /// Daily gifts taken so far.
    int DayLoginCount() const { return ReadInt(Key::DAILY_LOGIN_COUNT, 0); }
    void SetDayLoginCount(int value) const { WriteInt(Key::DAILY_LOGIN_COUNT, value); }
    /// Today's gift is still to be taken.
    bool CanTakeDaily() const { return ReadBool(Key::TAKE_DAILY_REWARD, true); }
    void SetCanTakeDaily(bool value) const { WriteBool(Key::TAKE_DAILY_REWARD, value); }
    int DailyChallengeLife() const { return ReadInt(Key::DAILY_CHALLENGE_LIFE, kDailyLives); }
    void SetDailyChallengeLife(int value) const { WriteInt(Key::DAILY_CHALLENGE_LIFE, value); }
    /// The game being started or played is the daily challenge.
    bool IsDailyChallenge() const { return ReadBool(Key::DAILY_CHALLENGE, false); }
    void SetIsDailyChallenge(bool value) const { WriteBool(Key::DAILY_CHALLENGE, value); }

    /// A flag of the remote configuration, 1 or 0.
    int InterIndia() const { return ReadInt(Key::INTER_INDIA, 0); }
    void SetInterIndia(int value) const { WriteInt(Key::INTER_INDIA, value); }
    /// Which advert back end serves the banner.
    std::string BannerType() const { return ReadText(Key::BANNER_TYPE, "admob"); }
    void SetBannerType(std::string_view value) const { WriteText(Key::BANNER_TYPE, value); }

    /// EN by default, and when the stored number is no language.
    LanguageEnum CurrentLanguage() const;
    void SetCurrentLanguage(LanguageEnum value) const {
        WriteInt(Key::LANGUAGE_SAVE, static_cast<int>(value));
    }

    /// The day of the last daily reset, stored in the clear and without its time. The first read stores and
    /// gives yesterday; a malformed entry reads as the minimum date.
    DateTime TimeLogin() const;
    void SetTimeLogin(DateTime value) const;

    int AnswerTotal() const { return AnswerCorrect() + AnswerWrong(); }
    /// Starts a new day, with a gift to take and all the challenge's lives.
    void ResetDaily() const;

private:
    static int ReadInt(std::string_view key, int defaultValue);
    static void WriteInt(std::string_view key, int value);
    static bool ReadBool(std::string_view key, bool defaultValue) { return ReadInt(key, defaultValue) == 1; }
    static void WriteBool(std::string_view key, bool value) { WriteInt(key, value); }
    static std::string ReadText(std::string_view key, std::string_view defaultValue);
    static void WriteText(std::string_view key, std::string_view value);
};

inline constexpr PrefSaver PrefSaver::instance{};

}  // namespace Rungs
