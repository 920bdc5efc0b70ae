#pragma once

#include <string>

namespace Rungs {

/// Shows `message` in a box of its own, with no window behind it, and waits until the player dismisses it.
/// Where there is no display to show it on, it returns false at once. Main thread only.
bool ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace Rungs
