#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "save/tree/database.h"

/// The entry to the save system: opens databases and keeps those that are logged in. Main thread only.
/// Only `Login` lower-cases an id; everything else wants it in lower case already.
namespace Rungs::Brask::SaveGameSystem::SaveGame {

/// The start-up hook. No database can be opened before it has run.
void InitializeAtStartup();
/// Both are empty before start-up.
std::optional<std::filesystem::path> DataFolderPath();
std::optional<std::string> DeviceId();

std::string DefaultDatabaseId();
std::string SharedDatabaseId();

/// Logged in on first use.
Database Default();
/// Opened on first use, and never registered: do not log its id in as well.
Database Shared();

/// Opens a database without registering it. Throws `ArgumentError` for an id that is no plain file name, and
/// `IoError` when its files cannot be read.
Database OpenDatabase(std::string_view databaseId);
/// The registered database, opened if there is none or it has been closed.
Database Login(std::string_view databaseId);
/// The same for the default id; the result becomes the default database.
Database Login();
/// Closes the database, which writes what is pending.
void Logout(std::string_view databaseId);
void Logout();

bool IsLoggedIn(std::string_view databaseId);
/// Empty when the id is not logged in.
Database GetDatabaseLoggedIn(std::string_view databaseId);
/// An id that is not logged in is logged as an error.
void SetDefaultDatabase(std::string_view databaseId);

}  // namespace Rungs::Brask::SaveGameSystem::SaveGame
