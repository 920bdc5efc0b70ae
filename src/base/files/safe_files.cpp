/*
 * Replaces files by writing a temporary beside each, syncing it and renaming it into place, with
 * helpers for folders, damaged files, capped files and path checks. `ReplaceFile` calls
 * `ReplaceFiles`, which drives a `FileBatch`: `Write` fills the slots, `Commit` syncs and renames,
 * and `Failure` gives the outcome of a slot. A slot's flags record how far it got, and the
 * destructor uses them to find leftover temporaries.
 */
#include "base/files/safe_files.h"

#include <set>
#include <utility>

namespace Rungs {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

Path WithSuffix(Path path, std::string_view suffix) {
    return path += suffix;
}

Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Leftovers are harmless and are cleared at the next start, so a failure here is not worth reporting.
void TryRemove(FileSystem& files, std::span<const Path> paths) try {
    for (const Path& path : paths) files.Remove(path);
} catch (const IoError&) {
}

}  // namespace

void CreateFolders(FileSystem& files, const Path& folder) {
    // The recursion climbs to the first folder that exists. For "a/b/c" with only "a" there, "a/b"
    // is created and "a" synced, then "a/b/c" is created and "a/b" synced.
    if (const auto info = files.Stat(folder); info && info->isFolder) return;
    CreateFolders(files, FolderOf(folder));
    files.CreateFolder(folder);
    files.SyncFolder(FolderOf(folder));
}

void ReplaceFile(FileSystem& files, const Path& file, std::string_view bytes) {
    const FileContent content{file, std::string(bytes)};
    ReplaceFiles(files, {&content, 1});
}

void ReplaceFiles(FileSystem& files, std::span<const FileContent> batch) {
    FileBatch replacement(files, batch.size());
    // If a write throws, nothing has been renamed yet, so all the old files stay.
    for (std::size_t slot = 0; slot < batch.size(); ++slot)
        replacement.Write(slot, batch[slot].file, batch[slot].bytes);
    replacement.Commit();
    for (std::size_t slot = 0; slot < batch.size(); ++slot) {
        if (const std::exception_ptr failure = replacement.Failure(slot)) std::rethrow_exception(failure);
    }
}

// The vector never changes size after this, so threads may fill different slots without a lock.
FileBatch::FileBatch(FileSystem& files, std::size_t slots) : files(files), slots(slots) {}

FileBatch::~FileBatch() {
    std::vector<Path> leftovers;
    for (const Slot& slot : slots) {
        if (slot.written && !slot.replaced) leftovers.push_back(slot.temporary);
    }
    TryRemove(files, leftovers);
}

void FileBatch::Write(std::size_t slot, const Path& file, std::string_view bytes) {
    Slot& written = slots.at(slot);
    written.file = file;
    // In the same folder, so that the rename stays on one file system and can replace the file in
    // one step.
    written.temporary = WithSuffix(file, kTemporarySuffix);
    // A write that fails part way leaves a temporary file all the same.
    written.written = true;
    files.Write(written.temporary, bytes);
    written.complete = true;
}

void FileBatch::Commit() {
    if (std::exchange(committed, true)) throw InvalidOperationError("The batch has been committed.");
    std::vector<Path> temporaries;
    std::set<Path> folders;
    for (const Slot& slot : slots) {
        if (slot.complete) temporaries.push_back(slot.temporary);
    }
    if (temporaries.empty()) return;
    // Must come before the renames, or a power cut could leave the final name on contents that
    // never reached the disk.
    files.SyncFiles(temporaries);
    std::vector<Slot*> renamed;
    for (Slot& slot : slots) {
        if (!slot.complete) continue;
        try {
            files.Rename(slot.temporary, slot.file);
            renamed.push_back(&slot);
            folders.insert(FolderOf(slot.file));
        } catch (const IoError&) {
            slot.failure = std::current_exception();
        }
    }
    for (const Path& folder : folders) files.SyncFolder(folder);
    // Reached only when each folder has been synced; if a sync throws, `Failure` reports the
    // renamed files too.
    for (Slot* slot : renamed) slot->replaced = true;
}

std::exception_ptr FileBatch::Failure(std::size_t slot) const {
    const Slot& written = slots.at(slot);
    if (written.replaced) return nullptr;
    if (written.failure) return written.failure;
    return std::make_exception_ptr(IoError("The file " + written.file.string() + " has not been replaced."));
}

void RemoveTemporaryFiles(FileSystem& files, const Path& folder) {
    for (const std::string& name : files.List(folder)) {
        // Must not run while a batch is at work in the folder, since its temporaries would go too.
        if (name.ends_with(kTemporarySuffix)) files.Remove(folder / name);
    }
}

Path FreeAsidePath(FileSystem& files, const Path& path) {
    Path aside = WithSuffix(path, ".damaged");
    for (int number = 2; files.Exists(aside); ++number) {
        aside = WithSuffix(path, ".damaged-" + std::to_string(number));
    }
    return aside;
}

Path SetAside(FileSystem& files, const Path& path) {
    Path aside = FreeAsidePath(files, path);
    files.Rename(path, aside);
    files.SyncFolder(FolderOf(path));
    return aside;
}

void RemoveTree(FileSystem& files, const Path& path) {
    try {
        // Tried first so that a link to a folder is removed, not followed.
        files.Remove(path);
    } catch (const IoError&) {
        // A folder with contents comes here. So does a file that cannot be removed: on the real
        // disk it lists no names, and the second `Remove` throws the reason.
        for (const std::string& name : files.List(path)) RemoveTree(files, path / name);
        files.Remove(path);
    }
}

void AppendCapped(FileSystem& files, const Path& file, std::string_view bytes, std::uint64_t maxBytes) {
    // With a cap of 100, a file of 90 bytes is renamed before 20 more are added, as 110 > 100;
    // reaching exactly 100 is allowed.
    if (const auto info = files.Stat(file); info && info->size + bytes.size() > maxBytes) {
        files.Rename(file, WithSuffix(file, ".1"));
    }
    files.Append(file, bytes);
}

bool StaysInside(std::string_view relative) {
    const Path path(relative);
    if (path.is_absolute() || relative.find('\0') != std::string_view::npos) return false;
    bool namesSomething = false;
    for (const Path& step : path) {
        if (step == "..") return false;
        // An empty path or "." names only the folder itself and is refused; "./a" passes because
        // of "a".
        namesSomething |= !step.empty() && step != ".";
    }
    return namesSomething;
}

bool IsPlainName(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Path PathInside(const Path& folder, std::string_view relative) {
    // Checked before joining, since joining an absolute path would discard `folder`.
    if (!StaysInside(relative)) {
        throw ArgumentError("\"" + std::string(relative) + "\" is not a name inside " + folder.string());
    }
    return folder / relative;
}

}  // namespace Rungs
