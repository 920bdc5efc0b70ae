#include "save/tree/database.h"

#include "base/core/log.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {

Database::Database(std::string databaseId, std::unique_ptr<StorageService> storageService) {
    tree = std::make_shared<TreeState>();
    state = tree->top;
    SetDatabaseId(std::move(databaseId));
    SetStorageService(std::move(storageService));
}

void Database::OpenDatabase() const {
    const auto lock = Lock();
    tree->storage->OpenService(*this);
    InitializeIfNot();
}

void Database::CloseDatabase() const {
    if (!Tree().isClosed.exchange(true)) tree->storage->CloseService();
}

void Database::SaveAllChangesImmediately() const {
    if (IsDatabaseClosed()) {
        Log::Error("Cannot save because database closed");
    } else {
        tree->storage->SaveAllChangesImmediately();
    }
}

std::string Database::DatabaseId() const {
    const auto lock = Lock();
    return tree->databaseId;
}

void Database::SetDatabaseId(std::string id) const {
    const auto lock = Lock();
    tree->databaseId = std::move(id);
}

StorageService& Database::GetStorageService() const {
    return *Tree().storage;
}

void Database::SetStorageService(std::unique_ptr<StorageService> storageService) const {
    if (!storageService) throw ArgumentError("A database needs a storage service.");
    if (Tree().storage) tree->storage->CloseService();
    tree->storage = std::move(storageService);
}

bool Database::IsDatabaseClosed() const {
    return Tree().isClosed;
}

void Database::SetIsDatabaseClosed(bool value) const {
    Tree().isClosed = value;
}

std::int64_t Database::NodeIdSeq() const {
    const auto lock = LockLoaded();
    return tree->nodeIdSeq;
}

void Database::SetNodeIdSeq(std::int64_t value) const {
    const auto lock = Lock();
    tree->nodeIdSeq = value;
}

void Database::IncreaseNodeIdSeq() const {
    const auto lock = LockLoaded();
    tree->nodeIdSeq = NextInSequence(tree->nodeIdSeq);
    MarkChanged();
}

}  // namespace Rungs::Brask::SaveGameSystem
