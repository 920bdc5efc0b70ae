/*
 * Tests the replacing of files against failures that are injected into a file system in memory,
 * and then the same helpers on the real disk. The rule under test is that a reader finds either
 * the old content or the new, never a part of it, and that temporary files do not stay behind. The
 * last test checks which names may be joined to a folder.
 */
#include "base/files/safe_files.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/crypto/crypto.h"
#include "tests/support/memory_file_system.h"

namespace Rungs {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

TEST(ReplaceFiles, LeavesEachFileWholeWhereverThePowerFails) {
    const FileContent batch[] = {{"/a/b/one", "new one"}, {"/a/b/two", "new two"}};
    for (unsigned seed = 0; seed < 20; ++seed) {
        bool finished = false;
        // Lets the failure come one operation later on each round, until the batch gets through
        // without one. Every point of interruption is thus tried, for each of 20 seeds of the
        // power cut.
        for (int successes = 0; !finished; ++successes) {
            MemoryFileSystem files;
            CreateFolders(files, "/a/b");
            ReplaceFile(files, "/a/b/one", "old one");
            files.FailAfter(successes, true);
            try {
                ReplaceFiles(files, batch);
                finished = true;
            } catch (const IoError&) {
            }
            // The injected failure is lifted first, so that the checks and the cleaning up below
            // can work.
            files.FailWhen(nullptr);
            files.PowerCut(seed);

            SCOPED_TRACE(testing::Message() << "seed " << seed << ", after " << successes);
            // Before the batch has finished, either content will do; once it has, only the new one
            // will, even after the power cut.
            EXPECT_THAT(files.Read("/a/b/one"), AnyOf("new one", finished ? "new one" : "old one"));
            EXPECT_EQ(files.Read("/a/b/two").value_or(finished ? "lost" : "new two"), "new two");
            RemoveTemporaryFiles(files, "/a/b");
            EXPECT_THAT(files.List("/a/b"), testing::IsSubsetOf({"one", "two"}));
        }
    }
}

TEST(FileBatch, AFileThatCannotBeWrittenOrMovedHoldsUpNoOther) {
    constexpr int kFiles = 64;
    const auto nameOf = [](int slot) { return "/a/" + std::to_string(slot); };
    MemoryFileSystem files;
    CreateFolders(files, "/a");
    for (int slot = 0; slot < kFiles; ++slot) ReplaceFile(files, nameOf(slot), "old");
    // Slot 3 fails while its temporary file is written, and slot 5 only when that file is moved
    // into place, so both stages of the batch are covered.
    files.FailWhen([&](const FileOperation& operation) {
        using enum FileOperation::Kind;
        return (operation.kind == Write && operation.path == nameOf(3) + ".tmp") ||
               (operation.kind == Rename && operation.path == nameOf(5));
    });
    {
        FileBatch batch(files, kFiles);
        std::vector<std::thread> writers;
        writers.reserve(4);
        for (int first = 0; first < 4; ++first) {
            writers.emplace_back([&, first] {
                // Thread 1, for example, takes slots 1, 5, 9 and so on, so no two threads share a
                // slot.
                for (int slot = first; slot < kFiles; slot += 4) {
                    try {
                        batch.Write(slot, nameOf(slot), "new");
                    } catch (const IoError&) {
                        // Only the failed write throws here. The failed move of slot 5 comes to
                        // light through Failure after Commit.
                        EXPECT_EQ(slot, 3);
                    }
                }
            });
        }
        // Every writer must be done before Commit moves the files.
        for (std::thread& writer : writers) writer.join();
        batch.Commit();
        for (int slot = 0; slot < kFiles; ++slot) {
            EXPECT_EQ(batch.Failure(slot) != nullptr, slot == 3 || slot == 5) << slot;
            EXPECT_EQ(files.Read(nameOf(slot)), slot == 3 || slot == 5 ? "old" : "new") << slot;
        }
    }
    // Checked after the batch has gone out of scope, by when the temporary file of slot 5 must be
    // gone as well.
    EXPECT_THAT(files.List("/a"), testing::Not(testing::Contains(testing::HasSubstr(".tmp"))));
    files.PowerCut();
    EXPECT_EQ(files.Read(nameOf(0)), "new");
}

TEST(Disk, ReplacesSetsAsideAppendsAndRemoves) {
    FileSystem& files = FileSystem::Disk();
    const Path root = std::filesystem::temp_directory_path() / ("rungs-" + ToHex(SecureRandomBytes(8)));
    const Path folder = root / "inner";
    CreateFolders(files, folder);
    EXPECT_EQ(files.Read(folder / "data"), std::nullopt);
    EXPECT_THROW(files.Read(folder), IoError);
    // On Linux every write to /dev/full fails as if the disk had no space left.
    EXPECT_THROW(files.Write("/dev/full", "x"), IoError);

    const std::string large(200'000, 'x');
    for (const std::string& bytes : {large, std::string("second")}) {
        ReplaceFile(files, folder / "data", bytes);
        // Setting the file aside frees its name for the next round. The second copy finds the
        // first name taken and gets the suffix -2.
        EXPECT_EQ(files.Read(SetAside(files, folder / "data")), bytes);
    }
    // With a cap of 5, "aaa" and "bb" fit together. "c" would make 6, so the log moves to log.1
    // and starts again; "ddddd" does the same, and log.1 then holds just "c".
    for (const char* line : {"aaa", "bb", "c", "ddddd"}) AppendCapped(files, folder / "log", line, 5);
    EXPECT_EQ(files.Read(folder / "log.1"), "c");
    EXPECT_THAT(files.List(folder), ElementsAre("data.damaged", "data.damaged-2", "log", "log.1"));

    CreateFolders(files, root / "links");
    // Removing a tree must delete the link itself and not follow it, or the log checked below
    // would vanish.
    std::filesystem::create_directory_symlink(folder, root / "links/link");
    RemoveTree(files, root / "links");
    EXPECT_EQ(files.Read(folder / "log"), "ddddd");
    RemoveTree(files, root);
    EXPECT_FALSE(files.Exists(root));
}

TEST(PathInside, RefusesNamesThatLeaveTheFolder) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of "a\0b". As a plain C string it would end at the null byte
    // and pass as the valid name "a".
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "a/../../b"sv, "/etc/passwd"sv, "a\0b"sv}) {
        EXPECT_THROW(PathInside("/data", name), ArgumentError) << name;
    }
    EXPECT_EQ(PathInside("/data", "a/..b"), "/data/a/..b");
}

}  // namespace
}  // namespace Rungs
