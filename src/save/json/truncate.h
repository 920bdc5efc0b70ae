#pragma once

#include <cmath>
#include <limits>

namespace Rungs::Brask::SaveGameSystem {

/// Drops the fraction. Beyond the integer's range the result is the nearer end of it; not-a-number gives 0.
template <class Integer>
Integer TruncateTo(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

}  // namespace Rungs::Brask::SaveGameSystem
