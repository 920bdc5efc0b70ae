#pragma once

#include <filesystem>

namespace Rungs {

/// Keeps other processes of the game out of a data folder, until it is destroyed or the process ends.
class FolderLock {
public:
    /// Makes the folder if need be, private to the user. Throws `IoError`, with a message for the player, if
    /// it cannot be made, cannot be written to or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Rungs
