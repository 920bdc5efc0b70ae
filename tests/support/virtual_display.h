#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/pixels.h"

namespace Rungs {

/// An X server of the test's own, named by DISPLAY while it lives. Throws if it cannot be started.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The windows on it that can be seen, nested in none other, as xdotool names them.
    static std::vector<std::string> TopWindows();
    /// What the screen shows within `area`, windows and all, as the player would see it.
    static Pixels Capture(PixelRect area);

private:
    pid_t server;
};

}  // namespace Rungs
