#pragma once

#include <atomic>
#include <optional>

#include "base/core/ref.h"
#include "base/tasks/task.h"
#include "base/tasks/thread_pool.h"
#include "rx/handle/disposables.h"
#include "save/storage/change_queue.h"
#include "save/storage/storage_service.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

/// When the writer makes a pass, in milliseconds of its own clock, which counts ticks and not real time.
struct WriterTiming {
    /// The length of a tick.
    std::uint64_t checkPerMillisecond;
    /// A pass is due when more than this has gone by since the last mark,
    std::uint64_t quietMillisecond;
    /// or more than this since the last pass.
    std::uint64_t maxMillisecondIgnoreSave;
};

enum class WriterTicks {
    Thread,
    /// No thread is started: the owner calls `Tick`.
    Manual,
};

/// The body of every back end: marks, a background writer, and a flush on pause, quit and close. What cannot
/// be written is logged once and tried again, less and less often, until it can. A service that is still open
/// when the engine ends is closed then. Opening and closing are for the main thread.
class FileStorageService : public StorageService, public Referable {
public:
    ~FileStorageService() override;

    void OpenService(const Database& database) override;
    void CloseService() override;
    void SaveAllChangesImmediately() override;
    SGJsonNode LoadDatabaseDataJson(const Database& database) override;
    void SetDatabaseChanged(const Database& database) override;
    SGJsonNode LoadNodeDataJson(const SGNode& node) override;
    void SetNodeChanged(const SGNode& node) override;

    /// Moves the writer's clock on, and makes a pass if one is due.
    void Tick();
    void StartThreadUpdateToDisk();
    /// The writer ends after its current tick.
    void StopThreadUpdateToDisk() { continueThreadUpdateToDisk = false; }
    bool IsTaskUpdateToDiskFinished() const { return taskUpdateToDisk && taskUpdateToDisk->IsCompleted(); }
    bool IsTaskUpdateToDiskFaulted() const { return taskUpdateToDisk && taskUpdateToDisk->IsFaulted(); }

protected:
    FileStorageService(std::unique_ptr<RecordStore> store, WriterTiming timing, WriterTicks ticks);

    SGJsonNode LoadRecord(std::int64_t id);
    bool IsUpdatingAllChangesToDisk() const { return isUpdatingAllChangesToDisk; }
    bool HasChanges();

private:
    struct OpenServices;

    void ThreadUpdateToDisk();
    void RestartAfterFault(const Task<>& ended);
    bool IsPassDue() const;
    void MakePass();
    void SnapshotAndWrite(FirstFailure& failure, bool closing);
    void Flush(bool closing);
    void OnAppPause(bool pausing);
    void OnAppQuit() { SaveAllChangesImmediately(); }
    /// Closes, and waits for the writer.
    void Shutdown();

    const std::unique_ptr<RecordStore> store;
    const WriterTiming timing;
    const WriterTicks ticks;
    ChangeQueue changes{*store};
    /// Does not own the database; empty until the service is open.
    Database database;
    RxSystem::Disposables disposables;
    std::atomic<bool> isServiceClosed = false;

    std::atomic<std::uint64_t> currentMillisecond = 0;
    std::atomic<std::uint64_t> lastTimeSetChanges = 0;
    std::uint64_t lastTimeUpdateAllChangesToDisk = 0;
    /// The least time between two passes: 0 unless the last one failed.
    std::uint64_t backOffMillisecond = 0;
    std::atomic<bool> isUpdatingAllChangesToDisk = false;

    std::atomic<bool> continueThreadUpdateToDisk = true;
    std::optional<Task<>> taskUpdateToDisk;
    ThreadPool writerThread;
};

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
