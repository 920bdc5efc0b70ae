#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_system.h"

/// Gives each database a random password of its own, which is kept enciphered and never logged.
namespace Rungs::Brask::SaveGameSystem::Security::SgPassManager {

inline constexpr std::string_view characters =
    "abcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The text key under which the database's password is kept.
std::string GetP(std::string_view databaseId);
/// 32 of `characters`, from the secure random source.
std::string RandomDbPass();

/// Empty when the file is missing or blank. Throws `IoError`, or what the cipher throws for bad content.
std::optional<std::string> ReadDbPassInFile(const Path& filePath, std::string_view databaseId);
/// Where `ReadDbPassInFile` finds none, a new password is made and stored durably.
std::string GetOrCreateDbPassInFile(const Path& filePath, std::string_view databaseId);
/// The same in the preference store. Main thread only.
std::string GetOrCreateDbPassInPreferences(std::string_view databaseId);

}  // namespace Rungs::Brask::SaveGameSystem::Security::SgPassManager
