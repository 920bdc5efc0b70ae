/*
 * Reads and writes the game's settings over the encrypted preferences, turning a failed read into
 * the default so that a damaged entry does not stop the game. The login day takes another path: it
 * goes straight to the store as plain text.
 */
#include "data/prefs/pref_saver.h"

#include <set>

#include "base/core/log.h"
#include "data/prefs/secure_prefs.h"
#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "platform/preference_store.h"

namespace Rungs {
namespace {

constexpr std::string_view kLoginDatePattern = "MM/dd/yyyy";

// The set holds views, not copies, so a key must outlive it; the constants of `PrefSaver::Key` do.
struct ReportedDamage {
    /// Each is a constant of `PrefSaver::Key`.
    std::set<std::string_view> keys;
};

template <class T, class Default>
T ReadOrDefault(T (*read)(std::string_view, Default), std::string_view key, Default defaultValue) {
    try {
        return read(key, defaultValue);
    } catch (const Error& error) {
        // `insert` reports true only for a key not yet in the set, so repeated reads of one
        // damaged entry log a single error.
        if (Slot<ReportedDamage>().keys.insert(key).second) {
            Log::Error("The preference " + std::string(key) +
                       " is damaged and reads as its default: " + error.what());
        }
        return T(defaultValue);
    }
}

}  // namespace

LanguageEnum PrefSaver::CurrentLanguage() const {
    const int stored = ReadInt(Key::LANGUAGE_SAVE, static_cast<int>(LanguageEnum::EN));
    // An entry can decipher well and still be no language: 21 is DK, the last one, while 22 or -1
    // gives EN.
    return stored >= 0 && stored < kLanguageCount ? static_cast<LanguageEnum>(stored) : LanguageEnum::EN;
}

DateTime PrefSaver::TimeLogin() const {
    const std::string text = Preferences().GetString(Key::TIME_LOGIN);
    // A malformed text is not overwritten here; it stays until `SetTimeLogin` is called.
    if (!text.empty()) return DateTime::TryParseExact(text, kLoginDatePattern).value_or(DateTime::MinValue());
    const DateTime yesterday = Now().AddDays(-1);
    SetTimeLogin(yesterday);
    return yesterday;
}

void PrefSaver::SetTimeLogin(DateTime value) const {
    Preferences().SetString(Key::TIME_LOGIN, value.ToString(kLoginDatePattern));
}

// Leaves `TimeLogin` and the count of gifts taken untouched, so recording the new day is up to the
// caller.
void PrefSaver::ResetDaily() const {
    SetCanTakeDaily(true);
    SetDailyChallengeLife(kDailyLives);
}

int PrefSaver::ReadInt(std::string_view key, int defaultValue) {
    return ReadOrDefault(SecurePrefs::GetInt, key, defaultValue);
}

void PrefSaver::WriteInt(std::string_view key, int value) {
    SecurePrefs::SetInt(key, value);
}

std::string PrefSaver::ReadText(std::string_view key, std::string_view defaultValue) {
    return ReadOrDefault(SecurePrefs::GetString, key, defaultValue);
}

void PrefSaver::WriteText(std::string_view key, std::string_view value) {
    SecurePrefs::SetString(key, value);
}

}  // namespace Rungs
