#include "save/storage/change_queue.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/log.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {
namespace {

std::int64_t HighestChildId(const SGContainer& container) {
    std::int64_t highest = 0;
    if (!container.IsInitialized()) return highest;
    for (const SGNode& child : container) highest = std::max(highest, child.NodeId());
    return highest;
}

}  // namespace

void ChangeQueue::MarkNode(const SGNode& node) {
    if (!hashSetNodeChanged.contains(node.Identity())) {
        hashSetNodeChanged.emplace(node.Identity(), node.WithoutDatabaseOwnership());
    }
}

bool ChangeQueue::HasChanges() {
    const std::lock_guard lock(snapshotsMutex);
    return databaseChanged || !hashSetNodeChanged.empty() || !snapshots.empty();
}

void ChangeQueue::TakeSnapshots(const Database& database, FirstFailure& failure) {
    if (!databaseChanged && hashSetNodeChanged.empty()) return;
    // A write that is under way must see all of these snapshots or none.
    const std::lock_guard lock(snapshotsMutex);

    std::int64_t highestNodeId = 0;
    std::unordered_set<std::int64_t> takenIds;
    std::erase_if(hashSetNodeChanged, [&](const auto& mark) {
        return failure.Try([&, &node = mark.second] {
            if (node.IsDeleted()) return Enqueue({node.NodeId()});
            if (!takenIds.insert(node.NodeId()).second) {
                Log::Exception("Two save nodes have the id " + std::to_string(node.NodeId()));
                return;
            }
            RecordChange change{node.NodeId(), node.ToJsonNode(),
                                std::max(node.NodeId(), HighestChildId(node))};
            highestNodeId = std::max(highestNodeId, change.highestNodeId);
            if (!change.record.IsMissing()) Enqueue(std::move(change));
        });
    });

    databaseChanged |= highestNodeId > storedNodeIdSeq;
    if (!databaseChanged) return;
    databaseChanged = !failure.Try([&] {
        // Ids that came with a record, rather than from the sequence, must never be handed out either.
        database.SetNodeIdSeq(std::max({database.NodeIdSeq(), highestNodeId, HighestChildId(database)}));
        Enqueue({kDatabaseRecord, database.ToJsonNode(), database.NodeIdSeq()});
    });
}

void ChangeQueue::Enqueue(RecordChange change) {
    change.serial = ++lastSerial;
    const std::int64_t id = change.id;
    snapshots.insert_or_assign(id, std::move(change));
}

void ChangeQueue::Write(FirstFailure& failure, bool last) {
    const std::lock_guard writing(writeMutex);
    if (std::exchange(finished, finished || last)) return;
    if (last) {
        // No later pass can make up for a passing fault, so there is a second try, and only that one counts.
        FirstFailure forgiven;
        forgiven.Try([&] { WriteSnapshots(forgiven); });
    }
    WriteSnapshots(failure);
}

void ChangeQueue::WriteSnapshots(FirstFailure& failure) {
    std::vector<RecordChange> changes;
    std::vector<RecordChange> removals;
    {
        const std::lock_guard lock(snapshotsMutex);
        changes.reserve(snapshots.size());
        for (const auto& [id, change] : snapshots)
            (change.record.IsMissing() ? removals : changes).push_back(change);
    }
    const bool databaseStored = UpdateDatabaseToDisk(changes, failure);
    const bool nodesStored = UpdateNodeToDisk(changes, failure);
    // The old file of a record that could not be written may still list a deleted node.
    if (databaseStored && nodesStored) Store(removals, failure);
    store.Commit();
}

bool ChangeQueue::UpdateDatabaseToDisk(std::vector<RecordChange>& changes, FirstFailure& failure) {
    if (changes.empty() || changes.front().id != kDatabaseRecord) return true;
    if (!Store({changes.data(), 1}, failure)) return false;
    storedNodeIdSeq = changes.front().highestNodeId;
    return true;
}

bool ChangeQueue::UpdateNodeToDisk(std::vector<RecordChange>& changes, FirstFailure& failure) {
    // An id that reached the disk before a sequence that covers it could, after a crash, be handed out twice.
    std::erase_if(changes, [this](const RecordChange& change) {
        return change.id == kDatabaseRecord || change.highestNodeId > storedNodeIdSeq;
    });
    return Store(changes, failure);
}

bool ChangeQueue::Store(std::span<RecordChange> changes, FirstFailure& failure) {
    store.Store(changes, failure);
    const std::lock_guard lock(snapshotsMutex);
    for (const RecordChange& change : changes) {
        if (change.stored && snapshots.at(change.id).serial == change.serial) snapshots.erase(change.id);
    }
    return std::ranges::all_of(changes, &RecordChange::stored);
}

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
