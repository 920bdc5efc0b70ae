/*
 * Turns texts and four-byte numbers into Base64 cipher text and back, with one AES cipher kept in
 * a slot. Numbers share the text path: their bytes become Base64 text, which is then enciphered
 * like any other. The cipher is built on first use, so callers need no set-up call.
 */
#include "data/prefs/encryption.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "base/crypto/crypto.h"
#include "base/text/utf8.h"
#include "engine/core/slot.h"
#include "platform/device/device_services.h"

namespace Rungs::Encryption {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

struct State {
    std::optional<Aes256> provider;
};

const Aes256& Provider() {
    const std::optional<Aes256>& provider = Slot<State>().provider;
    // `provider` refers to the slot's own optional, which `SetupProvider` fills, so the
    // dereference below sees the new cipher.
    if (!provider) SetupProvider();
    return *provider;
}

template <class Number>
std::string EncryptNumber(Number value) {
    // The int 1 gives the bytes 01 00 00 00, then the text "AQAAAA==", which is what gets
    // enciphered.
    const auto bytes = std::bit_cast<std::array<char, 4>>(value);
    return EncryptString(ToBase64({bytes.data(), bytes.size()}));
}

template <class Number>
Number DecryptNumber(std::string_view cipherText) {
    const std::string bytes = FromBase64(DecryptString(cipherText));
    Number value{};
    if (bytes.size() < sizeof value) throw FormatError("The stored number is too short");
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}  // namespace

std::string EncryptString(std::string_view text) {
    return ToBase64(Provider().Encrypt(text));
}

std::string DecryptString(std::string_view cipherText) {
    return Utf8::Encode(Utf8::Decode(Provider().Decrypt(FromBase64(cipherText))));
}

std::string EncryptInt(int value) {
    return EncryptNumber(value);
}

int DecryptInt(std::string_view cipherText) {
    return DecryptNumber<int>(cipherText);
}

std::string EncryptFloat(float value) {
    return EncryptNumber(value);
}

float DecryptFloat(std::string_view cipherText) {
    return DecryptNumber<float>(cipherText);
}

void SetupProvider() {
    // The identifier's last character, or its 32nd, is never part of the key.
    std::string key(kApplicationIdentifier.substr(0, Aes256::kKeySize));
    key.pop_back();
    // An identifier of 20 characters gives 19 of them and 13 of padding. A change to this
    // derivation makes entries already stored unreadable.
    key.resize(Aes256::kKeySize, kPreferenceKeyPadding);
    Slot<State>().provider = Aes256::Ecb(key);
}

}  // namespace Rungs::Encryption
