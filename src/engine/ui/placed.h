#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace Rungs {

/// A rectangle that draws or takes the pointer, as it lies on the screen now.
struct Placed {
    /// Whether the point lies on the part of it that is not clipped away.
    bool Covers(Vec2 screenPoint) const;

    UiRect* rect = nullptr;
    /// Its `LocalRect()`.
    Rect area;
    /// As projection.h describes.
    Mat4 toScreen{1};
    /// The pixels that the screen and the clips around it leave.
    Rect clip;
    /// From the canvas groups around it.
    float alpha = 1;
    bool takesPointer = true;
};

/// Appends those on and below `top` in drawing order, without canvases that are sorted on their own. Of a
/// long list of children, those far outside the clip cost next to nothing and are left out.
void CollectPlaced(UiRect& top, const Mat4& worldToScreen, std::vector<Placed>& found);

}  // namespace Rungs
