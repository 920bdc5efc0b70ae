#include "base/files/safe_files.h"

#include <gmock/gmock.h>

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
            files.FailWhen(nullptr);
            files.PowerCut(seed);

            SCOPED_TRACE(testing::Message() << "seed " << seed << ", after " << successes);
            EXPECT_THAT(files.Read("/a/b/one"), AnyOf("new one", finished ? "new one" : "old one"));
            EXPECT_EQ(files.Read("/a/b/two").value_or(finished ? "lost" : "new two"), "new two");
            RemoveTemporaryFiles(files, "/a/b");
            EXPECT_THAT(files.List("/a/b"), testing::IsSubsetOf({"one", "two"}));
        }
    }
}

TEST(Disk, ReplacesSetsAsideAppendsAndRemoves) {
    FileSystem& files = FileSystem::Disk();
    const Path root = std::filesystem::temp_directory_path() / ("rungs-" + ToHex(SecureRandomBytes(8)));
    const Path folder = root / "inner";
    CreateFolders(files, folder);
    EXPECT_EQ(files.Read(folder / "data"), std::nullopt);
    EXPECT_THROW(files.Read(folder), IoError);
    EXPECT_THROW(files.Write("/dev/full", "x"), IoError);

    const std::string large(200'000, 'x');
    for (const std::string& bytes : {large, std::string("second")}) {
        ReplaceFile(files, folder / "data", bytes);
        EXPECT_EQ(files.Read(SetAside(files, folder / "data")), bytes);
    }
    for (const char* line : {"aaa", "bb", "c", "ddddd"}) AppendCapped(files, folder / "log", line, 5);
    EXPECT_EQ(files.Read(folder / "log.1"), "c");
    EXPECT_THAT(files.List(folder), ElementsAre("data.damaged", "data.damaged-2", "log", "log.1"));

    CreateFolders(files, root / "links");
    std::filesystem::create_directory_symlink(folder, root / "links/link");
    RemoveTree(files, root / "links");
    EXPECT_EQ(files.Read(folder / "log"), "ddddd");
    RemoveTree(files, root);
    EXPECT_FALSE(files.Exists(root));
}

TEST(PathInside, RefusesNamesThatLeaveTheFolder) {
    using namespace std::string_view_literals;
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "a/../../b"sv, "/etc/passwd"sv, "a\0b"sv}) {
        EXPECT_THROW(PathInside("/data", name), ArgumentError) << name;
    }
    EXPECT_EQ(PathInside("/data", "a/..b"), "/data/a/..b");
}

}  // namespace
}  // namespace Rungs
