/*
 * Measures the save database against yardsticks that do the same work more plainly: SQLite for
 * setting and reading keys, and a bare replacement of files for the flush. A fourth figure is the
 * heap that the filled tree takes. The measurements share one set of key names and one value, and
 * each has an engine of its own. Within it, each run opens a new database, so that no run finds
 * the records of another.
 */
#include <fmt/core.h>
#include <malloc.h>
#include <sqlite3.h>

#include "base/files/safe_files.h"
#include "bench/support/target.h"
#include "rx/register.h"
#include "save/register.h"
#include "save/save_game.h"
#include "save/storage/back_ends.h"
#include "tests/support/test_engine.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using StorageServices::WriterTicks;

// 10,000 records of 10 keys make the 100,000 keys in the names of the reports.
constexpr int kRecords = 10'000;
constexpr int kKeysPerRecord = 10;
constexpr int kRuns = 3;
/// The flush races four threads against one, so a busy machine sways it most: it takes more runs.
constexpr int kFlushRuns = 9;
// Not plain ASCII, so it has more bytes than characters.
const std::string kValue = "hello các bạn nhé";

/// The keys A_<i>/B_<j>, made before any clock starts.
struct Keys {
    Keys() {
        for (int i = 0; i < kRecords; ++i) outer.push_back("A_" + std::to_string(i));
        for (int j = 0; j < kKeysPerRecord; ++j) inner.push_back("B_" + std::to_string(j));
    }

    // Goes through the keys record by record, in the same order for the database and the
    // yardstick.
    void ForEach(const auto& visit) const {
        for (const std::string& record : outer) {
            for (const std::string& key : inner) visit(record, key);
        }
    }

    std::vector<std::string> outer, inner;
};

// Checks the work inside the timed calls too, where both sides of a race pay for it.
void Require(bool condition) {
    if (!condition) throw Error("The benchmark's work went wrong.");
}

/// The yardstick: one table in WAL mode, one open transaction, prepared statements.
class Table {
public:
    explicit Table(const Path& file) {
        Require(sqlite3_open(file.c_str(), &connection) == SQLITE_OK);
        // The transaction begun here is never committed, so the yardstick's times include no
        // commit. Reads on the same connection still see the rows.
        Require(sqlite3_exec(connection,
                             "PRAGMA journal_mode=WAL;"
                             "CREATE TABLE save(record TEXT, key TEXT, value TEXT, PRIMARY KEY(record, key)) "
                             "WITHOUT ROWID;"
                             "BEGIN",
                             nullptr, nullptr, nullptr) == SQLITE_OK);
        sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO save VALUES(?, ?, ?)", -1, &insert, nullptr);
        sqlite3_prepare_v2(connection, "SELECT value FROM save WHERE record = ? AND key = ?", -1, &select,
                           nullptr);
    }
    ~Table() {
        // The statements go first, because sqlite3_close refuses to close a connection that still
        // has some.
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(connection);
    }

    void Set(std::string_view record, std::string_view key) {
        // An insert returns no rows, so a single step must finish it.
        Require(Run(insert, {record, key, kValue}) == SQLITE_DONE);
    }
    std::string Get(std::string_view record, std::string_view key) {
        Require(Run(select, {record, key}) == SQLITE_ROW);
        // Copied into a string at once, for SQLite's pointer lasts no longer than the next step or
        // reset of the statement.
        return reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }

private:
    static int Run(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts) {
        // A statement that has been stepped must be reset before SQLite lets new values be bound
        // to it.
        sqlite3_reset(statement);
        int position = 0;
        for (const std::string_view text : texts) {
            // Parameters count from 1, hence the increment first. SQLITE_STATIC makes SQLite keep
            // the pointer without a copy, so the text must stay alive through the step below.
            sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
        return sqlite3_step(statement);
    }

    sqlite3* connection = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
};

struct SaveEngine : TestEngine {
    SaveEngine() {
        Launch([](TypeRegistry& types) {
            RegisterRx(types);
            RegisterSave(types);
        });
    }
    // Runs before the base class is destroyed. Databases opened from this engine are declared
    // after it, so they are gone by then.
    ~SaveEngine() { Shutdown(); }

    Database Open(WriterTicks ticks) {
        // The number serves as the name: "1", "2" and so on, one for each call.
        Database database(std::to_string(++opened),
                          std::make_unique<StorageServices::StorageService_FileSplit>(ticks));
        database.OpenDatabase();
        return database;
    }

    int opened = 0;
};

/// Races two calls that each run once.
void Add(Bench::Race& race, const std::function<void()>& subject, const std::function<void()>& yardstick) {
    // The order matters, for the ratio is that of the subject to the yardstick.
    race.Add([&] { return Bench::SecondsOnce(subject); }, [&] { return Bench::SecondsOnce(yardstick); });
}

void Fill(const Database& database, const Keys& keys) {
    keys.ForEach([&](const auto& record, const auto& key) { database[record][key].SetString(kValue); });
}

void MeasureAccess() {
    const Keys keys;
    SaveEngine engine;
    Bench::Race setting, reading;
    for (int run = 0; run < kRuns; ++run) {
        const Database database = engine.Open(WriterTicks::Thread);
        Table table(engine.options.dataFolder / fmt::format("yardstick{}", run));
        Add(
            setting, [&] { Fill(database, keys); },
            [&] { keys.ForEach([&](const auto& record, const auto& key) { table.Set(record, key); }); });
        // Writes out the changes before the reading starts, so that they are not still waiting
        // while it is timed.
        database.SaveAllChangesImmediately();
        // Three passes in each of three runs give nine races of reading, against three of setting.
        for (int pass = 0; pass < kRuns; ++pass) {
            Add(
                reading,
                [&] {
                    keys.ForEach([&](const auto& record, const auto& key) {
                        // The comparison is made on both sides, and keeps the value read from
                        // going unused.
                        Require(database[record][key].GetString() == kValue);
                    });
                },
                [&] {
                    keys.ForEach([&](const auto& record, const auto& key) {
                        Require(table.Get(record, key) == kValue);
                    });
                });
        }
    }
    Bench::Report("save.set_100k_keys_vs_sqlite", setting.Ratio(), 1.0);
    // At 0.35, reading takes about a third of SQLite's time.
    Bench::Report("save.read_100k_keys_vs_sqlite", reading.Ratio(), 0.35);
}

void MeasureFlush() {
    const Keys keys;
    SaveEngine engine;
    Bench::Race flushing;
    for (int run = 0; run < kFlushRuns; ++run) {
        const Database database = engine.Open(WriterTicks::Manual);
        Fill(database, keys);
        const Path folder = engine.options.dataFolder / fmt::format("yardstick{}", run);
        CreateFolders(FileSystem::Disk(), folder);
        std::vector<FileContent> batch;
        // The JSON is made before the clock starts, so the yardstick's time is that of replacing
        // the files alone.
        for (const std::string& name : keys.outer) batch.push_back({folder / name, database[name].ToJson()});

        Add(
            flushing, [&] { database.SaveAllChangesImmediately(); },
            [&] { ReplaceFiles(FileSystem::Disk(), batch); });
        // A flush that left changes behind would look faster than it is.
        Require(!database.HasChangesNeedWriteToStorage());
    }
    Bench::Report("save.flush_10k_records_vs_bare", flushing.Ratio(), 1.2);
}

void MeasureMemory() {
    // Bytes in use in malloc's arenas, plus the blocks it maps on their own, which the first
    // figure leaves out.
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const Keys keys;
    SaveEngine engine;
    const Database database = engine.Open(WriterTicks::Manual);
    // Taken once the keys and the open database exist, so that the difference is what filling
    // adds.
    const double before = heapBytes();
    Fill(database, keys);
    // 40 megabytes over 100,000 keys come to 400 bytes a key, its share of the record included.
    Bench::Report("save.tree_100k_keys_megabytes", (heapBytes() - before) / 1e6, 40);
}

const Bench::Measurement kAccess(MeasureAccess);
const Bench::Measurement kFlush(MeasureFlush);
const Bench::Measurement kMemory(MeasureMemory);

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
