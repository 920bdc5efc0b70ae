#pragma once

#include <cstdint>

#include "base/text/format.h"
#include "data/prefs/secure_prefs.h"

namespace Rungs {

/// Adds unsigned numbers to the encrypted preferences, stored as texts of digits. What is no such number
/// throws `FormatError`, and one that does not fit `OverflowError`.
class PersitenData : public SecurePrefs {
public:
    static void SetUInt(std::string_view key, std::uint32_t value) { SetULong(key, value); }
    static void SetULong(std::string_view key, std::uint64_t value) { SetString(key, std::to_string(value)); }
    static std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0);
    static std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0);

    /// From a text of digits, a flag, an enumeration or any number; a fraction is rounded half to even.
    template <class T>
    static std::uint32_t ToUInt(const T& value) {
        return static_cast<std::uint32_t>(ToUnsigned(AsNumber(value), UINT32_MAX));
    }
    template <class T>
    static std::uint64_t ToULong(const T& value) {
        return ToUnsigned(AsNumber(value), UINT64_MAX);
    }

private:
    template <class T>
    static FormatArg AsNumber(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return value;
        }
    }
    static std::uint64_t ToUnsigned(const FormatArg& value, std::uint64_t largest);
};

}  // namespace Rungs
