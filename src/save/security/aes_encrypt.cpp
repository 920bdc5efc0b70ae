/*
 * Turns text, bytes and integers into cipher bytes or Base64 and back. All of it ends in
 * `EncryptBytes` or `DecryptBytes`, which resolve the key to a `CipherTransform` and run that. The
 * IV is read from the settings whenever a transform is built, so they must be loadable by then.
 */
#include "save/security/aes_encrypt.h"

#include "base/text/utf8.h"
#include "save/security/save_settings.h"

namespace Rungs::Brask::SaveGameSystem::Security::SGAesEncrypt {
namespace {

void RequireKey(std::string_view key) {
    if (key.empty()) throw ArgumentError("Key cannot null or empty");
}

// Counts UTF-16 units, not bytes: "abc" fixed to 32 gets 29 spaces, and "é" counts as one though
// it takes two bytes in UTF-8.
std::string WithLength(std::string_view text, std::size_t length) {
    std::u16string units = Utf8::ToUtf16(text);
    units.resize(length, u' ');
    return Utf8::FromUtf16(units);
}

// Gives exactly one byte for each UTF-16 unit, which is what makes 32 units a 32-byte key.
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf8::ToUtf16(text)) bytes += unit < 128 ? static_cast<char>(unit) : '?';
    return bytes;
}

CipherTransform CreateTransform(const Key& key, bool encrypts) {
    // A ready transform keeps its own direction and `encrypts` is ignored, so the caller must pass
    // one built for the operation at hand.
    if (const auto* transform = std::get_if<CipherTransform>(&key)) return *transform;
    const auto* text = std::get_if<std::string_view>(&key);
    const KeyBytes bytes = text ? GetKeyBytes(*text) : std::get<KeyBytes>(key);
    ValidateKeyBytes(bytes);
    return {Aes256::Cbc(bytes.bytes, GetIV()), encrypts};
}

}  // namespace

std::string ValidateAndFixKeyString(std::string_view key) {
    RequireKey(key);
    return WithLength(key, Aes256::kKeySize);
}

KeyBytes GetKeyBytes(std::string_view key) {
    return {AsciiBytes(ValidateAndFixKeyString(key))};
}

// Key bytes are never padded or cut, unlike a text key: 31 bytes throw.
void ValidateKeyBytes(const KeyBytes& key) {
    RequireKey(key.bytes);
    if (key.bytes.size() != Aes256::kKeySize) throw ArgumentError("Key must have a length of 32");
}

std::string GetIV() {
    const std::string& text = SaveSettings::Current().m_defaultIV;
    if (text.empty()) throw ArgumentError("Default IV không được để trống");
    return AsciiBytes(WithLength(text, Aes256::kBlockSize));
}

CipherTransform CreateEncryptor(const Key& key) {
    return CreateTransform(key, true);
}

CipherTransform CreateDecryptor(const Key& key) {
    return CreateTransform(key, false);
}

std::string PerformCryptography(std::string_view data, const CipherTransform& transform) {
    return transform.encrypts ? transform.cipher.Encrypt(data) : transform.cipher.Decrypt(data);
}

std::string EncryptBytes(std::optional<std::string_view> plainBytes, const Key& key) {
    if (!plainBytes) throw ArgumentError("PlainBytes null!");
    return PerformCryptography(*plainBytes, CreateEncryptor(key));
}

std::string DecryptBytes(std::optional<std::string_view> cipherBytes, const Key& key) {
    // Padding gives even an empty plain text a whole block, so real cipher bytes are never empty.
    if (!cipherBytes || cipherBytes->empty()) throw ArgumentError("CipherBytes null!");
    return PerformCryptography(*cipherBytes, CreateDecryptor(key));
}

std::string EncryptString(std::string_view plainText, const Key& key) {
    return ToBase64(EncryptStringToBytes(plainText, key));
}

std::string DecryptString(std::string_view cipherText, const Key& key) {
    return cipherText.empty() ? "" : DecryptBytes(FromBase64(cipherText), key);
}

std::string EncryptStringToBytes(std::string_view plainText, const Key& key) {
    // Returns before the key is looked at, so an empty text passes even with an empty key.
    return plainText.empty() ? "" : EncryptBytes(plainText, key);
}

std::string DecryptBytesToString(std::string_view cipherBytes, const Key& key) {
    return cipherBytes.empty() ? "" : DecryptBytes(cipherBytes, key);
}

std::string EncryptInt(int value, const Key& key) {
    std::string bytes;
    // 258 becomes the bytes 2, 1, 0, 0 whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return EncryptBytes(bytes, key);
}

int DecryptInt(std::string_view cipherBytes, const Key& key) {
    const std::string bytes = DecryptBytes(cipherBytes, key);
    if (bytes.size() < 4) throw ArgumentError("The deciphered bytes are too few for an integer.");
    std::uint32_t value = 0;
    // Without the cast to `unsigned char`, a byte of 128 or more could be sign-extended and
    // overwrite the higher bytes.
    for (int index = 3; index >= 0; --index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return static_cast<int>(value);
}

}  // namespace Rungs::Brask::SaveGameSystem::Security::SGAesEncrypt
