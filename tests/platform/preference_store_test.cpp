/*
 * Runs the preference store on an in-memory file system that can fail or lose power on request. A
 * test usually changes values through one store, then opens a second on the same files to see what
 * reached the disk. The log watch counts the messages that damage and failed writes leave behind.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <thread>

#include "base/files/safe_files.h"
#include "tests/support/log_watch.h"
#include "tests/support/memory_file_system.h"

namespace Rungs {
namespace {

struct PreferenceStoreTest : testing::Test {
    void LayOut(std::string_view content) {
        CreateFolders(files, file.parent_path());
        ReplaceFile(files, file, content);
    }

    // The store is given just the folder; tests that lay out or read the file depend on it using
    // this path below it.
    const Path folder = "/data", file = "/data/Preferences/preferences.json";
    MemoryFileSystem files;
    LogWatch log;
};

TEST_F(PreferenceStoreTest, KeepsValuesAndTheirKindsThroughAPowerCut) {
    {
        // The inner scope destroys the store before the power cut. Flush is not called, so the
        // values must be on disk once the destructor returns.
        PreferenceStore store(files, folder);
        store.SetString("text", "Tiếng \"Việt\"\n");
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("whole", 2);
        store.SetFloat("tenth", 0.1f);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_THROW(store.SetFloat("nan", NAN), ArgumentError);
    }
    files.PowerCut();

    const PreferenceStore store(files, folder);
    EXPECT_EQ(store.GetString("text"), "Tiếng \"Việt\"\n");
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    // A float with a whole value keeps its kind: 2 is not handed out as an int, and the default 7
    // comes back.
    EXPECT_EQ(store.GetInt("whole", 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, AChangeIsWrittenUnaskedByAnotherThread) {
    // Declared before the store, so it outlives the thread that fulfils it. A promise takes one
    // value, so the single change may lead to just one rename.
    std::promise<std::thread::id> writer;
    files.FailWhen([&](const FileOperation& operation) {
        if (operation.kind == FileOperation::Kind::Rename) writer.set_value(std::this_thread::get_id());
        return false;
    });
    PreferenceStore store(files, folder);
    store.SetInt("coins", 5);

    auto written = writer.get_future();
    ASSERT_EQ(written.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_NE(written.get(), std::this_thread::get_id());
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideWhole) {
    // Some of these hold a readable "a", but nothing is salvaged from a damaged file. 4294967297
    // is 2^32 + 1, which would pass for 1 if cut to 32 bits.
    for (const char* damaged :
         {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 4294967297})"}) {
        LayOut(damaged);
        // Asked for before the store opens the file; afterwards this name is taken and the next
        // free one would be returned.
        const Path aside = FreeAsidePath(files, file);
        EXPECT_FALSE(PreferenceStore(files, folder).HasKey("a")) << damaged;
        EXPECT_EQ(files.Read(aside), damaged);
        EXPECT_EQ(log.Take("cannot be used"), 1) << damaged;
    }
}

TEST_F(PreferenceStoreTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    LayOut(R"({"coins": 900})");
    files.FailAfter(0, true);
    PreferenceStore store(files, folder);
    // Files work again from here, so the store could now overwrite coins it never managed to read;
    // it must move the old file aside first.
    files.FailWhen(nullptr);

    store.SetInt("coins", 0);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(files.Read(file.string() + ".damaged"), R"({"coins": 900})");
    log.Take("preferences.json");
}

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldFileAndIsMadeGoodLater) {
    LayOut(R"({"coins": 1})");
    PreferenceStore store(files, folder);
    files.FailWhen(
        [](const FileOperation& operation) { return operation.kind == FileOperation::Kind::Write; });
    store.SetInt("coins", 2);
    EXPECT_FALSE(store.Flush());
    // The second failure returns false again but adds no second message.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Take("Cannot save the preferences"), 1);
    EXPECT_EQ(PreferenceStore(files, folder).GetInt("coins"), 1);

    files.FailWhen(nullptr);
    // No value is set in between, so the failed change must still be pending for this to write it.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(files, folder).GetInt("coins"), 2);
}

}  // namespace
}  // namespace Rungs
