#pragma once

#include <cstdint>

#include "save/json/json_node.h"

namespace Rungs::Brask::SaveGameSystem {

class Database;
class SGNode;

/// Where a database keeps its records. The tree reads them through it when it first needs them and marks
/// those that change; the service writes them later, each once however often it was marked.
///
/// A service belongs to one database and is opened once. The handles that it keeps must not own that
/// database: see `Database::WithoutOwnership`.
class StorageService {
public:
    virtual ~StorageService() = default;

    /// Called with the database's lock held.
    virtual void OpenService(const Database& database) = 0;
    /// Writes what is pending and stops working in the background. Later marks are never written.
    virtual void CloseService() = 0;
    /// Returns when every record marked so far has been written.
    virtual void SaveAllChangesImmediately() = 0;

    /// The loads give a missing node when there is no such record.
    virtual SGJsonNode LoadDatabaseDataJson(const Database& database) = 0;
    virtual void SetDatabaseChanged(const Database& database) = 0;
    virtual SGJsonNode LoadNodeDataJson(const SGNode& node) = 0;
    /// For the parallel preload, from several threads at once. Throws unless the service provides it.
    virtual SGJsonNode LoadNodeDataJsonNoLock(std::int64_t nodeId);
    /// The node must have an id. The record of a deleted node is removed.
    virtual void SetNodeChanged(const SGNode& node) = 0;

    virtual bool HasRunningProcess() { return false; }
    virtual bool HasChangesNeedWriteToStorage() { return false; }
};

}  // namespace Rungs::Brask::SaveGameSystem
