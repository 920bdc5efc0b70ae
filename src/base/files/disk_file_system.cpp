/*
 * Carries out the `FileSystem` operations with POSIX calls. Opened files sit in a `Descriptor`,
 * which closes them on every way out, and failures go through `Fail`, which turns an `errno` code
 * into an `IoError`. A missing path is a normal answer for `Stat`, `Read`, `List` and `Remove`, as
 * `IsMissing` decides. Writing does not sync; that is left to `SyncFiles` and `SyncFolder`.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "base/files/file_system.h"

namespace Rungs {
namespace {

/// Beyond this many files one sync of the whole device is cheaper than one for each.
constexpr std::size_t kMostSingleSyncs = 32;

// The default `code` is read at the call, so nothing that may change `errno` can come between the
// failed operation and this; otherwise the caller saves the code first.
[[noreturn]] void Fail(const char* operation, const Path& path, int code = errno) {
    throw IoError(std::string("Cannot ") + operation + " " + path.string() + ": " +
                  std::generic_category().message(code));
}

// ENOTDIR arises when a file stands where the path needs a folder, as in "a/b" when "a" is a file.
bool IsMissing(int code) {
    return code == ENOENT || code == ENOTDIR;
}

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }
    /// Some file systems report a failed write only here.
    bool Close() { return IsOpen() && close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

void WriteAll(const Path& file, std::string_view bytes, int mode) {
    Descriptor descriptor(file, O_WRONLY | O_CREAT | mode);
    if (!descriptor.IsOpen()) Fail("write", file);
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor.Number(), bytes.data(), bytes.size());
        // An interrupted call is retried, and a short one continues with the rest: after 60 of 100
        // bytes, 40 remain.
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closed explicitly because the destructor would drop the error.
    if (!descriptor.Close()) Fail("write", file);
}

void Sync(const Path& path, int (*sync)(int)) {
    // A new read-only descriptor is enough: fsync covers the file's data whichever descriptor
    // wrote it, and a folder cannot be opened for writing.
    const Descriptor descriptor(path, O_RDONLY);
    if (!descriptor.IsOpen() || sync(descriptor.Number()) != 0) Fail("sync", path);
}

class DiskFileSystem final : public FileSystem {
public:
    std::optional<FileInfo> Stat(const Path& path) override {
        struct stat status {};
        if (stat(path.c_str(), &status) == 0) {
            return FileInfo{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
        }
        if (!IsMissing(errno)) Fail("examine", path);
        return std::nullopt;
    }

    std::optional<std::string> Read(const Path& file) override {
        const Descriptor descriptor(file, O_RDONLY);
        if (!descriptor.IsOpen()) {
            if (!IsMissing(errno)) Fail("read", file);
            return std::nullopt;
        }
        std::string bytes;
        char block[1 << 16];
        // Only a count of 0, the end of the file, ends the loop normally; an interrupted read
        // gives -1 and is tried again.
        while (const ssize_t count = read(descriptor.Number(), block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail("read", file);
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    std::vector<std::string> List(const Path& folder) override {
        // std::filesystem would build a whole path for each entry, which slows the start on an old save.
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
        std::vector<std::string> names;
        while (listing) {
            // `readdir` returns null both at the end and on failure; only `errno` tells them
            // apart.
            errno = 0;
            const dirent* entry = readdir(listing.get());
            if (!entry) break;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        // If `opendir` failed, the loop did not run and `errno` is still the one it set.
        if (const int code = errno; code != 0 && !IsMissing(code)) Fail("list", folder, code);
        std::ranges::sort(names);
        return names;
    }

    void Write(const Path& file, std::string_view bytes) override { WriteAll(file, bytes, O_TRUNC); }
    void Append(const Path& file, std::string_view bytes) override { WriteAll(file, bytes, O_APPEND); }

    void CreateFolder(const Path& folder) override {
        if (mkdir(folder.c_str(), 0700) == 0) return;
        // Saved because `Stat` may change `errno`.
        const int code = errno;
        if (code != EEXIST || !Stat(folder).value_or(FileInfo()).isFolder) Fail("create", folder, code);
    }

    void Rename(const Path& from, const Path& to) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    }

    void Remove(const Path& path) override {
        if (std::remove(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
    }

    void SyncFiles(std::span<const Path> files) override {
        // From 33 files on, one `syncfs` through the first file reaches the rest, because they
        // share its device.
        if (files.size() > kMostSingleSyncs) return Sync(files.front(), syncfs);
        for (const Path& file : files) Sync(file, fsync);
    }

    void SyncFolder(const Path& folder) override { Sync(folder, fsync); }
};

}  // namespace

FileSystem& FileSystem::Disk() {
    static DiskFileSystem stateless;
    return stateless;
}

}  // namespace Rungs
