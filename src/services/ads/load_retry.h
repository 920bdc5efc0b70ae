#pragma once

#include <limits>

#include "base/core/callback.h"

namespace Rungs {

/// Counts failed loads in a row, and spaces the next attempts 2, 4, 8, ... seconds of game time apart.
class LoadRetry {
public:
    /// By default the delay doubles for as long as a `float` can hold it.
    explicit LoadRetry(int maxDoublings = std::numeric_limits<float>::max_exponent - 1)
        : maxDoublings(maxDoublings) {}

    /// Schedules `load` on the ad manager.
    void Failed(Callback<> load);
    void Succeeded() { failures = 0; }

private:
    int maxDoublings;
    int failures = 0;
};

}  // namespace Rungs
