#pragma once

#include <cstdint>

namespace Rungs::Brask::FsmSystem {

/// A slot that the driver advances and that graphs stamp on the states they enter. Both read 0 until the
/// driver's second frame or step.
struct FrameCounters {
    std::int64_t frameCount = 0;
    std::int64_t fixedFrameCount = 0;
};

}  // namespace Rungs::Brask::FsmSystem
