#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/crypto/crypto.h"

/// The cipher of the save files: AES-256-CBC with PKCS#7 padding and the one IV of the settings, so the same
/// plain text under the same key always gives the same bytes. Usable from any thread. A bad key or input
/// throws `ArgumentError`, bad Base64 `FormatError`, and bytes that do not decipher `CryptoError`.
namespace Rungs::Brask::SaveGameSystem::Security::SGAesEncrypt {

/// The 32 bytes of a key, as opposed to a text key.
struct KeyBytes {
    std::string bytes;
};

/// A cipher that is ready to run in one direction.
struct CipherTransform {
    Aes256 cipher;
    bool encrypts;
};

/// A text key, key bytes, or a transform that is used as it is.
using Key = std::variant<std::string_view, KeyBytes, CipherTransform>;

/// Padded with spaces, or cut, to 32 characters.
std::string ValidateAndFixKeyString(std::string_view key);
/// A character outside ASCII becomes "?".
KeyBytes GetKeyBytes(std::string_view key);
void ValidateKeyBytes(const KeyBytes& key);
std::string GetIV();

CipherTransform CreateEncryptor(const Key& key);
CipherTransform CreateDecryptor(const Key& key);
std::string PerformCryptography(std::string_view data, const CipherTransform& transform);

/// No bytes at all are an error for both, and an empty run of them for `DecryptBytes`.
std::string EncryptBytes(std::optional<std::string_view> plainBytes, const Key& key);
std::string DecryptBytes(std::optional<std::string_view> cipherBytes, const Key& key);

/// These four give an empty result for an empty input. The first two have the cipher bytes as Base64.
std::string EncryptString(std::string_view plainText, const Key& key);
std::string DecryptString(std::string_view cipherText, const Key& key);
std::string EncryptStringToBytes(std::string_view plainText, const Key& key);
std::string DecryptBytesToString(std::string_view cipherBytes, const Key& key);

/// Of the four bytes, least significant first.
std::string EncryptInt(int value, const Key& key);
int DecryptInt(std::string_view cipherBytes, const Key& key);

}  // namespace Rungs::Brask::SaveGameSystem::Security::SGAesEncrypt
