#pragma once

#include <gmock/gmock.h>

#include <map>

#include "save/save_game.h"
#include "save/storage/back_ends.h"
#include "tests/support/engine_test.h"
#include "tests/support/memory_file_system.h"

namespace Rungs::Brask::SaveGameSystem {

/// Checks that the statement throws, and what the error says.
#define EXPECT_FAILS(statement, message) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)))

/// Record texts by "db" and "n.<id>".
using Records = std::map<std::string, std::string>;

/// An engine whose disk is in memory, with databases whose writer moves only when the test says so.
class SaveTest : public EngineTest {
protected:
    SaveTest();

    void Register(TypeRegistry& types) override;

    /// The database "0".
    template <class Service = StorageServices::StorageService_FileSplit>
    static Database Open(StorageServices::WriterTicks ticks = StorageServices::WriterTicks::Manual) {
        Database database("0", std::make_unique<Service>(ticks));
        database.OpenDatabase();
        return database;
    }
    static void Tick(const Database& database, int count = 1);

    Path Folder(std::string_view layout = "FileSplit") const;
    /// Every file under `folder`, by its path.
    std::map<Path, std::string> Files(const Path& folder);
    /// The names of the record files written or removed since the last call.
    std::vector<std::string> TakeTouchedFiles();

    /// These follow docs/save-format.md with the cipher library alone, and share no code with the save
    /// system.
    std::string Password(std::string_view layout = "FileSplit");
    static std::string Decipher(std::string_view bytes, std::string_view key);
    static std::string Encipher(std::string_view text, std::string_view key);
    static std::string Unbase64(std::string_view text);
    Records StoredRecords();
    /// Makes the split folder afresh.
    void PlantRecords(const Records& records);

    MemoryFileSystem disk;
};

}  // namespace Rungs::Brask::SaveGameSystem
