/*
 * Converts screen and viewport points into a rectangle's local space, and works out from the
 * rectangle's canvas which render mode and camera to convert with. The mode and camera found by
 * the last function are in the form the two conversions take. Viewport points are first scaled to
 * pixels and then take the screen point path, so both share its mode check.
 */
#include "presentation/widgets/camera/ui_rect_extension.h"

#include "base/core/enum_names.h"
#include "base/core/error.h"
#include "engine/render/design_screen.h"
#include "engine/ui/screen_points.h"

namespace Rungs::Brask::Extensions::UIRectExtension {

Vec2 ScreenPointToLocalPoint(const UiRect& rect, Vec2 screenPoint, RenderMode canvasRenderMode,
                             const Ref<Camera>& canvasCamera) {
    const bool throughCamera = canvasRenderMode == RenderMode::ScreenSpaceCamera;
    if (!throughCamera && canvasRenderMode != RenderMode::ScreenSpaceOverlay)
        throw ArgumentError("Cannot support RenderMode: " + EnumName(canvasRenderMode));
    return ScreenToLocalPoint(rect, screenPoint, throughCamera ? canvasCamera : nullptr).value_or(Vec2(0));
}

Vec2 ViewportPointToLocalPoint(const UiRect& rect, Vec2 viewportPoint, RenderMode canvasRenderMode,
                               const Ref<Camera>& canvasCamera) {
    // On a screen of 1920 by 1080 the viewport point (0.5, 0.5) becomes the pixel (960, 540).
    return ScreenPointToLocalPoint(rect, viewportPoint * ScreenPixels(), canvasRenderMode, canvasCamera);
}

RenderMode GetCanvasRenderMode(const UiRect& rect) {
    const Canvas& canvas = *Canvas::Of(rect.Object());
    // A world-space canvas with a camera therefore converts through that camera, and one without
    // is treated as an overlay, so the conversions never receive `WorldSpace` from here.
    return canvas.GetRenderMode() == RenderMode::ScreenSpaceCamera || canvas.WorldCamera()
               ? RenderMode::ScreenSpaceCamera
               : RenderMode::ScreenSpaceOverlay;
}

void GetCanvasRenderModeAndCamera(const UiRect& rect, RenderMode& renderMode, Ref<Camera>& camera) {
    renderMode = GetCanvasRenderMode(rect);
    camera = renderMode == RenderMode::ScreenSpaceCamera ? Canvas::Of(rect.Object())->WorldCamera() : nullptr;
}

}  // namespace Rungs::Brask::Extensions::UIRectExtension
