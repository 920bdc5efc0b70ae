/*
 * Stores each entry under a prefixed, enciphered name, as a type character followed by the
 * enciphered value. Texts, ints and floats have their own ciphered forms; flags are stored as
 * ints, and enumerations, dates and time spans as texts. Reads build the same stored name again,
 * look it up, drop the type character and decipher the rest. The last two functions go the other
 * way, starting from names as the store holds them.
 */
#include "data/prefs/secure_prefs.h"

#include <cmath>

#include "base/text/number_parse.h"
#include "data/prefs/encryption.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"

namespace Rungs {
namespace {

constexpr const char* kUnknownPrefix =
    "Could not decrypt item, no match found in known encrypted key prefixes";

// This works as a lookup only because the cipher gives the same text for the same name each time.
std::string StoredKey(std::string_view key) {
    return std::string(SecurePrefs::KeyPrefix) + Encryption::EncryptString(key);
}

void Write(std::string_view key, std::string_view typePrefix, const std::string& cipherText) {
    Preferences().SetString(StoredKey(key), std::string(typePrefix) + cipherText);
}

/// The type character is skipped, not checked.
template <class T>
T Read(std::string_view key, T defaultValue, T (*decrypt)(std::string_view)) {
    const std::string stored = Preferences().GetString(StoredKey(key));
    // A written entry has at least its type character, so an empty result means there is no entry,
    // and `substr(1)` is in range. A stored empty text is therefore still deciphered and does not
    // become the default.
    return stored.empty() ? defaultValue : decrypt(std::string_view(stored).substr(1));
}

TimeSpan LocalOffset() {
    // The two readings are a moment apart, and zones differ by whole minutes.
    const TimeSpan measured = Now() - CurrentPlatform().GetClock().UtcNow();
    // A measured 119.9999 or 120.0001 minutes becomes 120, so the clock's drift between the
    // readings does not reach the stored offset.
    return TimeSpan::FromMinutes(std::round(measured.TotalMinutes()));
}

}  // namespace

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, ValueStringPrefix, Encryption::EncryptString(value));
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, std::string(defaultValue), Encryption::DecryptString);
}

void SecurePrefs::SetInt(std::string_view key, int value) {
    Write(key, ValueIntPrefix, Encryption::EncryptInt(value));
}

// The type character is not compared, so a float entry read here gives its bit pattern: 1.0 reads
// as 1065353216.
int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue, Encryption::DecryptInt);
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    Write(key, ValueFloatPrefix, Encryption::EncryptFloat(value));
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue, Encryption::DecryptFloat);
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

int SecurePrefs::GetEnum(std::string_view key, EnumType enumType, int defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    if (const std::optional<int> member = enumType(text)) return *member;
    // Names are tried first. A number is returned without a check that a member has it, so "7"
    // gives 7 in an enumeration of three.
    if (const std::optional<int> number = TryParseNumber<int>(text)) return *number;
    throw ArgumentError("The enumeration has no member \"" + text + "\"");
}

void SecurePrefs::SetDateTime(std::string_view key, DateTime value) {
    SetString(key, value.ToRoundTripString(LocalOffset()));
}

DateTime SecurePrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    if (const auto value = DateTime::TryParseRoundTrip(text, LocalOffset())) return *value;
    throw FormatError("\"" + text + "\" is not a date and time");
}

TimeSpan SecurePrefs::GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : TimeSpan::Parse(text);
}

// Nothing is deciphered, so a damaged entry still counts as present.
bool SecurePrefs::HasKey(std::string_view key) {
    return Preferences().HasKey(StoredKey(key));
}

std::string SecurePrefs::DecryptKey(std::string_view storedKey) {
    if (!IsEncryptedKey(storedKey)) throw InvalidOperationError(kUnknownPrefix);
    return Encryption::DecryptString(storedKey.substr(KeyPrefix.size()));
}

std::variant<float, int, std::string> SecurePrefs::GetValue(std::string_view storedKey,
                                                            std::string_view storedValue) {
    // Run only once the value's prefix is recognised, so an unknown prefix is reported before a
    // short key is.
    const auto name = [&] {
        if (storedKey.size() < KeyPrefix.size()) throw ArgumentError("The stored key is too short");
        return Encryption::DecryptString(storedKey.substr(KeyPrefix.size()));
    };
    // The stored name is deciphered and the getter enciphers it again to find the entry. If the
    // store no longer has it, the result is 0 or an empty text.
    if (storedValue.starts_with(ValueFloatPrefix)) return GetFloat(name());
    if (storedValue.starts_with(ValueIntPrefix)) return GetInt(name());
    if (storedValue.starts_with(ValueStringPrefix)) return GetString(name());
    throw InvalidOperationError(kUnknownPrefix);
}

}  // namespace Rungs
