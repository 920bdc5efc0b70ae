#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/core/error.h"

namespace Rungs {

using Path = std::filesystem::path;

/// A file operation failed; the message names the operation, the path and the reason.
struct IoError : Error {
    using Error::Error;
};

struct FileInfo {
    bool isFolder = false;
    std::uint64_t size = 0;
};

/// The primitive file operations, through which all of a player's data goes. Each throws `IoError` when it
/// fails, and is usable from any thread. Nothing is durable until it has been synced: see safe_files.h.
class FileSystem {
public:
    /// The real disk. What it creates is private to the user.
    static FileSystem& Disk();

    virtual ~FileSystem() = default;

    /// Empty when nothing has that path.
    virtual std::optional<FileInfo> Stat(const Path& path) = 0;
    /// The whole file; empty when there is none.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// The names in the folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const Path& folder) = 0;

    /// Creates or overwrites in place, so a failure may leave part of the bytes.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    virtual void Append(const Path& file, std::string_view bytes) = 0;
    /// The parent must exist; the folder itself may.
    virtual void CreateFolder(const Path& folder) = 0;
    /// Of a file or a folder. A file at `to` is replaced in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Of a file or an empty folder, if there is one.
    virtual void Remove(const Path& path) = 0;

    /// Makes the contents of the files durable. They are all on one device.
    virtual void SyncFiles(std::span<const Path> files) = 0;
    /// Makes the folder's names durable: what was created, renamed or removed in it.
    virtual void SyncFolder(const Path& folder) = 0;

    bool Exists(const Path& path) { return Stat(path).has_value(); }
};

}  // namespace Rungs
