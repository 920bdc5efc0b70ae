/*
 * Checks the encrypted preferences in layers: SecurePrefs, which encrypts names and values,
 * PersitenData, which adds unsigned numbers on top, and PrefSaver, which gives each game setting
 * its name and default. The tests compare exact stored texts and names, because entries written
 * earlier have to stay readable. They often write through one layer and read through another,
 * which shows where an exception is thrown and where it is turned into a default. The login date
 * is the exception, as it is stored in plain text.
 */
#include "data/prefs/secure_prefs.h"

#include "base/crypto/crypto.h"
#include "data/prefs/encryption.h"
#include "data/prefs/persiten_data.h"
#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using SecurePrefsTest = EngineTest;
using PrefSaverTest = EngineTest;
// A const reference, so the setters called through it have to be const members like the getters.
constexpr const PrefSaver& kPrefs = PrefSaver::instance;

// Gives the name under which an entry really lies in the store, so a test can put raw text there
// without going through SecurePrefs.
std::string StoredKey(std::string_view name) {
    return "ENC-" + Encryption::EncryptString(name);
}

// The expected texts come from a command-line AES tool, given the key "org.fifteenrungs.qui############".
TEST_F(SecurePrefsTest, StoresTheExactForms) {
    SecurePrefs::SetInt("GAME_WON", -2);
    SecurePrefs::SetFloat("volume", 1.5F);
    SecurePrefs::SetString("CURRENT_QUESTION", "Việt");
    // The first character of a value is its type and the rest is the encrypted content: 0 for
    // float, 1 for int, 2 for string. The order of the variant's alternatives matches these
    // digits.
    const struct {
        const char* key;
        const char* value;
        std::variant<float, int, std::string> plain;
    } cases[] = {{"ENC-GTXaPUai3v37U/yuZP1OJw==", "1bA1COXvWC0pqrKRBy+goCg==", -2},
                 {"ENC-Dkrhj3B0y4aXPOpob/p2zA==", "0MT6/PKvP9/o6fD8t5bQEsQ==", 1.5F},
                 {"ENC-MogR7y4SfBS/5OpcsZWoAvwy0tf30KU7Gr/Qdrpvwy0=", "27MRthOtgsRww/4KxhXW8kA==", "Việt"}};
    for (const auto& [key, value, plain] : cases) {
        EXPECT_EQ(Preferences().GetString(key), value) << SecurePrefs::DecryptKey(key);
        EXPECT_EQ(SecurePrefs::GetValue(key, value), plain) << key;
    }
    // Reading an int entry as a string does not fail but gives its raw bytes in Base64: -2 is FE
    // FF FF FF in little-endian order, hence "/v///w==".
    EXPECT_EQ(SecurePrefs::GetString("GAME_WON"), "/v///w==");
    // A name without the "ENC-" prefix is refused, and so is a value whose type digit is unknown.
    EXPECT_THROW(SecurePrefs::DecryptKey("TIME_LOGIN"), InvalidOperationError);
    EXPECT_THROW(SecurePrefs::GetValue(cases[0].key, "3"), InvalidOperationError);
}

TEST_F(SecurePrefsTest, OnlyAnAbsentEntryGivesTheDefault) {
    EXPECT_EQ(SecurePrefs::GetString("name", "none"), "none");
    EXPECT_FALSE(SecurePrefs::HasKey("name"));
    SecurePrefs::SetString("name", "");
    // An empty string is a stored value and must not be taken for a missing one.
    EXPECT_EQ(SecurePrefs::GetString("name", "none"), "");
    EXPECT_TRUE(SecurePrefs::GetBool("flag", true));
    SecurePrefs::SetInt("flag", 2);
    // Only a stored 1 reads as true, so 2 gives false even though the default is true.
    EXPECT_FALSE(SecurePrefs::GetBool("flag", true));
}

TEST_F(SecurePrefsTest, KeepsEnumerationsAndTimesAsText) {
    SecurePrefs::SetEnum("key", LanguageEnum::VN);
    EXPECT_EQ(SecurePrefs::GetString("key"), "VN");
    EXPECT_EQ(SecurePrefs::GetEnum("key", LanguageEnum::EN), LanguageEnum::VN);
    SecurePrefs::SetString("key", "3");
    // Text that is a number is taken as the enumerator's value, and 3 is DE.
    EXPECT_EQ(SecurePrefs::GetEnum("key", LanguageEnum::EN), LanguageEnum::DE);

    // Set before the local time is written, because the offset becomes part of its text; half an
    // hour in it shows that minutes are kept too.
    static_cast<ManualClock&>(GetPlatform().GetClock()).SetUtcOffset(TimeSpan(5, 30, 0));
    const struct {
        DateTimeKind kind;
        const char* text;
    } cases[] = {{DateTimeKind::Unspecified, "2026-03-05T07:08:09.0000012"},
                 {DateTimeKind::Utc, "2026-03-05T07:08:09.0000012Z"},
                 {DateTimeKind::Local, "2026-03-05T07:08:09.0000012+05:30"}};
    for (const auto& [kind, text] : cases) {
        // 12 ticks of 100 nanoseconds are 0.0000012 seconds, so all seven decimals have to
        // survive.
        const DateTime time = DateTime(2026, 3, 5, 7, 8, 9, kind).AddTicks(12);
        SecurePrefs::SetDateTime("key", time);
        EXPECT_EQ(SecurePrefs::GetString("key"), text);
        EXPECT_EQ(SecurePrefs::GetDateTime("key"), time) << text;
        // The kind is carried by the end of the text alone: nothing, Z or an offset.
        EXPECT_EQ(SecurePrefs::GetDateTime("key").Kind(), kind) << text;
    }
    // Negative and longer than a day, so both the sign and the day part have to be stored.
    SecurePrefs::SetTimeSpan("key", -TimeSpan(26, 0, 1));
    EXPECT_EQ(SecurePrefs::GetTimeSpan("key"), -TimeSpan(26, 0, 1));

    SecurePrefs::SetString("key", "soon");
    EXPECT_THROW(SecurePrefs::GetEnum<LanguageEnum>("key"), ArgumentError);
    EXPECT_THROW(SecurePrefs::GetDateTime("key"), FormatError);
    EXPECT_THROW(SecurePrefs::GetTimeSpan("key"), FormatError);
}

TEST_F(SecurePrefsTest, UnsignedNumbersKeepTheirWholeRange) {
    EXPECT_EQ(PersitenData::GetUInt("key", 7), 7U);
    PersitenData::SetUInt("key", UINT32_MAX);
    EXPECT_EQ(PersitenData::GetUInt("key"), UINT32_MAX);
    PersitenData::SetULong("key", UINT64_MAX);
    EXPECT_EQ(SecurePrefs::GetString("key"), "18446744073709551615");
    EXPECT_EQ(PersitenData::GetULong("key"), UINT64_MAX);
    // The entry now holds UINT64_MAX, which must raise an error rather than be cut down to 32
    // bits.
    EXPECT_THROW(PersitenData::GetUInt("key"), OverflowError);
    // A negative number is well-formed but out of range, hence OverflowError; a fraction in text
    // is malformed, hence FormatError. A fraction passed as a number is accepted, and 2.5 becomes
    // 2.
    EXPECT_THROW(PersitenData::ToULong("-1"), OverflowError);
    EXPECT_THROW(PersitenData::ToULong("1.5"), FormatError);
    EXPECT_EQ(PersitenData::ToUInt(2.5), 2U);
    EXPECT_EQ(PersitenData::ToUInt(true), 1U);
}

TEST_F(PrefSaverTest, ADamagedEntryIsLoggedOnceAndKeptUntilWritten) {
    // Each case gets one step further before it fails: the text does not decode, 5 bytes are no
    // whole 16-byte block, whole blocks were encrypted with a different key, and the last decrypts
    // well but yields one byte where an int needs four.
    const std::pair<const char*, std::string> cases[] = {
        {"no Base64", "1!!!"},
        {"part of a block", "1" + ToBase64("short")},
        {"another key", "1" + ToBase64(Aes256::Ecb(std::string(32, 'k')).Encrypt("AQAAAA=="))},
        {"too few bytes", "1" + Encryption::EncryptString("AQ==")}};
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        Preferences().SetString(StoredKey("DAILY_CHALLENGE_LIFE"), damaged);
        // Each case damages the same entry, so the restart lets it be reported afresh and the
        // count of 1 holds for every case.
        Restart();
        // SecurePrefs throws, whereas PrefSaver answers with the default 2 and logs; two reads
        // make one log line.
        EXPECT_THROW(SecurePrefs::GetInt("DAILY_CHALLENGE_LIFE"), Error);
        EXPECT_EQ(kPrefs.DailyChallengeLife(), 2);
        EXPECT_EQ(kPrefs.DailyChallengeLife(), 2);
        EXPECT_EQ(log.Take("DAILY_CHALLENGE_LIFE"), 1);
        // Reading must not write the default back, or the damaged text would be lost.
        EXPECT_EQ(Preferences().GetString(StoredKey("DAILY_CHALLENGE_LIFE")), damaged);
        kPrefs.SetDailyChallengeLife(1);
        EXPECT_EQ(kPrefs.DailyChallengeLife(), 1);
    }
}

// Stored preferences must stay readable, so each name and default is fixed.
TEST_F(PrefSaverTest, EachSettingHasItsStoredNameAndDefault) {
    const struct {
        const char* key;
        int (PrefSaver::*read)() const;
        int byDefault;
    } numbers[] = {{"CURRENT_QUESTION", &PrefSaver::CurrentQuestion, 0},
                   {"SETTING_THEME", &PrefSaver::SettingTheme, 0},
                   {"GAME_TOTAL", &PrefSaver::GameTotal, 0},
                   {"GAME_WON", &PrefSaver::GameWon, 0},
                   {"GAME_EARNED_MONEY", &PrefSaver::GameEarnedMoney, 0},
                   {"ANSWER_CORRECT", &PrefSaver::AnswerCorrect, 0},
                   {"ANSWER_WRONG", &PrefSaver::AnswerWrong, 0},
                   {"DAILY_LOGIN_COUNT", &PrefSaver::DayLoginCount, 0},
                   {"DAILY_CHALLENGE_LIFE", &PrefSaver::DailyChallengeLife, 2},
                   {"INTER_INDIA", &PrefSaver::InterIndia, 0}};
    // The default is read before anything is stored under the name. 7 differs from each default,
    // so a getter that reads another name would fail.
    for (const auto& [key, read, byDefault] : numbers) {
        EXPECT_EQ((kPrefs.*read)(), byDefault) << key;
        SecurePrefs::SetInt(key, 7);
        EXPECT_EQ((kPrefs.*read)(), 7) << key;
    }

    const struct {
        const char* key;
        bool (PrefSaver::*read)() const;
        bool byDefault;
    } flags[] = {{"SETTING_SOUND", &PrefSaver::SettingSound, true},
                 {"SETTING_VIBRATION", &PrefSaver::SettingVibration, true},
                 {"SETTING_TIMEMODE", &PrefSaver::SettingTimeMode, true},
                 {"SETTING_SCREENSLEEP", &PrefSaver::SettingScreeSleep, true},
                 {"TAKE_DAILY_REWARD", &PrefSaver::CanTakeDaily, true},
                 {"DAILY_CHALLENGE", &PrefSaver::IsDailyChallenge, false}};
    for (const auto& [key, read, byDefault] : flags) {
        EXPECT_EQ((kPrefs.*read)(), byDefault) << key;
        SecurePrefs::SetInt(key, 1);
        EXPECT_TRUE((kPrefs.*read)()) << key;
        // 2 and not 0, to fix that a flag is compared with 1 instead of being tested for non-zero.
        SecurePrefs::SetInt(key, 2);
        EXPECT_FALSE((kPrefs.*read)()) << key;
    }
    kPrefs.SetSettingSound(false);
    // The fallback 5 proves that false is stored as 0 and that the entry was not just left out.
    EXPECT_EQ(SecurePrefs::GetInt("SETTING_SOUND", 5), 0);

    EXPECT_EQ(kPrefs.SettingLanguage(), "VIE");
    EXPECT_EQ(kPrefs.BannerType(), "admob");
    SecurePrefs::SetString("SETTING_LANGUAGE", "EN");
    SecurePrefs::SetString("BANNER_TYPE", "max");
    EXPECT_EQ(kPrefs.SettingLanguage(), "EN");
    EXPECT_EQ(kPrefs.BannerType(), "max");

    kPrefs.SetAnswerCorrect(3);
    kPrefs.SetAnswerWrong(2);
    // The loop above left 7 in both counters, so 3 + 2 = 5 also shows that the total is taken from
    // the current values.
    EXPECT_EQ(kPrefs.AnswerTotal(), 5);
}

TEST_F(PrefSaverTest, AnUnknownLanguageIsEnglish) {
    EXPECT_EQ(kPrefs.CurrentLanguage(), LanguageEnum::EN);
    // Valid numbers run from 0 to 21. One step outside at either end gives English, as a missing
    // entry does, and not BR, which is number 0.
    const std::pair<int, LanguageEnum> cases[] = {
        {-1, LanguageEnum::EN}, {0, LanguageEnum::BR}, {21, LanguageEnum::DK}, {22, LanguageEnum::EN}};
    for (const auto& [stored, language] : cases) {
        SecurePrefs::SetInt("LANGUAGE_SAVE", stored);
        EXPECT_EQ(kPrefs.CurrentLanguage(), language) << stored;
    }
}

TEST_F(PrefSaverTest, TheLoginDateIsPlainAndTheSameInEveryCulture) {
    // Thai dates use the Buddhist calendar, where 2026 is 2569, so any formatting by locale would
    // show in the stored year.
    options.locale = "th_TH";
    Restart();
    // With no entry yet, the current time is returned, hour included. After that the stored text
    // has only month, day and year, so the next read gives midnight.
    EXPECT_EQ(kPrefs.TimeLogin(), DateTime(2026, 3, 4, 10));
    EXPECT_EQ(Preferences().GetString("TIME_LOGIN"), "03/04/2026");
    EXPECT_EQ(kPrefs.TimeLogin(), DateTime(2026, 3, 4));
    Preferences().SetString("TIME_LOGIN", "04.03.2026");
    // Text in another form gives the minimum date and no exception.
    EXPECT_EQ(kPrefs.TimeLogin(), DateTime::MinValue());
}

TEST_F(PrefSaverTest, ANewDayRestoresOnlyTheGiftAndTheLives) {
    // All three are moved off their defaults first, so a value that was restored can be told from
    // one that was left alone.
    kPrefs.SetCanTakeDaily(false);
    kPrefs.SetDailyChallengeLife(0);
    kPrefs.SetDayLoginCount(3);
    kPrefs.ResetDaily();
    EXPECT_TRUE(kPrefs.CanTakeDaily());
    EXPECT_EQ(kPrefs.DailyChallengeLife(), 2);
    EXPECT_EQ(kPrefs.DayLoginCount(), 3);
}

}  // namespace
}  // namespace Rungs
