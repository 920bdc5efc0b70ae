/*
 * Holds an flock on the folder itself, so no lock file is left behind, and the lock goes when the
 * descriptor closes.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/files/safe_files.h"

namespace Rungs {

FolderLock::FolderLock(const Path& folder) {
    CreateFolders(FileSystem::Disk(), folder);
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and with it
    // the lock.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && access(folder.c_str(), W_OK) == 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        // Not every file system has modes, and the game can do without.
        fchmod(descriptor, S_IRWXU);
        return;
    }

    // Saved at once, as close() may change errno.
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (reason == EWOULDBLOCK)
        throw IoError("The game is already running: " + folder.string() + " is in use");
    throw IoError("Cannot use the data folder " + folder.string() + ": " +
                  std::generic_category().message(reason));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Rungs
