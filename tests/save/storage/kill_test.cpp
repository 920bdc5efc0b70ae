/*
 * Forks a process that changes a save without pause, kills it at a random moment and checks in the
 * parent what can be read back. The two sides share a small block of counters: started rises
 * before a round changes anything, flushed follows once a round must be on disk. The parent shuts
 * its own system down before each fork and restarts it after the kill, so the checks read from the
 * files.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <random>
#include <set>
#include <thread>

#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// Entries older than this many rounds are deleted again.
constexpr int kKeptRounds = 30;

/// Shared with the process that gets killed.
struct Progress {
    // A kill can fall between the two updates, so rounds above flushed may or may not have been
    // stored.
    std::atomic<int> started, flushed;
};

/// Kills, on the real disk, a process that keeps changing its save and its preferences.
class KillTest : public SaveTest {
protected:
    KillTest() {
        options.files = nullptr;
        options.dataFolder = folder.Get();
    }
    ~KillTest() override { munmap(progress, sizeof *progress); }

    static std::string Filler(int round) { return std::string(5000, 'a' + round % 26); }

    // An exception ends the process through noexcept instead of running on into the test
    // framework; the parent then sees a signal other than SIGKILL.
    [[noreturn]] void KeepChanging(unsigned seed) noexcept {
        std::mt19937 random(seed);
        Restart();
        const Database save = SaveGame::Default();
        while (true) {
            const int round = ++progress->started;
            {
                // Both values have to change under one lock, or a snapshot between them could
                // store a round with the filler of another.
                const auto together = save.Lock();
                save["state"]["round"].SetInt(round);
                save["state"]["filler"].SetString(Filler(round));
            }
            save["log"][round]["owner"].SetInt(round);
            save["log"].DeleteAllChild(
                [&](const SGNode& entry) { return std::stoi(entry.Key()) <= round - kKeptRounds; });
            Preferences().SetInt("round", round);

            if (random() % 8 == 0) {
                GetEngine().SetPaused(true);
                // Set after pausing returns, because pausing is what has to bring this round to
                // disk.
                progress->flushed = round;
                GetEngine().SetPaused(false);
            }
            // Now and then long enough for the background writer to take its turn.
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 16 == 0 ? 45 : random() % 2));
        }
    }

    void CheckWhatIsLeft(int firstRound) {
        const Database save = SaveGame::Default();
        const int round = save["state"]["round"].GetInt();
        // If nothing was stored yet, the round reads as 0 and the default is the filler of round
        // 0, so the comparison still holds.
        EXPECT_EQ(save["state"]["filler"].GetString(Filler(0)), Filler(round));
        EXPECT_GE(round, progress->flushed);
        EXPECT_GE(Preferences().GetInt("round"), progress->flushed);

        std::set<std::int64_t> ids;
        for (const SGNode& entry : save["log"]) {
            EXPECT_TRUE(ids.insert(entry.NodeId()).second || !entry.HasNodeId()) << "an id is used twice";
            int owner = 0;
            entry.TryGetChildValue("owner", owner);
            // The entry's own record may be missing when the list already names it; the owner then
            // stays 0.
            EXPECT_THAT(owner, testing::AnyOf(0, std::stoi(entry.Key())));
        }
        // With firstRound 41, started 100 and flushed 90, the rounds 71 to 90 must exist: round
        // 100 may already have deleted everything up to 70. Rounds before firstRound are left out,
        // as an earlier kill may have lost them.
        for (int kept = std::max(firstRound, progress->started - kKeptRounds + 1); kept <= progress->flushed;
             ++kept) {
            EXPECT_EQ(save["log"][kept]["owner"].GetInt(), kept);
        }
        for (const std::string& name : FileSystem::Disk().List(Folder())) {
            EXPECT_TRUE(name.ends_with(".dat")) << name;
            EXPECT_TRUE(!name.starts_with("n.") || std::stoll(name.substr(2)) <= save.NodeIdSeq()) << name;
        }
        EXPECT_EQ(log.Take(LogKind::Warning, ""), 0);
    }

    void KillRepeatedly(int kills) {
        std::mt19937 random(1);
        int killsInsideAWrite = 0;
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            SCOPED_TRACE(testing::Message() << "kill " << kill);
            // No thread may be running when the process forks.
            Shutdown();
            const int firstRound = progress->started + 1;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) KeepChanging(kill);

            std::this_thread::sleep_for(std::chrono::microseconds(random() % 200'000));
            ::kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";

            // Listed before the restart, since no temporary file may remain after it.
            const auto names = FileSystem::Disk().List(Folder());
            killsInsideAWrite +=
                std::ranges::any_of(names, [](const auto& name) { return name.ends_with(".tmp"); });
            Restart();
            CheckWhatIsLeft(firstRound);
        }
        RecordProperty("rounds", progress->started);
        RecordProperty("killsInsideAWrite", killsInsideAWrite);
    }

    TempFolder folder;
    // The shared anonymous mapping lets the parent see the child's counts, and they outlive the
    // child's death.
    Progress* progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Progress();
};

TEST_F(KillTest, NothingIsTornOrLost) {
    KillRepeatedly(20);
}

// Takes minutes: ./dev test long.
using LongKillTest = KillTest;

// The alias gives these runs a suite name of their own, so they can be selected or left out by
// name.
TEST_F(LongKillTest, NothingIsTornOrLostInAThousandKills) {
    KillRepeatedly(1000);
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
