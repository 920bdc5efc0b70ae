/*
 * Hands each call to the platform's preference store, with names and values as they are. Flags are
 * the exception: they are stored as the integers 1 and 0 through the integer functions.
 */
#include "data/prefs/i_prefs.h"

#include "engine/core/environment.h"
#include "platform/preference_store.h"

namespace Rungs::IPrefs {

void Save() {
    Preferences().Flush();
}

void SetFloat(std::string_view key, float value) {
    Preferences().SetFloat(key, value);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Preferences().GetFloat(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Preferences().SetInt(key, value);
}

int GetInt(std::string_view key, int defaultValue) {
    return Preferences().GetInt(key, defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    Preferences().SetString(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences().GetString(key, defaultValue);
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// Only 1 counts as true, so a stored 2 reads as false even when the default is true. The default
// goes in as 1 or 0 and passes the same comparison.
bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool HasKey(std::string_view key) {
    return Preferences().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences().DeleteKey(key);
}

void DeleteAll() {
    Preferences().DeleteAll();
}

}  // namespace Rungs::IPrefs
