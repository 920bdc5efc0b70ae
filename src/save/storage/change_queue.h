#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

#include "save/storage/record_store.h"
#include "save/tree/database.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

/// Carries changes from the tree to a store without losing any. A record is first marked, then snapshotted
/// together with all the others, and leaves the queue only once the store has it. A newer snapshot replaces
/// an older one that still waits, so writes never go back in time.
///
/// Locks are taken in the order database, writing, snapshots. Writing never waits for the database.
class ChangeQueue {
public:
    explicit ChangeQueue(RecordStore& store) : store(store) {}

    // With the database's lock held.

    void MarkDatabase() { databaseChanged = true; }
    void MarkNode(const SGNode& node);
    /// Whether anything is marked, or not yet with the store.
    bool HasChanges();
    /// A record whose snapshot fails stays marked.
    void TakeSnapshots(const Database& database, FirstFailure& failure);

    // From any thread.

    /// Says which node ids the database record on the disk covers.
    void SetStoredNodeIdSeq(std::int64_t value) { storedNodeIdSeq = value; }
    /// Waits for a write that is under way, then hands the store all that is left. Throws what its `Commit`
    /// throws. After the `last` call nothing is written any more.
    void Write(FirstFailure& failure, bool last);

private:
    void Enqueue(RecordChange change);
    void WriteSnapshots(FirstFailure& failure);
    /// These three say whether the store took all that it was given.
    bool UpdateDatabaseToDisk(std::vector<RecordChange>& changes, FirstFailure& failure);
    bool UpdateNodeToDisk(std::vector<RecordChange>& changes, FirstFailure& failure);
    bool Store(std::span<RecordChange> changes, FirstFailure& failure);

    RecordStore& store;

    bool databaseChanged = false;
    std::unordered_map<const void*, SGNode> hashSetNodeChanged;
    std::uint64_t lastSerial = 0;

    std::mutex snapshotsMutex;
    std::map<std::int64_t, RecordChange> snapshots;

    std::mutex writeMutex;
    bool finished = false;
    std::atomic<std::int64_t> storedNodeIdSeq = 0;
};

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
