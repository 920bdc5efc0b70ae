#pragma once

#include <optional>

#include "platform/pixels.h"

/// The portrait area that the game is drawn in. Main thread only.
namespace Rungs::Screen {

/// In drawn pixels. It can change between any two frames.
PixelSize Size();
inline int Width() {
    return Size().width;
}
inline int Height() {
    return Size().height;
}
/// Caps the drawing resolution; the picture still fills the screen.
void SetResolution(int width, int height);

/// The display's, in hertz.
int RefreshRate();
/// Frames a second that the main loop aims at; none, as at first, means the refresh rate.
std::optional<int> TargetFrameRate();
/// A rate below 1 counts as none.
void SetTargetFrameRate(std::optional<int> rate);

/// Whether the screen is kept awake. Otherwise, as at first, the device's own setting applies.
bool NeverSleeps();
void SetNeverSleeps(bool value);

}  // namespace Rungs::Screen
