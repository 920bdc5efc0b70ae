#pragma once

#include <exception>

namespace Rungs {

/// Calls `action` and drops what it throws: trouble with an outside service is not the game's concern.
template <class Action>
void IgnoreErrors(Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
    }
}

}  // namespace Rungs
