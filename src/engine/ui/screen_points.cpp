/*
 * Converts between screen pixels, world space and a rectangle's local plane by building the matrix
 * for each case and leaving the arithmetic to the projection helpers.
 */
#include "engine/ui/screen_points.h"

#include "engine/render/projection.h"
#include "engine/ui/canvas.h"

namespace Rungs {

Ref<Camera> RenderCameraOf(const Transform& rect) {
    const Ref<Canvas> canvas = Canvas::Of(rect.Object());
    return canvas ? canvas->RenderCamera() : nullptr;
}

Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 world) {
    return Project(WorldToScreen(camera), world).value_or(Vec2(0));
}

std::optional<Vec2> ScreenToLocalPoint(const Transform& rect, Vec2 screen, const Ref<Camera>& camera) {
    // The product takes local points straight to pixels, so undoing it gives a point on the local
    // plane z = 0, the depth that `ScreenToWorldPoint` puts back.
    return Unproject(WorldToScreen(camera) * rect.LocalToWorld(), screen);
}

std::optional<Vec3> ScreenToWorldPoint(const Transform& rect, Vec2 screen, const Ref<Camera>& camera) {
    const std::optional<Vec2> local = ScreenToLocalPoint(rect, screen, camera);
    return local ? std::optional(rect.PointToWorld(Vec3(*local, 0))) : std::nullopt;
}

Rect ScreenRectOf(const UiRect& rect) {
    return ProjectBounds(WorldToScreen(RenderCameraOf(rect)) * rect.LocalToWorld(), rect.LocalRect());
}

}  // namespace Rungs
