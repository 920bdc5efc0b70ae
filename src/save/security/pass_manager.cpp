/*
 * Makes a random password for a database once and finds it again later, in a file or in the
 * preference store. Both ways encipher it with the text key from `GetP`, so a change to the `pF`
 * setting or the database id puts stored passwords out of reach.
 */
#include "save/security/pass_manager.h"

#include "base/files/safe_files.h"
#include "base/text/strings.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "save/security/aes_encrypt.h"
#include "save/security/save_settings.h"

namespace Rungs::Brask::SaveGameSystem::Security::SgPassManager {

using SGAesEncrypt::DecryptString;
using SGAesEncrypt::EncryptString;

std::string GetP(std::string_view databaseId) {
    return ReplaceAll(SaveSettings::Current().pF, "{0}", databaseId);
}

std::string RandomDbPass() {
    std::string password(Aes256::kKeySize, ' ');
    for (char& character : password) character = characters[SecureRandomBelow(characters.size())];
    return password;
}

std::optional<std::string> ReadDbPassInFile(const Path& filePath, std::string_view databaseId) {
    if (filePath.empty()) throw ArgumentError("File path cannot empty!");
    const std::string text = CurrentPlatform().GetFiles().Read(filePath).value_or("");
    if (IsBlank(text)) return std::nullopt;
    return DecryptString(text, GetP(databaseId));
}

std::string GetOrCreateDbPassInFile(const Path& filePath, std::string_view databaseId) {
    // An `IoError` or a cipher error leaves here, so a password that exists but cannot be read is
    // not replaced by a new one.
    if (auto stored = ReadDbPassInFile(filePath, databaseId)) return *stored;
    if (!filePath.has_parent_path()) throw ArgumentError("Directory path cannot empty!");
    FileSystem& files = CurrentPlatform().GetFiles();
    CreateFolders(files, filePath.parent_path());
    std::string password = RandomDbPass();
    // Stored before it is returned: if this throws, the caller never gets a password that was not
    // kept.
    ReplaceFile(files, filePath, EncryptString(password, GetP(databaseId)));
    return password;
}

std::string GetOrCreateDbPassInPreferences(std::string_view databaseId) {
    const std::string key = GetP(databaseId);
    // The entry's name is enciphered too. Lookup works only because the same text and key always
    // give the same bytes.
    const std::string name = EncryptString("sg.pass_manager.db." + std::string(databaseId), key);
    if (const std::string stored = Preferences().GetString(name); !IsBlank(stored))
        return DecryptString(stored, key);
    std::string password = RandomDbPass();
    Preferences().SetString(name, EncryptString(password, key));
    return password;
}

}  // namespace Rungs::Brask::SaveGameSystem::Security::SgPassManager
