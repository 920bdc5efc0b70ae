#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// A flush and a close that race with the writer's passes and with other threads that change the tree.
///
/// Every record marked before `SaveAllChangesImmediately` must be on the disk in its new form once
/// `CloseDatabase` returns, whatever a pass was doing meanwhile. Nothing can fall between the two:
/// - A mark leaves the set only inside `TakeSnapshots`, under the database lock, and its snapshot is in the
///   queue before that lock is let go. So a flush that takes the lock after a pass took the marks finds their
///   snapshots queued, and writes them itself if the pass has not yet done so.
/// - Writes take turns under one lock, and each one writes all that is queued when it begins. A snapshot
///   leaves the queue only once the store has it, and only if no newer one of its record came meanwhile.
/// - A pass that begins after the close has started takes no snapshots, and writes nothing after the close's
///   own write.
/// The ticking thread here makes a pass as often as the clock allows, far more often than the writer's
/// thread, which sleeps between ticks.
class CloseTest : public SaveTest {
protected:
    static constexpr std::string_view kRecordAsWritten = R"({"cSeq":-1,"childs":{"v":{"nType":20,"val":0}}})";

    static std::string NodeName(int record) { return "n." + std::to_string(kFirstId + record); }

    /// Written by another program, with a member in every record that this one leaves out, so a record that
    /// has been written again differs from its old file.
    void PlantForeignFolder(int count) {
        Records records{{"n.101", R"({"other":1})"}};
        std::string top = fmt::format(R"({{"nIdSeq":{},"other":1,"childs":{{"busy":{{"nType":1,"nId":101}})",
                                      kFirstId + count);
        for (int record = 0; record < count; ++record) {
            top += fmt::format(R"(,"r{}":{{"nType":1,"nId":{}}})", record, kFirstId + record);
            records[NodeName(record)] = R"({"other":1,"childs":{"v":{"nType":20,"val":0}}})";
        }
        records["db"] = top + "}}";
        PlantRecords(records);
    }

    void CloseWhileBusy(int rounds, int count) {
        for (int round = 0; round < rounds; ++round) {
            PlantForeignFolder(count);
            const Database database = Open();
            std::atomic<bool> closed = false;
            std::vector<std::jthread> others;
            others.emplace_back([&] {
                while (!closed) Tick(database);
            });
            for (int changer = 0; changer < 2; ++changer) {
                others.emplace_back([&, changer] {
                    const SGNode busy = database["busy"][std::to_string(changer)];
                    for (int step = 0; !closed; ++step) busy[std::to_string(step % 50)]["v"].SetInt(step);
                });
            }
            // Passes meanwhile take snapshots of the first values, which the second ones must replace.
            for (const int value : {1, 0}) {
                for (int record = 0; record < count; ++record)
                    database["r" + std::to_string(record)]["v"].SetInt(value);
            }
            database.SaveAllChangesImmediately();
            database.CloseDatabase();
            closed = true;
            others.clear();

            const Records stored = StoredRecords();
            int unwritten = 0;
            for (int record = 0; record < count; ++record)
                unwritten += stored.at(NodeName(record)) != kRecordAsWritten;
            ASSERT_EQ(unwritten, 0) << "round " << round;
        }
    }

private:
    static constexpr int kFirstId = 102;
};

TEST_F(CloseTest, NoMarkedRecordIsLeftUnwritten) {
    CloseWhileBusy(4, 300);
}

// Takes minutes: ./dev test long.
using LongCloseTest = CloseTest;

TEST_F(LongCloseTest, NoMarkedRecordIsLeftUnwrittenInThousandsOfCloses) {
    CloseWhileBusy(3000, 300);
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
