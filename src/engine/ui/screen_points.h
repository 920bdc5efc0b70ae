#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

// Screen points are pixels from the bottom left. The camera is the canvas's `RenderCamera()`: none for an
// overlay.
namespace Rungs {

/// The camera of the canvas that `rect` lies on.
Ref<Camera> RenderCameraOf(const Transform& rect);

/// A point behind the camera gives (0, 0).
Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 world);
/// The point of the rectangle's plane under a screen point; none if the plane is edge-on or scaled to
/// nothing.
std::optional<Vec2> ScreenToLocalPoint(const Transform& rect, Vec2 screen, const Ref<Camera>& camera);
std::optional<Vec3> ScreenToWorldPoint(const Transform& rect, Vec2 screen, const Ref<Camera>& camera);
/// The upright box of pixels around the rectangle, clipped or not.
Rect ScreenRectOf(const UiRect& rect);

}  // namespace Rungs
