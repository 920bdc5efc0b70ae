#include "foundation/extensions/canvas_extension.h"

#include "engine/core/slot.h"

namespace Rungs::CanvasExtension {
namespace {

struct Syncer {
    Ref<UiRect> rectSyncer;
};

void AdjustRectSyncer(UiRect& syncer) {
    syncer.SetPivot(Vec2(0.5f));
    syncer.SetAnchors(Vec2(0.5f), Vec2(0.5f));
}

}  // namespace

UiRect& RectSyncer() {
    Ref<UiRect>& syncer = Slot<Syncer>().rectSyncer;
    if (!syncer) {
        syncer = UiRect::Of(*SceneObject::Create<UiRect>("Canvas Extension - Rect Syncer"));
        AdjustRectSyncer(*syncer);
    }
    return *syncer;
}

Vec3 TransformWorldPoint(UiRect& fromCanvas, UiRect& toCanvas, Vec3 fromWorldPoint) {
    UiRect& syncer = RectSyncer();
    syncer.SetParent(&fromCanvas);
    AdjustRectSyncer(syncer);
    syncer.SetPosition(fromWorldPoint);
    const Vec3 offset = syncer.AnchoredPosition3D();

    syncer.SetParent(&toCanvas);
    syncer.SetAnchoredPosition3D(offset);
    const Vec3 point = syncer.Position();
    syncer.SetParent(nullptr);
    return point;
}

Vec3 TransformWorldPoint(UiRect& toCanvas, const UiRect& fromRect) {
    const Ref<Canvas> fromCanvas = Canvas::Of(fromRect.Object());
    if (!fromCanvas) {
        Log::Info("Cannot found canvas of this rect (" + fromRect.Object().Path() + ")");
        return Vec3(0);
    }
    return TransformWorldPoint(RectOf(*fromCanvas), toCanvas, fromRect.Position());
}

Vec3 TransformWorldPoint(const Canvas& toCanvas, const UiRect& fromRect) {
    return TransformWorldPoint(RectOf(toCanvas), fromRect);
}

Ref<Camera> GetRenderCamera(const Canvas& canvas) {
    return canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.WorldCamera();
}

}  // namespace Rungs::CanvasExtension
