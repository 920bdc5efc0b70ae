#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "base/files/file_system.h"
#include "save/json/json_node.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

/// A node's id, or this for the database's own record.
inline constexpr std::int64_t kDatabaseRecord = 0;

inline constexpr std::string_view dbFileName = "db.dat";
inline constexpr std::string_view dbPassFileName = "dbp.dat";

/// A snapshot of one record on its way to the disk.
struct RecordChange {
    std::int64_t id = kDatabaseRecord;
    /// Missing when the record is to be removed. Nobody changes it, so any thread may read it.
    SGJsonNode record;
    /// The highest node id that it brings to the disk; of the database record, its sequence.
    std::int64_t highestNodeId = 0;
    /// Tells this snapshot from a later one of the same record.
    std::uint64_t serial = 0;
    /// Set by the store.
    bool stored = false;
};

/// Keeps the first failure of a pass that goes on regardless.
struct FirstFailure {
    template <class Action>
    bool Try(Action&& action) {
        try {
            action();
            return true;
        } catch (...) {
            if (!exception) exception = std::current_exception();
            return false;
        }
    }

    std::exception_ptr exception;
};

/// How a back end lays its records out in files. `Store` and `Commit` are called by one thread at a time, and
/// `Load` by any number at once, also meanwhile.
class RecordStore {
public:
    virtual ~RecordStore() = default;

    /// Prepares the folder and the password.
    virtual void Open(const std::string& databaseId) = 0;
    /// Missing when there is no such record.
    virtual SGJsonNode Load(std::int64_t id) = 0;
    /// Takes as many of the changes as it can, and sets their `stored`.
    virtual void Store(std::span<RecordChange> changes, FirstFailure& failure) = 0;
    /// Ends a pass. A store that only collects in `Store` writes here, and throws if it cannot.
    virtual void Commit() {}
};

/// `dataFolder`/SaveGame/`layout`/db.`databaseId`. Throws `ArgumentError` for an id that leads elsewhere.
Path DatabaseFolder(const Path& dataFolder, std::string_view layout, const std::string& databaseId);

/// The record's compact text, in valid UTF-8 whatever bytes its texts hold.
std::string RecordText(const SGJsonNode& record);

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
