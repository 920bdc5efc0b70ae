#pragma once

#include "save/storage/storage_service.h"
#include "save/tree/node.h"

namespace Rungs::Brask::SaveGameSystem {

/// The root of a save tree. It owns its storage service, hands out node ids and is the lock of the whole
/// tree. It is closed when the last handle to it or to its nodes goes. `SaveGame` opens the usual ones.
class Database : public ValueLists<SGNode> {
public:
    /// No database.
    Database() = default;
    /// Reads nothing yet.
    Database(std::string databaseId, std::unique_ptr<StorageService> storageService);

    /// Opens the storage and reads the database record. Throws what the storage throws. Main thread only.
    void OpenDatabase() const;
    /// Writes what is pending. The tree keeps working, but later changes are not stored. Main thread only.
    void CloseDatabase() const;
    /// Returns when every change made so far has been written.
    void SaveAllChangesImmediately() const;
    bool IsStorageServiceHasRunningProcess() const { return GetStorageService().HasRunningProcess(); }
    bool HasChangesNeedWriteToStorage() const { return GetStorageService().HasChangesNeedWriteToStorage(); }

    std::string DatabaseId() const;
    void SetDatabaseId(std::string id) const;
    StorageService& GetStorageService() const;
    /// Not while other threads use the database.
    void SetStorageService(std::unique_ptr<StorageService> storageService) const;
    bool IsDatabaseClosed() const;
    void SetIsDatabaseClosed(bool value) const;

    /// The last node id handed out. Setting it marks nothing as changed.
    std::int64_t NodeIdSeq() const;
    void SetNodeIdSeq(std::int64_t value) const;
    void IncreaseNodeIdSeq() const;

    /// For its storage service: a handle that does not keep the database alive.
    Database WithoutOwnership() const { return {UnownedTree(), state}; }

private:
    friend class SGContainer;
    friend class SGNode;

    Database(std::shared_ptr<TreeState> tree, std::shared_ptr<NodeState> top)
        : ValueLists(std::move(tree), std::move(top)) {}
};

}  // namespace Rungs::Brask::SaveGameSystem
