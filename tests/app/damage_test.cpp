/*
 * Wins a little on a disk held in memory, keeps a copy of the files, and then plays on from copies
 * that have been harmed or on a disk that refuses changes. Each round restores the copy, inflicts
 * one fault, plays through `PlayOrStop`, and starts the game again to see what was really saved.
 * The first win leaves 100 coins, so 200 means that the save was used and 100 that it was lost or
 * the new win was not stored.
 */
#include <map>

#include "base/core/enum_names.h"
#include "base/files/safe_files.h"
#include "tests/app/game_test.h"
#include "tests/support/memory_file_system.h"

namespace Rungs {
namespace {

using Files = std::map<Path, std::string>;

// `Unreadable` alone leaves the stored bytes as they were; the others change or remove the file.
enum class Harm { Emptied, CutShort, BitFlipped, Deleted, Unreadable };

/// Harms the data folder of a player who has won a little, and starts the game on what is left.
class Damage : public GameTest {
protected:
    // `intact` is still empty here, so `Restore` only makes a blank disk, which the options must
    // point to before the launch. The game is closed before the snapshot, so that nothing is still
    // being written.
    void SetUp() override {
        options.game.houseAdverts = false;
        Restore();
        Launch();
        Climb();
        TakeTheMoney();
        game.reset();
        intact = Snapshot(data.Get());
    }
    // `disk` belongs to this class and `game` to its base, so the disk would be destroyed first.
    // The game must go before it.
    void TearDown() override { game.reset(); }

    // The game ends first because `emplace` destroys the disk it runs on. A new disk also carries
    // no fault over from the last round.
    void Restore() {
        game.reset();
        options.device.files = &disk.emplace();
        for (const auto& [file, bytes] : intact) {
            CreateFolders(*disk, file.parent_path());
            disk->Write(file, bytes);
        }
    }

    // The path must exist. A file gives one entry and a folder the entries of all below it, so an
    // empty folder leaves no trace.
    Files Snapshot(const Path& path) {
        if (!disk->Stat(path)->isFolder) return {{path, *disk->Read(path)}};
        Files files;
        for (const std::string& name : disk->List(path)) files.merge(Snapshot(path / name));
        return files;
    }

    /// Wins 100 more and gives the balance, or nothing if the game stopped with its one line.
    std::optional<std::int64_t> PlayOrStop() {
        std::optional<std::int64_t> balance;
        try {
            Launch();
            // Where the saved game in progress was lost, the start may lead to the menu, and a new
            // game has to be opened from there.
            if (game->Scene() == "Main Menu") {
                game->Wait(1.5);
                if (CanSee("popup daily gift")) Tap("popup daily gift/buttonClose");
                Tap("buttonPlay");
                AwaitScene("Game Play");
            }
            Climb();
            TakeTheMoney();
            // Set last, so an error at an earlier step leaves it empty.
            balance = Coins();
        } catch (const Error& error) {
            // The whole message must match, and the pattern admits no line break. An error of
            // another kind fails the test.
            EXPECT_THAT(error.what(), testing::MatchesRegex("The saved game cannot be used[^\n]*"));
        }
        game.reset();
        // The fault is lifted so that the caller can look at the disk and start the game on it.
        disk->FailWhen(nullptr);
        log.Take("");
        return balance;
    }

    // Leaves the game running; the next `Restore` or `TearDown` ends it.
    std::int64_t BalanceOnDisk() {
        Launch();
        return Coins();
    }

    std::optional<MemoryFileSystem> disk;
    Files intact;
};

class DamagedFile : public Damage, public testing::WithParamInterface<Harm> {
protected:
    void Inflict(const Path& file, std::string bytes) {
        switch (GetParam()) {
            case Harm::Emptied:
                return disk->Write(file, "");
            case Harm::CutShort:
                return disk->Write(file, bytes.substr(0, bytes.size() / 2));
            case Harm::BitFlipped:
                // Flips a single bit of the middle byte, so 'a' becomes 'e' and the length stays
                // the same.
                bytes[bytes.size() / 2] ^= 4;
                return disk->Write(file, bytes);
            case Harm::Deleted:
                return disk->Remove(file);
            case Harm::Unreadable:
                return disk->FailWhen([file](const FileOperation& operation) {
                    return operation.kind == FileOperation::Kind::Read && operation.path == file;
                });
        }
    }
};

TEST_P(DamagedFile, LeavesAGameThatPlaysOrStopsAndDestroysNothing) {
    // Guards against a loop over too few files, which would pass and prove little.
    ASSERT_GT(intact.size(), 8u);
    for (const auto& [file, bytes] : intact) {
        SCOPED_TRACE(file);
        Restore();
        Inflict(file, bytes);
        const std::optional<std::int64_t> balance = PlayOrStop();
        // Stopping is accepted only for a file that could not be read. Once it can be read again,
        // the old 100 coins must still be there.
        if (!balance) {
            EXPECT_EQ(GetParam(), Harm::Unreadable);
            EXPECT_GE(BalanceOnDisk(), 100);
            continue;
        }
        // Every other record is where it was, or has been moved aside untouched.
        const Files after = Snapshot(data.Get());
        // The binding is captured by name, as clang before 16 cannot capture a structured binding.
        const auto survives = [&, &file = file](const Files::value_type& original) {
            // The harmed file itself is exempt, and so are names that do not begin with "n.".
            // Others must keep their path, or their bytes must turn up under another.
            return original.first == file || !original.first.filename().string().starts_with("n.") ||
                   after.contains(original.first) ||
                   std::ranges::count(after, original.second, &Files::value_type::second) > 0;
        };
        // Starting over with only the new 100 is allowed only if the harmed file is a ".dat" one.
        EXPECT_TRUE(*balance == 200 || (*balance == 100 && file.extension() == ".dat")) << *balance;
        EXPECT_TRUE(std::ranges::all_of(intact, survives));
        EXPECT_EQ(BalanceOnDisk(), *balance);
        log.Take("");
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile,
                         testing::Values(Harm::Emptied, Harm::CutShort, Harm::BitFlipped, Harm::Deleted,
                                         Harm::Unreadable),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(Damage, AReadOnlyOrFullDiskIsPlayedOnAndLeftAsItWas) {
    // The first fault refuses every change; the second refuses only writing and appending, so
    // other changes still succeed.
    const MemoryFileSystem::Fault faults[] = {
        [](const FileOperation& operation) { return operation.IsChange(); },
        [](const FileOperation& operation) {
            return operation.kind == FileOperation::Kind::Write ||
                   operation.kind == FileOperation::Kind::Append;
        },
    };
    for (const auto& fault : faults) {
        Restore();
        disk->FailWhen(fault);
        // The win counts in memory, 100 + 100, but never reaches the disk, so the next start finds
        // the old 100.
        EXPECT_EQ(PlayOrStop(), 200);
        EXPECT_EQ(BalanceOnDisk(), 100);
    }
    // With no files to restore the disk is blank, and a first start that can store nothing must
    // stop with its one line.
    intact.clear();
    Restore();
    disk->FailWhen(faults[1]);
    EXPECT_EQ(PlayOrStop(), std::nullopt);
}

}  // namespace
}  // namespace Rungs
