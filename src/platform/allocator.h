#pragma once

namespace Rungs {

/// Has the allocator map blocks of a few megabytes, such as the pixels of a picture that fills much of the
/// screen, on their own, and give them back as they are freed. It changes the allocator of the whole process,
/// so it is for a program that shows such pictures for hours, to call as it starts.
void GiveBackLargeBlocks();

}  // namespace Rungs
