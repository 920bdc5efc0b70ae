/*
 * Compares AES-256 in two modes and SHA-256 with fixed results, so that a change in key, padding
 * or chaining shows up, and checks that damaged ciphertext and malformed Base64 are refused.
 */
#include "base/crypto/crypto.h"

#include <gtest/gtest.h>

namespace Rungs {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(Crypto, GivesKnownAnswers) {
    const std::pair<Aes256, const char*> cases[] = {
        {Aes256::Cbc(kKey, "fedcba9876543210"), "nGMo3Vx6lXAtZT533Yjznu0LmYN4BPqpCJ2ZDgw7FUE="},
        {Aes256::Ecb(kKey), "FLznO9j6xo4fnqeoP6V93IqjYkH96N8FTcMlxsaVuJ4="}};
    for (const auto& [cipher, text] : cases) {
        EXPECT_EQ(ToBase64(cipher.Encrypt("sixteen letters!")), text);
        EXPECT_EQ(cipher.Decrypt(FromBase64(text)), "sixteen letters!");
        // The 16-byte text fills a block, so padding adds another and the ciphertext has 32 bytes.
        // The first 16 alone decrypt to text without valid padding, and 31 are not a whole number
        // of blocks.
        EXPECT_THROW(cipher.Decrypt(FromBase64(text).substr(0, 16)), CryptoError);
        EXPECT_THROW(cipher.Decrypt(FromBase64(text).substr(0, 31)), CryptoError);
    }
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_THROW(Aes256::Ecb("short"), CryptoError);
}

TEST(Base64, IsStrictExceptForWhiteSpace) {
    // White space may stand anywhere, even before the closing padding, but missing, surplus or
    // early padding is an error.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"YQ==", "a"}, {" YW\nI=\r\n", "ab"}, {"YWJj", "abc"}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(FromBase64(text), bytes) << text;
    for (const char* text : {"YQ", "Y===", "====", "YQ==YQ==", "Y*Jj", "YWJj----", "YWJ\xC3"}) {
        EXPECT_THROW(FromBase64(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace Rungs
