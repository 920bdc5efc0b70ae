#pragma once

#include "base/math/rect.h"

// Screens are designed in units of which 1080 by 1920 always fit; a screen of another shape has more of them
// one way. Seen without a camera, the world is in these units with its origin at the screen's centre.
namespace Rungs {

inline constexpr Vec2 kDesignSize{1080, 1920};

/// The size that frames are drawn at.
Vec2 ScreenPixels();
/// Pixels to a design unit.
float DesignScale();
/// The screen in design units, about its centre.
Rect DesignScreen();
/// The view without a camera, as projection.h describes.
Mat4 DesignToScreen();

}  // namespace Rungs
