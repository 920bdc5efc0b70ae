#include "platform/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Rungs {
namespace {

/// Blocks this large are mapped on their own.
constexpr int kLargeBlockBytes = 2 * 1024 * 1024;

}  // namespace

void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    // Pictures of whole screens come and go as the player moves about. By default, freeing one raises the
    // size that is mapped on its own, so that the next ones are cut from the heap, whose holes are never
    // given back: memory would then grow for as long as the game is played.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace Rungs
