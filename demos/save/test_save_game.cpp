/*
 * Times and tries out the save tree, where a value is reached through a chain of keys that ends in
 * a typed get or set. `OnFirstFrame` logs in before it touches the default database. The level
 * trials share `campaign_level`, so what `SetLevels` writes is what `GetLevels` and the
 * initialising trial work on.
 */
#include "demos/save/test_save_game.h"

#include "base/tasks/thread_pool.h"
#include "demos/save/log_time.h"
#include "engine/essentials.h"
#include "rx/wait/wait_for_task_end.h"
#include "save/save_game.h"

namespace Rungs::Brask::SaveGameSystem::Examples {
namespace {

constexpr int kMany = 10'000;
constexpr const char* kGreeting = "hello các bạn nhé";

// Writes eight values a level, two integers and `data_1` to `data_6`, so 100 levels take 800
// writes and 10,000 take 80,000. Levels count from 1.
void SetLevels(int count) {
    LogTime(FormatInvariant("Set {0} level: ", count), [count] {
        for (int number = 1; number <= count; ++number) {
            const SGNode level = SaveGame::Default()["campaign_level"][number];
            level["isCompleted"].SetIntValue(1);
            level["starReached"].SetIntValue(3);
            for (int data = 1; data <= 6; ++data)
                level[Numbered("data_", data)].SetStringValue("hello các bạn");
        }
    });
}

// Reads one value a level against the eight that `SetLevels` writes, so the two times do not
// compare call for call.
void GetLevels(int count) {
    LogTime(FormatInvariant("Get {0} level: ", count), [count] {
        for (int number = 1; number <= count; ++number)
            SaveGame::Default()["campaign_level"][number]["starReached"].IntValue();
    });
}

/// The registry is for the main thread, so the task gets the database itself.
Task<> ReadWriteTask(const Database& database, int number) {
    // Captures by value, as the task runs after this function has returned.
    const Task<> task([database, number] {
        for (int i = 0; i < kMany; ++i) {
            // Both tasks use the same keys, so they meet on the same nodes. An even `i` writes and
            // an odd one reads: at 4, task 1 stores "task_1 write: 4" under `i4`, where task 2
            // stores its own text.
            const SGNode node = database["test_multi_thread"][Numbered("i", i)]["value nhe"];
            if (i % 2 == 0) {
                node.SetStringValue(FormatInvariant("task_{0} write: {1}", number, i));
            } else {
                node.StringValue();
            }
        }
    });
    // Attached before the caller starts the task, so its end cannot come first.
    task.ContinueWith([number](const Task<>& ended) {
        // Rethrown, so that a failed task never logs that it completed.
        if (ended.IsFaulted()) std::rethrow_exception(ended.Exception());
        Log::Info(FormatInvariant("Task {0} completed", number));
    });
    return task;
}

}  // namespace

void TestSaveGame::Fields(FieldList& fields) {
    fields("cipherPassword", cipherPassword);
    fields("filePassword", filePassword);
}

void TestSaveGame::OnFirstFrame() {
    SaveGame::Login();
    SaveGame::Default()["cmn"]["cc"].SetIntValue(2);
    Log::Info(std::to_string(SaveGame::Default()["cmn"]["cc"].IntValue()));
}

void TestSaveGame::Login() {
    LogTime("Login time: ", [] { SaveGame::Login(); });
}

void TestSaveGame::Logout() {
    SaveGame::Logout();
}

void TestSaveGame::TestSaveGame10kKey_1File() {
    LogTime("Save 10k key trong 1 file: ", [] {
        for (int i = 0; i < kMany; ++i)
            SaveGame::Default()["hello"][Numbered("key_", i)].SetStringValue(kGreeting);
    });
}

// Ten children, `B_0` to `B_9`, under each of 10,000 parents make the 100,000 writes.
void TestSaveGame::TestSaveGame100kKey_10kFile() {
    LogTime("Save 100k key trong 10k file: ", [] {
        for (int i = 0; i < kMany; ++i) {
            for (int j = 0; j < 10; ++j)
                SaveGame::Default()[Numbered("A_", i)][Numbered("B_", j)].SetStringValue(kGreeting);
        }
    });
}

// Uses the same parents as the trial above, so after that one it overwrites `B_1` instead of
// creating it.
void TestSaveGame::TestSaveGame10kKey_10kFile() {
    LogTime("Save 10k key trong 10k file: ", [] {
        for (int i = 0; i < kMany; ++i)
            SaveGame::Default()[Numbered("A_", i)]["B_1"].SetStringValue(kGreeting);
    });
}

void TestSaveGame::TestSet100Level() {
    SetLevels(100);
}

void TestSaveGame::TestGet100Level() {
    GetLevels(100);
}

void TestSaveGame::TestSet1000Level() {
    SetLevels(kMany);
}

void TestSaveGame::TestGet1000Level() {
    GetLevels(kMany);
}

void TestSaveGame::TestInitialize1000Level() {
    LogTime("Initialize 10000 level: ", [] { SaveGame::Default()["campaign_level"].InitializeAllChild(); });
}

void TestSaveGame::TestMultiThreadReadWrite() {
    const Database database = SaveGame::Default();
    // The list builds both tasks before the loop starts either.
    for (const Task<>& task : {ReadWriteTask(database, 1), ReadWriteTask(database, 2)})
        task.Start(Slot<ThreadPool>());
}

// With 5 stored, this logs 5, 6 and 7. `b2` is computed from the copy in `b1` and never stored, so
// a run raises the saved value by 2, not by 3.
void TestSaveGame::TestBigValue() {
    const SGNode node = SaveGame::Default()["bigValue"];
    const BigInt b1 = node.BigIntValue();
    const BigInt b2 = b1 + 1;
    node.SetBigIntValue(node.BigIntValue() + 2);
    Log::Info("b1: " + b1.ToString());
    Log::Info("b2: " + b2.ToString());
    Log::Info("b3: " + node.BigIntValue().ToString());
}

Routine TestSaveGame::WaitTask() {
    ThreadPool& pool = Slot<ThreadPool>();
    const Task<> task = Task<>::Run(pool, [&pool] {
        pool.Sleep(std::chrono::seconds(1));
        // The exception ends up in the task, not in the routine, which resumes after the wait and
        // reads the failure from `IsFaulted`.
        throw Error("nonono");
    });
    WaitForTaskEnd ended(task);
    co_await ended;
    Log::Info(FormatInvariant("Task end: {0}", task.IsFaulted()));
}

}  // namespace Rungs::Brask::SaveGameSystem::Examples
