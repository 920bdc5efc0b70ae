#pragma once

#include "engine/ui/canvas.h"

namespace Rungs::Brask::Extensions::UIRectExtension {

/// The point of the rectangle's local space under a screen point; the origin if it is edge-on. The camera
/// counts only for `ScreenSpaceCamera`. Both throw `ArgumentError` for `WorldSpace`.
Vec2 ScreenPointToLocalPoint(const UiRect& rect, Vec2 screenPoint, RenderMode canvasRenderMode,
                             const Ref<Camera>& canvasCamera);
Vec2 ViewportPointToLocalPoint(const UiRect& rect, Vec2 viewportPoint, RenderMode canvasRenderMode,
                               const Ref<Camera>& canvasCamera);

/// The mode to convert with: `ScreenSpaceCamera` if the nearest canvas is in that mode or has a world camera,
/// else `ScreenSpaceOverlay`. Both throw `NullReferenceError` for a rectangle on no canvas.
RenderMode GetCanvasRenderMode(const UiRect& rect);
void GetCanvasRenderModeAndCamera(const UiRect& rect, RenderMode& renderMode, Ref<Camera>& camera);

}  // namespace Rungs::Brask::Extensions::UIRectExtension
