/*
 * Keeps track of the open save databases in one `Registry`, which every function here reaches
 * through its `Slot`. `Login` opens a database or gives back the one already open under that id,
 * and `Logout` closes it and drops it from the table. `Default` and `Shared` open theirs when
 * first asked. The data folder and the device id are empty until `InitializeAtStartup` has run.
 */
#include "save/save_game.h"

#include "base/collections/ordered_map.h"
#include "base/core/log.h"
#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "platform/device/device_services.h"
#include "save/storage/back_ends.h"

namespace Rungs::Brask::SaveGameSystem::SaveGame {
namespace {

struct Registry {
    // The default handle has to go too, or `Default` would go on giving out a database that was
    // closed.
    void Forget(std::string_view databaseId) {
        if (defaultDatabase && defaultDatabase.DatabaseId() == databaseId) defaultDatabase = {};
        dictDatabase.Remove(databaseId);
    }

    std::optional<std::filesystem::path> dataFolderPath;
    std::optional<std::string> deviceId;
    // Keyed by the lower-case id that `Login` makes, so `Player1` is found under `player1`.
    OrderedMap<std::string, Database> dictDatabase;
    Database defaultDatabase;
    // `Shared` does not enter it in `dictDatabase`, so a logout does not reach this handle.
    Database sharedDatabase;
};

}  // namespace

void InitializeAtStartup() {
    Slot<Registry>().dataFolderPath = CurrentPlatform().DataFolder();
    Slot<Registry>().deviceId = CurrentPlatform().GetDevice().Identifier();
}

std::optional<std::filesystem::path> DataFolderPath() {
    return Slot<Registry>().dataFolderPath;
}

std::optional<std::string> DeviceId() {
    return Slot<Registry>().deviceId;
}

// `SetDefaultDatabase` does not change this id: it remains the one that `Login` and `Logout` use
// when called without an argument.
std::string DefaultDatabaseId() {
    return "0";
}

std::string SharedDatabaseId() {
    return "shared";
}

Database Default() {
    const Database& database = Slot<Registry>().defaultDatabase;
    // After the default has been logged out the handle is empty, so the next call logs in again.
    return database ? database : Login();
}

Database Shared() {
    Database& database = Slot<Registry>().sharedDatabase;
    if (!database) database = OpenDatabase(SharedDatabaseId());
    return database;
}

// Only opens: the caller has to keep the handle, as nothing is registered here.
Database OpenDatabase(std::string_view databaseId) {
    Database database(std::string(databaseId), StorageServiceProvider::Generate());
    database.OpenDatabase();
    return database;
}

Database Login(std::string_view databaseId) {
    // The id names a folder, so it must not change with the user's language.
    const std::string id = Culture::Invariant().ToLower(databaseId);
    Registry& registry = Slot<Registry>();
    if (const Database known = GetDatabaseLoggedIn(id)) {
        if (!known.IsDatabaseClosed()) {
            Log::Info("<color=green>Đã login trước đó rồi</color>");
            return known;
        }
        // The database was closed without a logout. Its old entry must go before a new one is
        // added under the same id.
        registry.Forget(id);
    }
    Database database = OpenDatabase(id);
    // Registered only once it is open, so an exception while opening leaves no entry behind.
    registry.dictDatabase.Add(id, database);
    Log::Info(FormatInvariant("<color=green>Login thành công: {0}</color>", id));
    return database;
}

Database Login() {
    // Only this form sets the default; a login with an id leaves it as it was.
    return Slot<Registry>().defaultDatabase = Login(DefaultDatabaseId());
}

void Logout(std::string_view databaseId) {
    if (const Database database = GetDatabaseLoggedIn(databaseId)) {
        database.CloseDatabase();
        Slot<Registry>().Forget(databaseId);
        Log::Info(FormatInvariant("<color=green>Logout thành công: {0}</color>", databaseId));
    } else {
        Log::Info("Database chưa login nên không cần logout: " + std::string(databaseId));
    }
}

void Logout() {
    Logout(DefaultDatabaseId());
}

bool IsLoggedIn(std::string_view databaseId) {
    return Slot<Registry>().dictDatabase.Contains(databaseId);
}

// Gives an empty handle, which tests as false, for an id that is not logged in.
Database GetDatabaseLoggedIn(std::string_view databaseId) {
    const Database* database = Slot<Registry>().dictDatabase.Find(databaseId);
    return database ? *database : Database();
}

// The database must be logged in already. Otherwise the default stays as it was and an error is
// logged.
void SetDefaultDatabase(std::string_view databaseId) {
    if (const Database database = GetDatabaseLoggedIn(databaseId)) {
        Slot<Registry>().defaultDatabase = database;
    } else {
        Log::Error("Chưa login database với id này nên không thể set làm default: " +
                   std::string(databaseId));
    }
}

}  // namespace Rungs::Brask::SaveGameSystem::SaveGame
