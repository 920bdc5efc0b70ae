/*
 * Derives the scale and the visible area of the design units from the current screen size, asking
 * the display anew on each call.
 */
#include "engine/render/design_screen.h"

#include "engine/core/engine.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace Rungs {

Vec2 ScreenPixels() {
    const PixelSize size = Engine::Current().GetPlatform().GetDisplay().ScreenSize();
    return Vec2(size.width, size.height);
}

float DesignScale() {
    const Vec2 scales = ScreenPixels() / kDesignSize;
    // The smaller ratio makes both sides fit: 1080 by 2400 pixels give 1 and 1.25, so the scale is
    // 1 and 2400 units are visible in height.
    return std::min(scales.x, scales.y);
}

Rect DesignScreen() {
    const Vec2 half = ScreenPixels() / DesignScale() / 2.0f;
    return Rect::FromCorners(-half, half);
}

Mat4 DesignToScreen() {
    Mat4 matrix(DesignScale());
    matrix[3] = Vec4(ScreenPixels() / 2.0f, 0, 1);
    return matrix;
}

}  // namespace Rungs
