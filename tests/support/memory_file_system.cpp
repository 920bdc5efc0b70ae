/*
 * Keeps a tree of shared entries, each holding two states: the one that calls see and the one last
 * synced, to which a power cut rolls it back. Operations go through `Fails` under the mutex, which
 * records them and asks the fault. `Begin` throws before anything has changed, while `Store` first
 * leaves a half-done write behind. `Find` and `Existing` take no lock themselves, so whoever calls
 * them must hold it.
 */
#include "tests/support/memory_file_system.h"

#include <map>
#include <random>
#include <utility>

namespace Rungs {
namespace {

using Kind = FileOperation::Kind;

void Require(bool condition, const char* complaint, const Path& path) {
    if (!condition) throw IoError(complaint + (": " + path.string()));
}

}  // namespace

struct MemoryFileSystem::Entry {
    using Names = std::map<std::string, std::shared_ptr<Entry>>;

    // Unsynced bytes are lost, kept whole or cut to half. With "ab" synced and "abcdef" written,
    // the file ends as "ab", "abcdef" or "abc".
    void LoseUnsynced(const std::function<bool()>& survives) {
        if (bytes != syncedBytes && survives())
            syncedBytes = survives() ? bytes : bytes.substr(0, bytes.size() / 2);
        bytes = syncedBytes;

        // Removed and added names are drawn separately, so a file renamed without a sync may turn
        // up under the old name, the new one, both or neither.
        std::erase_if(syncedNames, [&](const auto& old) { return !names.contains(old.first) && survives(); });
        for (const auto& [name, entry] : names) {
            if (survives()) syncedNames[name] = entry;
        }
        names = syncedNames;
        // Runs after the names are settled, so only entries that are still reachable are rolled
        // back. One left under two names is visited twice, and has nothing more to lose the second
        // time.
        for (const auto& [name, entry] : names) entry->LoseUnsynced(survives);
    }

    bool isFolder = false;
    std::string bytes, syncedBytes;
    Names names, syncedNames;
};

MemoryFileSystem::MemoryFileSystem() : root(std::make_shared<Entry>(Entry{true})) {}

void MemoryFileSystem::FailWhen(Fault newFault) {
    const std::lock_guard lock(mutex);
    fault = std::move(newFault);
}

void MemoryFileSystem::FailAfter(int successes, bool forGood) {
    // The count lives in the stored closure and covers reads as well as changes. With `successes`
    // at 2, the third operation fails; the fourth passes again unless `forGood` is set.
    FailWhen([=, count = 0](const FileOperation&) mutable {
        return forGood ? count++ >= successes : count++ == successes;
    });
}

void MemoryFileSystem::PowerCut(std::optional<unsigned> seed) {
    const std::lock_guard lock(mutex);
    std::mt19937 random(seed.value_or(0));
    // Without a seed nothing survives, and no number is drawn. The same seed on the same tree
    // repeats the same losses.
    root->LoseUnsynced([&] { return seed && random() % 2 == 0; });
}

std::vector<FileOperation> MemoryFileSystem::TakeOperations() {
    const std::lock_guard lock(mutex);
    return std::exchange(operations, {});
}

std::optional<FileInfo> MemoryFileSystem::Stat(const Path& path) {
    const auto lock = Begin(Kind::Stat, path);
    const auto entry = Find(path);
    return entry ? std::optional(FileInfo{entry->isFolder, entry->bytes.size()}) : std::nullopt;
}

std::optional<std::string> MemoryFileSystem::Read(const Path& file) {
    const auto lock = Begin(Kind::Read, file);
    const auto entry = Find(file);
    Require(!entry || !entry->isFolder, "Is a folder", file);
    return entry ? std::optional(entry->bytes) : std::nullopt;
}

std::vector<std::string> MemoryFileSystem::List(const Path& folder) {
    const auto lock = Begin(Kind::List, folder);
    std::vector<std::string> names;
    if (const auto entry = Find(folder)) {
        for (const auto& [name, child] : entry->names) names.push_back(name);
    }
    return names;
}

void MemoryFileSystem::Write(const Path& file, std::string_view bytes) {
    Store(Kind::Write, file, bytes);
}

void MemoryFileSystem::Append(const Path& file, std::string_view bytes) {
    Store(Kind::Append, file, bytes);
}

void MemoryFileSystem::CreateFolder(const Path& folder) {
    const auto lock = Begin(Kind::CreateFolder, folder);
    // The lookup inserts a null entry for a new name, which the next line fills. A folder that
    // already exists is left as it is.
    auto& entry = Existing(folder.parent_path()).names[folder.filename()];
    if (!entry) entry = std::make_shared<Entry>(Entry{true});
    Require(entry->isFolder, "Is a file", folder);
}

void MemoryFileSystem::Rename(const Path& from, const Path& to) {
    const auto lock = Begin(Kind::Rename, to);
    const auto moved = Find(from);
    Require(moved != nullptr, "No such file", from);
    // Looked up before the old name is erased, so that a missing target folder throws while the
    // file is still in its place.
    Entry& target = Existing(to.parent_path());
    Existing(from.parent_path()).names.erase(from.filename());
    // Replaces whatever had that name. Since the erase came first, renaming a path to itself keeps
    // the entry.
    target.names[to.filename()] = moved;
}

void MemoryFileSystem::Remove(const Path& path) {
    const auto lock = Begin(Kind::Remove, path);
    // Removing a path that does not exist does nothing, but is still recorded.
    if (const auto entry = Find(path)) {
        Require(entry->names.empty(), "Folder not empty", path);
        Existing(path.parent_path()).names.erase(path.filename());
    }
}

void MemoryFileSystem::SyncFiles(std::span<const Path> files) {
    // With no files there is no path to record, so the fault is not asked either.
    if (files.empty()) return;
    const auto lock = Begin(Kind::SyncFiles, files.front());
    // Only the content becomes durable. A new file also needs `SyncFolder` on its parent, or a
    // power cut can still drop its name.
    for (const Path& file : files) Existing(file).syncedBytes = Existing(file).bytes;
}

void MemoryFileSystem::SyncFolder(const Path& folder) {
    const auto lock = Begin(Kind::SyncFolder, folder);
    Existing(folder).syncedNames = Existing(folder).names;
}

bool MemoryFileSystem::Fails(Kind kind, const Path& path) {
    // Recorded before the fault is asked, so failed operations are listed too.
    operations.push_back({kind, path});
    return fault && fault(operations.back());
}

std::unique_lock<std::mutex> MemoryFileSystem::Begin(Kind kind, const Path& path) {
    std::unique_lock lock(mutex);
    Require(!Fails(kind, path), "Injected fault", path);
    return lock;
}

std::shared_ptr<MemoryFileSystem::Entry> MemoryFileSystem::Find(const Path& path) const {
    std::shared_ptr<Entry> entry = root;
    for (const Path& step : path.relative_path()) {
        // A trailing slash yields an empty last step.
        if (step.empty()) continue;
        const auto found = entry->names.find(step);
        if (found == entry->names.end()) return nullptr;
        entry = found->second;
    }
    return entry;
}

MemoryFileSystem::Entry& MemoryFileSystem::Existing(const Path& path) const {
    const auto entry = Find(path);
    Require(entry != nullptr, "No such file or folder", path);
    return *entry;
}

void MemoryFileSystem::Store(Kind kind, const Path& file, std::string_view bytes) {
    const std::lock_guard lock(mutex);
    // The result is held back until the bytes are in. A failing write of 10 bytes has by then
    // cleared the old content and stored the first 5, and may have created the file.
    const bool fails = Fails(kind, file);
    auto& entry = Existing(file.parent_path()).names[file.filename()];
    if (!entry) entry = std::make_shared<Entry>();
    Require(!entry->isFolder, "Is a folder", file);
    if (kind == Kind::Write) entry->bytes.clear();
    entry->bytes += fails ? bytes.substr(0, bytes.size() / 2) : bytes;
    Require(!fails, "Injected fault", file);
}

}  // namespace Rungs
