#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/core/enum_names.h"
#include "base/core/error.h"
#include "base/time/date_time.h"

namespace Rungs {

/// The device's preference store with every name and value enciphered; docs/stored-data.md has the forms.
/// An absent entry reads as the default. One that does not decipher or parse throws, and stays as it is.
/// Nothing is cached. Main thread only.
class SecurePrefs {
public:
    static constexpr std::string_view KeyPrefix = "ENC-";
    static constexpr std::string_view ValueFloatPrefix = "0";
    static constexpr std::string_view ValueIntPrefix = "1";
    static constexpr std::string_view ValueStringPrefix = "2";

    /// An enumeration as a run-time value: it gives the number of the member with that name.
    using EnumType = std::optional<int> (*)(std::string_view name);
    template <class E>
    static constexpr EnumType kEnumType = [](std::string_view name) {
        const std::optional<E> member = ParseEnum<E>(name);
        return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
    };

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    /// True exactly when the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    /// Only texts are keys: this always throws `NotImplementedError`.
    template <class Key>
    requires(!std::convertible_to<Key, std::string_view>) static bool GetBool(const Key&, bool = false) {
        throw NotImplementedError("A preference key must be a text");
    }

    template <class E>
    static void SetEnum(std::string_view key, E value) {
        SetString(key, EnumName(value));
    }
    /// The stored text is a member's name or a number; any other throws `ArgumentError`.
    static int GetEnum(std::string_view key, EnumType enumType, int defaultValue);
    template <class E>
    static E GetEnum(std::string_view key, E defaultValue = {}) {
        return static_cast<E>(GetEnum(key, kEnumType<E>, static_cast<int>(defaultValue)));
    }

    /// Keeps every tick, and the kind.
    static void SetDateTime(std::string_view key, DateTime value);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
    static void SetTimeSpan(std::string_view key, TimeSpan value) { SetString(key, value.ToString()); }
    static TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue = {});

    static bool HasKey(std::string_view key);

    // These take entries as the device's store holds them; an unknown prefix throws `InvalidOperationError`.
    static bool IsEncryptedKey(std::string_view storedKey) { return storedKey.starts_with(KeyPrefix); }
    static std::string DecryptKey(std::string_view storedKey);
    /// `storedValue` only tells the kind: the value is read from the store.
    static std::variant<float, int, std::string> GetValue(std::string_view storedKey,
                                                          std::string_view storedValue);
};

}  // namespace Rungs
