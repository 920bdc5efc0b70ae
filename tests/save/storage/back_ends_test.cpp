/*
 * Runs the same tests over five storage back ends, each described by a row of kBackEnds. A test
 * changes values through a Database, brings about a flush, a fault or a close, and compares Stored
 * with Holding. Stored decodes the disk by the row's flags without asking the back end, so a
 * format change must be made in both places. Manual ticks make the timing exact, while the thread
 * tests poll or join instead.
 */
#include <thread>

#include "base/files/safe_files.h"
#include "base/text/strings.h"
#include "rx/runner/nork_rx.h"
#include "save/json/json_kinds.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using namespace StorageServices;

struct BackEnd {
    const char* layout;
    std::unique_ptr<StorageService> (*make)(WriterTicks);
    /// The tick that writes a lone change, and the ticks between passes while changes keep coming.
    int loneTicks, busyTicks;
    // With `jsonMap` the merged file is a JSON object of names and values, otherwise a list such
    // as `db,<value>,n.101,<value>`. With `fileEnciphered` the file is enciphered as a whole,
    // otherwise each value is enciphered by itself.
    bool jsonMap = false, fileEnciphered = false;
};

template <class Service>
std::unique_ptr<StorageService> Make(WriterTicks ticks) {
    return std::make_unique<Service>(ticks);
}

// The split back end must stay first, because MergedTest takes the rows from the second one on. It
// leaves the flags unset, as Stored reads its folder before looking at them.
const BackEnd kBackEnds[] = {{"FileSplit", Make<StorageService_FileSplit>, 2, 6},
                             {"FileMerge", Make<StorageService_FileMerge>, 2, 6, true, true},
                             {"FileMerge2", Make<StorageService_FileMerge2>, 1, 1, false, false},
                             {"FileMerge3", Make<StorageService_FileMerge3>, 1, 1, false, true},
                             {"FileMerge4", Make<StorageService_FileMerge4>, 1, 1, true, false}};

// GoogleTest finds this by its name and uses it for the test names too, so a layout may hold only
// letters, digits and underscores.
void PrintTo(const BackEnd& backEnd, std::ostream* stream) {
    *stream << backEnd.layout;
}

class BackEndTest : public SaveTest, public testing::WithParamInterface<BackEnd> {
protected:
    static Database Open(WriterTicks ticks = WriterTicks::Manual, const std::string& id = "0") {
        Database database(id, GetParam().make(ticks));
        database.OpenDatabase();
        return database;
    }

    static bool IsSplit() { return GetParam().layout == std::string_view("FileSplit"); }
    Path File(const char* name) const { return Folder(GetParam().layout) / name; }

    /// What is on the disk, read without the back end.
    Records Stored() {
        if (IsSplit()) return StoredRecords();
        const std::string password = Password(GetParam().layout);
        const auto decipher = [&](const std::string& text) { return Decipher(Unbase64(text), password); };
        const auto file = disk.Read(File("db.dat"));
        if (!file) return {};

        const std::string map = GetParam().fileEnciphered ? decipher(*file) : *file;
        Records records;
        if (GetParam().jsonMap) {
            for (const auto& [key, value] : SGJson::Parse(map)) records[key] = value.Value();
        } else {
            // Names and values alternate. Values are base64 here, which has no comma, so a comma
            // inside a record cannot split it. An odd number of parts makes `at` throw.
            const std::vector<std::string> parts = Split(map, ',');
            for (std::size_t index = 0; index < parts.size(); index += 2)
                records[parts[index]] = parts.at(index + 1);
        }
        for (auto& [key, value] : records) {
            if (!GetParam().fileEnciphered) value = decipher(value);
            // In an enciphered list the values are still base64, though not enciphered a second
            // time. In an enciphered JSON map they are plain text already and stay as they are.
            if (GetParam().fileEnciphered && !GetParam().jsonMap) value = Unbase64(value);
        }
        return records;
    }

    // The child's name has a comma and a letter outside ASCII, to try the separators and the
    // encoding of every layout. The first node gets the id 101, which is also where the counter
    // then stands.
    static Records Holding(int value) {
        return {{"db", R"({"nIdSeq":101,"cSeq":-1,"childs":{"a":{"nType":1,"nId":101}}})"},
                {"n.101", R"({"cSeq":-1,"childs":{"é,":{"nType":20,"val":)" + std::to_string(value) + "}}}"}};
    }
    static SGNode Value(const Database& database) { return database["a"]["é,"]; }

    /// Runs frames until the background writer has brought something about.
    void Await(const std::function<bool()>& condition) {
        // Gives up after 30,000 sleeps of a millisecond, so at least 30 seconds. The failed
        // assertion leaves only this function, and the test goes on.
        for (int attempt = 0; !condition(); ++attempt) {
            ASSERT_LT(attempt, 30'000);
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_P(BackEndTest, RecordsComeBackAndDeletedOnesGo) {
    Value(Open()).SetInt(1);
    EXPECT_EQ(Stored(), Holding(1));
    EXPECT_EQ(Value(Open()).GetInt(), 1);

    Open().DeleteAllChild();
    EXPECT_EQ(Stored(), (Records{{"db", R"({"nIdSeq":101,"cSeq":-1,"childs":{}})"}}));
    // The counter stayed at 101 after the deletion, so the new node gets 102 and the old id is not
    // used again.
    EXPECT_EQ(Value(Open()).Parent().NodeId(), 102);
}

TEST_P(BackEndTest, PauseQuitAndCloseEachFlushDurably) {
    const std::function<void(const Database&)> flushes[] = {
        [this](const Database&) { GetEngine().SetPaused(true); },
        [](const Database&) { NorkRx::onAppQuit().Emit(); },
        &Database::SaveAllChangesImmediately,
        &Database::CloseDatabase,
        [this](const Database&) { Shutdown(); },
    };
    int value = 0;
    for (const auto& flush : flushes) {
        const Database database = Open();
        // A new value each round, so that a record left by the round before cannot pass for this
        // one.
        Value(database).SetInt(++value);
        flush(database);
        disk.PowerCut();
        EXPECT_EQ(Stored(), Holding(value));
    }
}

TEST_P(BackEndTest, NothingIsWrittenAfterClosing) {
    const Database database = Open();
    Value(database).SetInt(1);
    database.CloseDatabase();
    // The change is made after the close, and neither ticks, a pause nor a direct flush may bring
    // it to the disk.
    Value(database).SetInt(2);
    Tick(database, 10);
    GetEngine().SetPaused(true);
    database.GetStorageService().SaveAllChangesImmediately();
    EXPECT_EQ(Stored(), Holding(1));
}

TEST_P(BackEndTest, TheWriterWaitsForQuietButNotForEver) {
    const Database database = Open();
    // Drops what the opening did, so that the ten idle ticks are judged alone.
    disk.TakeOperations();
    Tick(database, 10);
    EXPECT_TRUE(disk.TakeOperations().empty());

    for (const bool busy : {false, true}) {
        int ticks = 0;
        // The condition empties the list after every tick, so the count stops at the tick that
        // wrote. For a lone change and `loneTicks` 2, the first tick touches nothing, the second
        // writes, and `ticks` is 2. The limit of 20 ends the loop if no write comes.
        for (; TakeTouchedFiles().empty() && ticks < 20; ++ticks) {
            if (busy || ticks == 0) Value(database).SetInt(ticks);
            Tick(database);
        }
        EXPECT_EQ(ticks, busy ? GetParam().busyTicks : GetParam().loneTicks);
    }
}

TEST_P(BackEndTest, AFailedFlushKeepsTheOldStateAndTheChangeStaysDue) {
    const Database database = Open();
    Value(database).SetInt(1);
    database.SaveAllChangesImmediately();
    Value(database).SetInt(2);
    disk.FailWhen(&FileOperation::IsChange);
    EXPECT_EQ(Guarded([&] { database.SaveAllChangesImmediately(); }), IsSplit());
    EXPECT_EQ(log.Take("Injected fault"), 1);
    // The merged back ends report nothing due here, yet the two ticks below still write the
    // change. For them a false answer after a failed flush does not mean that the disk is up to
    // date.
    EXPECT_EQ(database.HasChangesNeedWriteToStorage(), IsSplit());
    EXPECT_EQ(Stored(), Holding(1));

    disk.FailWhen(nullptr);
    Tick(database, 2);
    EXPECT_EQ(Stored(), Holding(2));
    EXPECT_FALSE(database.HasChangesNeedWriteToStorage());
}

TEST_P(BackEndTest, ClosingOutlastsAPassingFault) {
    using enum FileOperation::Kind;
    int value = 0;
    for (const FileOperation::Kind kind : {Write, SyncFiles, Rename, SyncFolder}) {
        const Database database = Open();
        Value(database).SetInt(++value);
        // Only the first operation of this kind fails. The kind is compared first, so others leave
        // `failed` alone; the first match finds it false and fails, and the next finds it true and
        // passes.
        disk.FailWhen([kind, failed = false](const FileOperation& operation) mutable {
            return operation.kind == kind && !std::exchange(failed, true);
        });
        database.CloseDatabase();
        disk.PowerCut();
        EXPECT_EQ(Stored(), Holding(value));
    }
}

TEST_P(BackEndTest, TheBackgroundWriterOutlastsAFault) {
    const Database database = Open(WriterTicks::Thread);
    disk.FailWhen(&FileOperation::IsChange);
    Value(database).SetInt(1);
    Await([&] { return log.Take("Injected fault") > 0; });
    disk.FailWhen(nullptr);
    // Waits for the file before closing, because the close would write it too and hide a thread
    // that had died.
    Await([&] { return disk.Exists(File(IsSplit() ? "n.101.dat" : "db.dat")); });
    database.CloseDatabase();

    EXPECT_EQ(Stored(), Holding(1));
    EXPECT_EQ(log.Take("Thread Update To Disk restart success") > 0, !IsSplit());
    // The writer may have failed again before the fault was lifted, so the remaining messages are
    // taken as well.
    log.Take("Injected fault");
}

TEST_P(BackEndTest, TwoThreadsAndTheWriterShareADatabase) {
    constexpr int kRounds = 300;
    const Database database = Open(WriterTicks::Thread);
    const auto work = [&](const char* name) {
        for (int round = 1; round <= kRounds; ++round) {
            database["shared"][round % 7][name].SetInt(round);
            database["list"].AddChildValue(round);
            database[name]["short"]["lived"].Root().Delete();
            if (round % 50 == 0) database.SaveAllChangesImmediately();
            EXPECT_LE(database["shared"][round % 7]["first"].GetInt(), kRounds);
        }
    };
    std::thread other(work, "second");
    work("first");
    other.join();
    database.CloseDatabase();

    const Database reopened = Open();
    EXPECT_EQ(reopened["list"].ChildCount(), 2 * kRounds);
    EXPECT_EQ(reopened["shared"][kRounds % 7]["second"].GetInt(), kRounds);
    // The records are `db`, `shared`, its seven children for the remainders 0 to 6, and `list`.
    // The numbers lie inside their parents' records, and the short-lived branches must leave none
    // behind.
    EXPECT_EQ(Stored().size(), 10U);
}

TEST_P(BackEndTest, AnIdCannotLeaveItsFolder) {
    for (const std::string& id :
         {std::string("x/../../../out"), std::string("0/inner"), std::string("0\0x", 3)}) {
        EXPECT_THROW(Open(WriterTicks::Manual, id), ArgumentError) << id;
    }
    EXPECT_FALSE(disk.Exists("/data/SaveGame"));
}

TEST_P(BackEndTest, AnUnreadableFileFailsTheOpeningAndNothingIsTouched) {
    Value(Open()).SetInt(1);
    disk.Write(File("db.dat.tmp"), "left by a crash");
    const auto before = Files("/data");
    for (const Path& file : {File("dbp.dat"), File("db.dat")}) {
        // A read error says nothing about the content, so it must not be handled as damage: even
        // the leftover temporary file stays until an opening succeeds.
        disk.FailWhen([&](const FileOperation& operation) { return operation.path == file; });
        EXPECT_THROW(Open(), IoError) << file;
        disk.FailWhen(nullptr);
        EXPECT_EQ(Files("/data"), before) << file;
    }
    EXPECT_EQ(Value(Open()).GetInt(), 1);
    EXPECT_FALSE(disk.Exists(File("db.dat.tmp")));
}

// A suite of its own for the back ends that keep all records in `db.dat`.
class MergedTest : public BackEndTest {};

TEST_P(MergedTest, DamageFailsTheOpeningAndNothingIsTouched) {
    // Covers a missing, blank or wrong password, a list with an odd part, a name given twice, JSON
    // without its closing brace, and records with empty texts. Every row runs against both list
    // and JSON layouts, so some fail simply as the wrong format.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"dbp.dat", std::nullopt}, {"dbp.dat", " \n"},
        {"dbp.dat", "junk"},       {"db.dat", "a,b,c"},
        {"db.dat", "a,b,a,b"},     {"db.dat", R"({"n.101":"x")"},
        {"db.dat", "db,,n.101,"},  {"db.dat", R"({"db":"","n.101":""})"}};
    for (const auto& [name, content] : cases) {
        RemoveTree(disk, "/data/SaveGame");
        Value(Open()).SetInt(1);
        content ? disk.Write(File(name), *content) : disk.Remove(File(name));
        const auto before = Files("/data");
        EXPECT_THROW(Open(), Error) << name << " " << content.value_or("missing");
        EXPECT_EQ(Files("/data"), before);
    }
    // A wholly empty file is no damage and opens as an empty database.
    disk.Write(File("db.dat"), "");
    EXPECT_EQ(Open().ChildCount(), 0);
}

TEST_P(MergedTest, HasNoParallelPreload) {
    Value(Open()).SetInt(1);
    EXPECT_FAILS(Open().InitializeAllChild(), "InitializeAllChild will use LoadNodeDataJsonNoLock");
}

INSTANTIATE_TEST_SUITE_P(All, BackEndTest, testing::ValuesIn(kBackEnds), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, MergedTest, testing::ValuesIn(kBackEnds + 1, std::end(kBackEnds)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
