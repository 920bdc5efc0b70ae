#pragma once

#include <optional>

#include "platform/input_event.h"
#include "platform/pixels.h"

namespace Rungs {

/// The screen that the game is shown on, and the input that comes from it. Main thread only.
class Display {
public:
    virtual ~Display() = default;

    /// The size to draw at: `NativeSize()`, scaled down to any resolution cap. At least 1 by 1.
    PixelSize ScreenSize() const;
    /// Keeps `ScreenSize()` within `cap`, in the screen's own proportions. The display's mode never changes.
    void SetResolutionCap(std::optional<PixelSize> cap) { resolutionCap = cap; }

    /// The real pixels of the portrait area. It changes when the window is resized.
    virtual PixelSize NativeSize() const = 0;
    /// In hertz.
    virtual int RefreshRate() const = 0;
    /// Whether the screen may go to sleep while the game runs; it may at first.
    virtual bool SleepAllowed() const = 0;
    virtual void SetSleepAllowed(bool allowed) = 0;

    /// The oldest event not yet taken.
    virtual std::optional<InputEvent> PollEvent() = 0;
    /// Gives up the processor between frames; events queue meanwhile.
    virtual void Sleep(double seconds) = 0;

private:
    std::optional<PixelSize> resolutionCap;
};

/// The part of a window that is the screen: centred, and between 3:4 and 9:21 in shape.
PixelRect PortraitArea(PixelSize window);

}  // namespace Rungs
