#include "platform/platform.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Rungs {
namespace {

/// Blocks this large, such as the pixels of a picture that fills much of the screen, are mapped on their own
/// and given back when freed.
constexpr int kLargeBlockBytes = 2 * 1024 * 1024;

}  // namespace

Platform::Platform() {
#ifdef __GLIBC__
    // Pictures of whole screens come and go as the player moves about. By default, freeing one raises the
    // size that is mapped on its own, so that the next ones are cut from the heap, whose holes are never
    // given back: memory would then grow for as long as the game is played.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

std::filesystem::path Platform::SharedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/fifteen-rungs";
}

}  // namespace Rungs
