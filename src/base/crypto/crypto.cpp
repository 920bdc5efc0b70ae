/*
 * Wraps OpenSSL for AES-256, SHA-256, Base64 and random bytes, with hex output besides. `Cbc` and
 * `Ecb` yield an `Aes256` only if the sizes are right; encrypting and decrypting then share
 * `Transform`, which sets up a fresh cipher context for each call. Failures caught by `Require`
 * become `CryptoError`, while malformed Base64 gives `FormatError`.
 */
#include "base/crypto/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Rungs {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* message) {
    if (succeeded) return;
    // OpenSSL queues errors per thread, and one left here could be mistaken for the failure of a
    // later call.
    ERR_clear_error();
    throw CryptoError(message);
}

/// Leaves room for the output to be longer than the input.
int SizeOf(std::string_view bytes) {
    // OpenSSL takes lengths as `int`; half the range is enough even for Base64, which grows by a
    // third.
    Require(bytes.size() < INT_MAX / 2, "The data is too long.");
    return static_cast<int>(bytes.size());
}

}  // namespace

Aes256::Aes256(std::string_view key, std::string_view iv) : key(key), iv(iv) {
    Require(key.size() == kKeySize, "The key must have 32 bytes.");
}

Aes256 Aes256::Cbc(std::string_view key, std::string_view iv) {
    // An empty IV has to be refused here, since `Transform` would take it to mean ECB.
    Require(iv.size() == kBlockSize, "The IV must have 16 bytes.");
    return {key, iv};
}

Aes256 Aes256::Ecb(std::string_view key) {
    return {key, {}};
}

std::string Aes256::Transform(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    const EVP_CIPHER* mode = iv.empty() ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    Require(context && EVP_CipherInit_ex(context.get(), mode, nullptr, In(key), In(iv), encrypt) == 1,
            "The cipher is not available.");

    // Padding adds 1 to 16 bytes when encrypting: 16 bytes of input become 32, and so do 20.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            "The data does not decipher: its length or its padding is wrong.");
    output.resize(body + tail);
    return output;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(32, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr) == 1,
            "The digest is not available.");
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each group of three bytes, full or not: 4 bytes give 6 / 3 * 4 = 8. The
    // NUL that OpenSSL adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(
        packed, [](char character) { return character == ' ' || (character >= '\t' && character <= '\r'); });
    // When there is nothing but `=`, or nothing at all, `npos` + 1 wraps to 0.
    const std::size_t length = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - length;

    std::string bytes(packed.size() / 4 * 3, '\0');
    // The decoder itself lets misplaced padding and trailing characters pass.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < length ||
        EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed)) != std::ssize(bytes)) {
        throw FormatError("The input is not a valid Base64 string.");
    }
    // The decoder counts padding as data: "TWE=" decodes to 3 bytes, of which the last is dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The unsigned type keeps bytes from 0x80 up from becoming negative indices; 0xAF gives "af".
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "The secure random source failed.");
    return bytes;
}

std::uint32_t SecureRandomBelow(std::uint32_t bound) {
    if (bound == 0) throw ArgumentError("The bound must be positive.");
    // Draws from the last, incomplete run of `bound` values would favour the low results.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    std::uint32_t drawn = 0;
    // For a bound of 10 the limit is 4294967290, so the six highest values are drawn again.
    do {
        std::memcpy(&drawn, SecureRandomBytes(sizeof drawn).data(), sizeof drawn);
    } while (drawn >= limit);
    return drawn % bound;
}

}  // namespace Rungs
