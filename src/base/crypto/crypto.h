#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/core/error.h"

// Bytes travel in `std::string`. Everything here is usable from any thread.
namespace Rungs {

/// A key or IV of the wrong size, or cipher bytes that do not decipher.
struct CryptoError : Error {
    using Error::Error;
};

/// AES with a 32-byte key and PKCS#7 padding.
class Aes256 {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    static Aes256 Cbc(std::string_view key, std::string_view iv);
    static Aes256 Ecb(std::string_view key);

    std::string Encrypt(std::string_view plain) const { return Transform(plain, true); }
    std::string Decrypt(std::string_view cipher) const { return Transform(cipher, false); }

private:
    Aes256(std::string_view key, std::string_view iv);
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string key;
    /// Empty for ECB.
    std::string iv;
};

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// The standard alphabet, with padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws `FormatError`.
std::string FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);

/// From the operating system's secure source.
std::string SecureRandomBytes(std::size_t count);
/// Uniform from 0 to `bound` - 1.
std::uint32_t SecureRandomBelow(std::uint32_t bound);

}  // namespace Rungs
