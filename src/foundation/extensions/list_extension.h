#pragma once

#include <algorithm>
#include <ranges>

#include "engine/core/environment.h"

namespace Rungs::List {

/// Swaps each item in turn with one at a random place. Not every order is equally likely.
void RandomIndex(std::ranges::random_access_range auto& l) {
    const int count = static_cast<int>(std::ranges::size(l));
    const auto items = std::ranges::begin(l);
    for (int index = 0; index < count; ++index)
        std::iter_swap(items + index, items + Random().Range(0, count));
}

/// Calls `action(index, item)`.
void Foreach(std::ranges::range auto&& list, auto action) {
    int index = 0;
    for (auto&& item : list) action(index++, item);
}

}  // namespace Rungs::List
