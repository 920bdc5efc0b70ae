/*
 * Breaks or cuts off the disk while a save database writes a pass of mixed changes, then checks
 * what is stored. The fixture first rehearses that pass without faults, which yields its number of
 * disk operations and the finished records. The sweeping tests repeat the same setup and fail it
 * at each of those operations. The remaining ones look at retries, the order between files,
 * logging, and a flush that meets a running pass.
 */
#include <future>
#include <thread>

#include "base/files/safe_files.h"
#include "save/json/json_kinds.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class FaultTest : public SaveTest {
protected:
    /// A database with one pass due, which rewrites, makes and removes records.
    Database WithAPassDue() {
        PlantRecords({});
        const Database database = Open();
        for (const char* key : {"kept", "changed", "deleted"}) database[key]["value"].SetInt(1);
        database.SaveAllChangesImmediately();
        before = StoredRecords();

        // Ids go out as nodes get their first child: kept is 101, changed 102 and deleted 103,
        // then the new child of changed 104 and the top-level new 105. So the pass rewrites db and
        // n.102, makes n.104 and n.105 and removes n.103.
        database["changed"]["value"].SetInt(2);
        database["changed"]["new"]["value"].SetInt(3);
        database["new"]["value"].SetInt(4);
        database.DeleteChild("deleted");
        return database;
    }

    void SetUp() override {
        SaveTest::SetUp();
        const Database database = WithAPassDue();
        // Drops the operations of the setup, so that operationCount covers the pass alone and the
        // sweeps end at its last operation.
        disk.TakeOperations();
        Tick(database, 2);
        operationCount = static_cast<int>(disk.TakeOperations().size());
        after = StoredRecords();
    }

    // Accepts a pass that stopped halfway: a record may be old or new, but not a mixture. No id in
    // use may exceed nIdSeq in db, or it could be handed out again.
    void ExpectWholeRecordsAndCoveredIds() {
        Records stored = StoredRecords();
        const std::int64_t sequence = SGJson::Parse(stored["db"])["nIdSeq"].AsLong();
        for (const auto& [name, text] : stored) {
            // Looks names up in copies, because operator[] adds an empty entry for a missing name.
            EXPECT_THAT(text, AnyOf(Records(before)[name], Records(after)[name])) << name;
            EXPECT_TRUE(name == "db" || std::stoll(name.substr(2)) <= sequence) << name;
            for (const SGJsonNode& entry : SGJson::Parse(text)["childs"].Children()) {
                EXPECT_LE(entry["nId"].AsLong(), sequence) << name;
            }
        }
        for (const char* name : {"n.101", "n.102"}) EXPECT_TRUE(stored.contains(name)) << name;
        EXPECT_TRUE(stored.contains("n.103") || stored["db"] == after["db"]) << "removed while still listed";
    }

    Records before, after;
    int operationCount = 0;
};

TEST_F(FaultTest, NothingIsLostWhicheverOperationFails) {
    for (const bool forGood : {false, true}) {
        for (int successes = 0; successes < operationCount; ++successes) {
            SCOPED_TRACE(testing::Message() << "after " << successes << (forGood ? ", for good" : ", once"));
            const Database database = WithAPassDue();
            disk.FailAfter(successes, forGood);
            Tick(database, forGood ? 1000 : 2);
            disk.FailWhen(nullptr);
            // A lasting fault must leave the changes marked, and its many retries share one log
            // entry. After a single fault the same short run may already have finished the job.
            EXPECT_EQ(log.Take("Injected fault"), 1);
            EXPECT_TRUE(database.HasChangesNeedWriteToStorage() || (!forGood && StoredRecords() == after));
            ExpectWholeRecordsAndCoveredIds();

            Tick(database, 250);
            EXPECT_FALSE(database.HasChangesNeedWriteToStorage());
            disk.PowerCut();
            EXPECT_EQ(StoredRecords(), after);
        }
    }
}

TEST_F(FaultTest, APowerCutAtAnyMomentLeavesADatabaseThatOpens) {
    for (unsigned seed = 0; seed < 8; ++seed) {
        for (int successes = 0; successes < operationCount; ++successes) {
            SCOPED_TRACE(testing::Message() << "after " << successes << ", seed " << seed);
            const Database database = WithAPassDue();
            disk.FailAfter(successes, true);
            database.CloseDatabase();
            disk.FailWhen(nullptr);
            log.Take("Injected fault");
            disk.PowerCut(seed == 0 ? std::nullopt : std::optional(seed));

            ExpectWholeRecordsAndCoveredIds();
            // 1 is the value from before the pass, 2 the one it writes. Opening comes before the
            // listing, so temporary files left by the cut must be gone by then.
            EXPECT_THAT(Open()["changed"]["value"].GetInt(), AnyOf(1, 2));
            EXPECT_THAT(disk.List(Folder()), Not(testing::Contains(HasSubstr(".tmp"))));
        }
    }
}

TEST_F(FaultTest, AFullDiskIsRetriedLessAndLessOften) {
    const Database database = WithAPassDue();
    int attempts = 0;
    disk.FailWhen([&](const FileOperation& operation) {
        attempts += operation.kind == FileOperation::Kind::Write && operation.path.stem() == "db.dat";
        return operation.kind == FileOperation::Kind::Write;
    });
    Tick(database, 3000);
    disk.FailWhen(nullptr);
    // 11 to 24 attempts over 3000 mean an average pause of roughly 125 to 270.
    EXPECT_THAT(attempts, testing::AllOf(testing::Gt(10), testing::Lt(25)));
    EXPECT_EQ(log.Take("Injected fault"), 1);
    EXPECT_THAT(disk.List(Folder()), Not(testing::Contains(HasSubstr(".tmp"))));
}

TEST_F(FaultTest, OneStuckFileHoldsUpOnlyRemovalsAndWhatDependsOnIt) {
    // With n.104 stuck, the other records are written but n.103 is not removed. With db stuck, the
    // raised id counter cannot be stored, so n.102, n.104 and n.105, which bring in the ids 104
    // and 105, wait too.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"n.104", {"db", "n.101", "n.102", "n.105"}}, {"db", {"n.101"}}};
    for (const auto& row : cases) {
        const Database database = WithAPassDue();
        database["kept"]["value"].SetInt(1);
        // Matches the temporary file: the stem of n.104.dat.tmp is n.104.dat, while that of
        // n.104.dat is n.104.
        disk.FailWhen(
            [&](const FileOperation& operation) { return operation.path.stem() == row.first + ".dat"; });
        TakeTouchedFiles();
        Tick(database, 2);
        disk.FailWhen(nullptr);
        EXPECT_EQ(TakeTouchedFiles(), row.second) << row.first;
        log.Take("Injected fault");
    }
}

TEST_F(FaultTest, AFailedPassReportsWhatFailedFirst) {
    const Database database = WithAPassDue();
    disk.FailWhen([writeFailed = false](const FileOperation& operation) mutable {
        if (operation.kind == FileOperation::Kind::Write && operation.path.filename() == "n.102.dat.tmp")
            return writeFailed = true;
        return writeFailed && operation.kind == FileOperation::Kind::SyncFiles;
    });
    Tick(database, 2);
    disk.FailWhen(nullptr);
    // Taken first, so that the next check proves the later sync failure got no entry of its own.
    EXPECT_EQ(log.Take("n.102.dat.tmp"), 1);
    EXPECT_EQ(log.Take("Injected fault"), 0);
}

TEST_F(FaultTest, ARecordWhoseSnapshotFailsStaysMarked) {
    const Database database = WithAPassDue();
    const SGNode broken = database["kept"]["value"];
    // 2^40 does not fit an Int, so once relabelled the node keeps its record from being written.
    // The other records must be stored all the same.
    broken.SetBigInt(BigInt::Pow(2, 40));
    broken.SetNodeType(NodeType::Int);
    Tick(database, 10);
    EXPECT_EQ(log.Take("too large"), 1);
    EXPECT_EQ(StoredRecords(), after);

    broken.SetNodeType(NodeType::Long);
    Tick(database, 10);
    EXPECT_THAT(StoredRecords()["n.101"], HasSubstr("1099511627776"));
}

TEST_F(FaultTest, AFlushWaitsForARunningPassAndIsNotOverwrittenByIt) {
    for (const bool changeMeanwhile : {false, true}) {
        const Database database = WithAPassDue();
        std::promise<void> reached, released;
        // Parks the pass inside its first disk operation. The exchange makes this happen once,
        // since setting a promise twice throws.
        disk.FailWhen([&, first = true](const FileOperation&) mutable {
            if (std::exchange(first, false)) {
                reached.set_value();
                released.get_future().wait();
            }
            return false;
        });
        std::thread writer([&] { Tick(database, 2); });
        reached.get_future().wait();
        EXPECT_TRUE(database.IsStorageServiceHasRunningProcess());

        // The pass is still parked, so this would hang if a pass held the database lock during
        // disk work.
        if (changeMeanwhile) database["changed"]["value"].SetInt(9);
        // The flush waits while holding the lock, so a pass that needed the lock to finish would
        // deadlock here.
        auto flush = std::async(std::launch::async, [&] {
            const auto heldAcrossTheFlush = database.Lock();
            database.SaveAllChangesImmediately();
        });
        EXPECT_EQ(flush.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
        released.set_value();
        flush.get();
        writer.join();
        EXPECT_THAT(StoredRecords()["n.102"], HasSubstr(changeMeanwhile ? R"("val":9)" : R"("val":2)"));
    }
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
