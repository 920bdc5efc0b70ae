#pragma once

#include <exception>
#include <vector>

#include "base/files/file_system.h"

// Ways of changing files that survive a crash or a power cut. All throw `IoError`.
namespace Rungs {

struct FileContent {
    Path file;
    std::string bytes;
};

/// With any missing parents, durably.
void CreateFolders(FileSystem& files, const Path& folder);

/// Whatever happens, the file is wholly old or wholly new; on return it is new and durable.
/// Its folder must exist, and only one thread may replace a given file at a time.
void ReplaceFile(FileSystem& files, const Path& file, std::string_view bytes);
/// The same for each of several files, and much faster than one by one. A failure may leave some old and
/// some new.
void ReplaceFiles(FileSystem& files, std::span<const FileContent> batch);

/// `ReplaceFiles` in two steps, so that the new contents can be written by several threads at once. Each slot
/// is written at most once, by any thread, and `Commit` is called once all writes have returned. Whatever
/// has not been put in place when the batch is destroyed is removed.
class FileBatch {
public:
    FileBatch(FileSystem& files, std::size_t slots);
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    /// Writes beside `file`; it is not replaced yet.
    void Write(std::size_t slot, const Path& file, std::string_view bytes);
    /// Syncs what was written once, puts each file in its place, then syncs their folders. Throws when a sync
    /// fails. A file that cannot be put in place does not stop the others: `Failure` tells it.
    void Commit();
    /// Null once the slot's file has been replaced durably.
    std::exception_ptr Failure(std::size_t slot) const;

private:
    struct Slot {
        Path file;
        Path temporary;
        std::exception_ptr failure;
        /// A temporary file may be there.
        bool written = false;
        bool complete = false;
        bool replaced = false;
    };

    FileSystem& files;
    std::vector<Slot> slots;
    bool committed = false;
};

/// Removes the half-made replacements that a crash left in the folder.
void RemoveTemporaryFiles(FileSystem& files, const Path& folder);

/// A path that nothing has yet: `path` with ".damaged", ".damaged-2", ... after it.
Path FreeAsidePath(FileSystem& files, const Path& path);
/// Moves a file or folder that cannot be used to its `FreeAsidePath`, which is returned.
Path SetAside(FileSystem& files, const Path& path);

/// Removes a file, or a folder with all that is in it.
void RemoveTree(FileSystem& files, const Path& path);

/// Appends, without syncing. A file that would grow beyond `maxBytes` first takes the place of its previous
/// generation, which has ".1" after its name.
void AppendCapped(FileSystem& files, const Path& file, std::string_view bytes, std::uint64_t maxBytes);

/// Whether `relative`, joined to a folder, names something inside it: it is not empty, not absolute, and has
/// no ".." step.
bool StaysInside(std::string_view relative);
/// `folder / relative`. Throws `ArgumentError` unless `StaysInside(relative)`.
Path PathInside(const Path& folder, std::string_view relative);
/// Whether `name` can only name something directly in a folder: it has no "/" and no NUL.
bool IsPlainName(std::string_view name);

}  // namespace Rungs
