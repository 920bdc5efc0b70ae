#pragma once

#include <string>
#include <string_view>

/// The cipher of the preferences: AES-256 in ECB mode, as Base64 text. Equal inputs give equal outputs, which
/// is how a name is found again. The key comes from the application identifier, so this keeps casual eyes out
/// and guards no secret. Deciphering throws `FormatError` or `CryptoError`. Main thread only.
namespace Rungs::Encryption {

std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view cipherText);

/// A number goes through `EncryptString` as the Base64 text of its four little-endian bytes.
std::string EncryptInt(int value);
int DecryptInt(std::string_view cipherText);
std::string EncryptFloat(float value);
float DecryptFloat(std::string_view cipherText);

/// Makes the cipher object; the first use does so by itself.
void SetupProvider();

}  // namespace Rungs::Encryption
