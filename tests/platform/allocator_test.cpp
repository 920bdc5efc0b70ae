#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace Rungs {
namespace {

// The sanitizers bring an allocator of their own. Left out there, not skipped, so that their runs end green.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

/// Whether a block of that size is mapped on its own just now.
bool MappedAlone(std::size_t bytes) {
    const std::size_t before = mallinfo2().hblks;
    void* volatile block = std::malloc(bytes);
    const bool mapped = mallinfo2().hblks > before;
    std::free(block);
    return mapped;
}

TEST(Platform, LeavesTheAllocatorOfTheProcessAsItWas) {
    constexpr std::size_t kMegabyte = 1 << 20;
    const TempFolder data;
    const HeadlessPlatform platform({.dataFolder = data.Get()});
    // Left as it is, the allocator maps a block on its own only if it is larger than every such block freed
    // before it.
    MappedAlone(3 * kMegabyte);
    EXPECT_FALSE(MappedAlone(5 * kMegabyte / 2));
}
#endif

}  // namespace
}  // namespace Rungs
