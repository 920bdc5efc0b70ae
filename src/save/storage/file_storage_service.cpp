/*
 * Runs the writer that moves marked changes from the tree to the record store. Setters mark a
 * change and stamp its time; the writer thread ticks, decides whether a pass is due, then
 * snapshots under the database's lock and writes outside it. Pausing, saving at once and closing
 * take the same path through `Flush`. `OpenService` must come before any load, and closing makes
 * the last write.
 */
#include "save/storage/file_storage_service.h"

#include <algorithm>

#include "engine/core/slot.h"
#include "rx/runner/nork_rx.h"
#include "rx/stream/subscribe_extension.h"
#include "save/storage/access_failure.h"
#include "save/tree/record.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {
namespace {

constexpr std::uint64_t kLongestBackOffMillisecond = 5000;

// A null pointer means that nothing failed.
void LogException(const std::exception_ptr& exception) {
    if (exception) Guarded([&] { std::rethrow_exception(exception); });
}

}  // namespace

/// A database may outlive the engine, but its writer needs the engine's files and settings.
struct FileStorageService::OpenServices {
    ~OpenServices() {
        for (const Ref<FileStorageService>& service : services) {
            if (service) service->Shutdown();
        }
    }

    void Add(FileStorageService* service) {
        // Drops the entries of services that are gone, so the list does not grow with each
        // database opened.
        std::erase_if(services, [](const auto& known) { return !known; });
        services.emplace_back(service);
    }

    std::vector<Ref<FileStorageService>> services;
};

FileStorageService::FileStorageService(std::unique_ptr<RecordStore> store, WriterTiming timing,
                                       WriterTicks ticks)
    : store(std::move(store)), timing(timing), ticks(ticks) {}

FileStorageService::~FileStorageService() {
    Shutdown();
}

// Reached from the destructor and from `OpenServices`; on the second call `CloseService` returns
// at once. The thread is shut down only after the last flush.
void FileStorageService::Shutdown() {
    Guarded([this] { FileStorageService::CloseService(); });
    writerThread.Shutdown();
}

void FileStorageService::OpenService(const Database& served) {
    if (database) throw InvalidOperationError("The storage service has already been opened.");
    // Comes before `database` is set: if the store fails to open, the service still counts as
    // unopened, and a flush does nothing.
    AccessFailure::Watch([&] { store->Open(served.DatabaseId()); });
    database = served.WithoutOwnership();
    Slot<OpenServices>().Add(this);
    if (ticks == WriterTicks::Thread) StartThreadUpdateToDisk();

    using DisposableExtension::AddTo;
    using SubscribeExtension::Subscribe;
    AddTo(Subscribe(NorkRx::onAppPause(), Callback<bool>(this, &FileStorageService::OnAppPause)),
          disposables);
    AddTo(Subscribe(NorkRx::onAppQuit(), Callback<>(this, &FileStorageService::OnAppQuit)), disposables);
}

void FileStorageService::CloseService() {
    // The first caller alone closes. With the flag up, no other flush takes snapshots and a
    // faulted writer is not restarted.
    if (isServiceClosed.exchange(true)) return;
    disposables.Dispose();
    StopThreadUpdateToDisk();
    // `RestartAfterFault` returns without logging once the service is closed, so a fault still
    // waiting for its restart is logged here.
    if (IsTaskUpdateToDiskFaulted()) LogException(taskUpdateToDisk->Exception());
    Flush(true);
}

void FileStorageService::SaveAllChangesImmediately() {
    Flush(false);
}

void FileStorageService::OnAppPause(bool pausing) {
    if (pausing) SaveAllChangesImmediately();
}

void FileStorageService::Flush(bool closing) {
    FirstFailure failure;
    SnapshotAndWrite(failure, closing);
    // Logs only what was gathered in `failure`; an exception from the store's `Commit` passes on
    // to the caller.
    LogException(failure.exception);
}

void FileStorageService::SnapshotAndWrite(FirstFailure& failure, bool closing) {
    if (!database) return;
    {
        const auto lock = database.Lock();
        if (closing || !isServiceClosed) changes.TakeSnapshots(database, failure);
    }
    changes.Write(failure, closing);
}

SGJsonNode FileStorageService::LoadRecord(std::int64_t id) {
    if (!database) throw InvalidOperationError("The save database has not been opened.");
    return AccessFailure::Watch([&] { return store->Load(id); });
}

SGJsonNode FileStorageService::LoadDatabaseDataJson(const Database& served) {
    const auto lock = served.Lock();
    SGJsonNode record = LoadRecord(kDatabaseRecord);
    // Only the first load sets the sequence. Later the queue raises it itself, with each database
    // record that the store takes.
    if (!record.IsMissing() && !served.IsInitialized()) {
        changes.SetStoredNodeIdSeq(static_cast<std::int64_t>(record[KeyDefine::nodeIdSequence]));
    }
    return record;
}

SGJsonNode FileStorageService::LoadNodeDataJson(const SGNode& node) {
    const auto lock = node.Lock();
    if (!node.HasNodeId()) throw ArgumentError("Không thể load dataJson cho node không có nodeId");
    return LoadRecord(node.NodeId());
}

void FileStorageService::SetDatabaseChanged(const Database& served) {
    const auto lock = served.Lock();
    changes.MarkDatabase();
    // Measured in the writer's ticks, not real time. Relaxed order is enough, as this only times a
    // pass; the mark itself is guarded by the lock.
    lastTimeSetChanges.store(currentMillisecond, std::memory_order_relaxed);
}

void FileStorageService::SetNodeChanged(const SGNode& node) {
    const auto lock = node.Lock();
    if (!node.HasNodeId()) throw ArgumentError("Không thể set changed cho node không có nodeId");
    changes.MarkNode(node);
    lastTimeSetChanges.store(currentMillisecond, std::memory_order_relaxed);
}

bool FileStorageService::HasChanges() {
    std::unique_lock<std::recursive_mutex> lock;
    if (database) lock = database.Lock();
    return changes.HasChanges();
}

void FileStorageService::StartThreadUpdateToDisk() {
    // Set before the check below, so a writer that was told to stop but has not ended yet carries
    // on.
    continueThreadUpdateToDisk = true;
    if (taskUpdateToDisk && !taskUpdateToDisk->IsCompleted()) return;
    taskUpdateToDisk.emplace([this] { ThreadUpdateToDisk(); });
    taskUpdateToDisk->ContinueWith([this](const Task<>& ended) {
        if (ended.IsFaulted() && !isServiceClosed)
            NorkRx::RunAction({this, [this, ended] { RestartAfterFault(ended); }});
    });
    taskUpdateToDisk->Start(writerThread);
}

void FileStorageService::RestartAfterFault(const Task<>& ended) {
    if (isServiceClosed) return;
    LogException(ended.Exception());
    Log::Info("Thread Update To Disk error -> restart...");
    StartThreadUpdateToDisk();
    Log::Info("Thread Update To Disk restart success");
}

void FileStorageService::ThreadUpdateToDisk() {
    // The flag is tested again after the sleep, so a stop that arrives meanwhile is not followed
    // by another pass.
    const std::chrono::milliseconds tick(timing.checkPerMillisecond);
    while (continueThreadUpdateToDisk && writerThread.Sleep(tick) && continueThreadUpdateToDisk) Tick();
}

void FileStorageService::Tick() {
    currentMillisecond += timing.checkPerMillisecond;
    if (IsPassDue()) MakePass();
}

// With a tick of 20, a quiet time of 20 and a maximum of 100, a change at 40 is not due at 60,
// since 20 is not above 20, but is at 80. Under constant changes a pass comes 120 after the last
// one. When nothing changes, every tick is due unless a back-off holds it.
bool FileStorageService::IsPassDue() const {
    const std::uint64_t sincePass = currentMillisecond - lastTimeUpdateAllChangesToDisk;
    if (sincePass < backOffMillisecond) return false;
    return currentMillisecond - lastTimeSetChanges > timing.quietMillisecond ||
           sincePass > timing.maxMillisecondIgnoreSave;
}

void FileStorageService::MakePass() {
    FirstFailure failure;
    // `failure` collects what single records met, while `fault` catches what would end the pass,
    // so that the bookkeeping below runs in both cases.
    FirstFailure fault;
    isUpdatingAllChangesToDisk = true;
    fault.Try([&] { SnapshotAndWrite(failure, false); });
    isUpdatingAllChangesToDisk = false;
    lastTimeUpdateAllChangesToDisk = currentMillisecond;

    // Only the first failure in a row is logged, since the back-off is still zero then.
    if (backOffMillisecond == 0) LogException(failure.exception);
    // With a tick of 20, failures in a row wait 40, 80, 160 and so on up to 2560, then 5000. One
    // good pass resets this to zero.
    const std::uint64_t longer = std::max(backOffMillisecond, timing.checkPerMillisecond) * 2;
    backOffMillisecond =
        failure.exception || fault.exception ? std::min(longer, kLongestBackOffMillisecond) : 0;
    // Rethrown last, so the back-off is already set when the task faults and still holds for the
    // restarted writer.
    if (fault.exception) std::rethrow_exception(fault.exception);
}

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
