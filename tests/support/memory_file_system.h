#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "base/files/file_system.h"

namespace Rungs {

struct FileOperation {
    enum class Kind { Stat, Read, List, Write, Append, CreateFolder, Rename, Remove, SyncFiles, SyncFolder };

    /// Whether it would change the disk, or make a change durable.
    bool IsChange() const { return kind >= Kind::Write; }

    Kind kind;
    /// For a rename the new path; for a sync of several files the first.
    Path path;
};

/// A disk in memory that fails when told to, and knows what a power cut would lose. Paths are absolute.
class MemoryFileSystem : public FileSystem {
public:
    using Fault = std::function<bool(const FileOperation&)>;

    MemoryFileSystem();

    /// Operations for which `fault` is true throw `IoError`; a write or append first stores half of its
    /// bytes. Null clears the fault. It is called on the operation's thread, one call at a time.
    void FailWhen(Fault fault);
    /// Lets `successes` operations pass, and fails the next, or all that follow.
    void FailAfter(int successes, bool forGood);

    /// Drops all that was not synced. With a seed, some of it has reached the disk by chance, in any order.
    void PowerCut(std::optional<unsigned> seed = std::nullopt);

    /// Every operation tried since the last call.
    std::vector<FileOperation> TakeOperations();

    std::optional<FileInfo> Stat(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    std::vector<std::string> List(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void CreateFolder(const Path& folder) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void SyncFiles(std::span<const Path> files) override;
    void SyncFolder(const Path& folder) override;

private:
    struct Entry;

    bool Fails(FileOperation::Kind kind, const Path& path);
    /// Takes the lock and throws the injected fault, if there is one.
    std::unique_lock<std::mutex> Begin(FileOperation::Kind kind, const Path& path);
    std::shared_ptr<Entry> Find(const Path& path) const;
    Entry& Existing(const Path& path) const;
    void Store(FileOperation::Kind kind, const Path& file, std::string_view bytes);

    std::mutex mutex;
    std::shared_ptr<Entry> root;
    Fault fault;
    std::vector<FileOperation> operations;
};

}  // namespace Rungs
