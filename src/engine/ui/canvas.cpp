/*
 * Fits canvases to the screen or a camera, and draws the graphics they hold. Each enabled canvas
 * registers `FitScreen`, which runs in every layout phase and also right after a change of mode,
 * camera or parent. Mode and camera are taken from the outermost canvas, found by `Root`, while
 * only sorted canvases collect contents and draw them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/render/compositor.h"
#include "engine/render/design_screen.h"
#include "engine/render/projection.h"
#include "engine/stored/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Rungs {
namespace {

/// Keeps the enabled canvases fitted to the screen and to their cameras.
struct CanvasFitting {
    CanvasFitting() {
        Engine::Current().On(Phase::Layout).Add([this] {
            // Goes before the layout, so that rectangles marked dirty by a new screen size are
            // laid out in the same phase.
            fitters.InvokeGuarded();
            UpdateLayout();
        });
    }

    CallbackList<> fitters;
};

}  // namespace

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        // The walk does not stop at the first canvas found, so the last one, the outermost, wins.
        if (const Canvas* canvas = above->Peek<Canvas>()) root = canvas;
    }
    return *root;
}

void Canvas::SetRenderMode(RenderMode value) {
    renderMode = value;
    FitScreen();
    RequestRedraw();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = std::move(camera);
    FitScreen();
    RequestRedraw();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    RequestRedraw();
}

Ref<Camera> Canvas::RenderCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return {};
    // A screen-space canvas without a camera gets none and so acts as an overlay; only a
    // world-space one falls back to the main camera.
    return root.worldCamera || root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera
                                                                                : Camera::Main();
}

std::span<const Placed> Canvas::Contents() {
    contents.clear();
    // An unsorted canvas stays empty here, as the canvas around it draws its graphics.
    if (IsSorted()) CollectPlaced(RectOf(*this), WorldToScreen(RenderCamera()), contents);
    return contents;
}

void Canvas::Draw(Compositor& compositor) {
    const float usualScale =
        GetRenderMode() == RenderMode::WorldSpace
            ? PixelScale(WorldToScreen(RenderCamera()) * Root().GetTransform().LocalToWorld())
            : DesignScale();
    for (const Placed& placed : Contents()) {
        if (Graphic* graphic = placed.rect->roles.graphic) graphic->Draw(compositor, placed, usualScale);
    }
}

void Canvas::OnCreate() {
    RectOf(*this).roles.canvas = this;
}

void Canvas::OnDestroy() {
    RectOf(*this).roles.canvas = nullptr;
    RectOf(*this).roles.fillsScreen = false;
}

void Canvas::OnEnable() {
    FitScreen();
    Drawable::OnEnable();
    Slot<CanvasFitting>().fitters.Add({this, &Canvas::FitScreen});
}

void Canvas::OnDisable() {
    Slot<CanvasFitting>().fitters.Remove({this, &Canvas::FitScreen});
    Drawable::OnDisable();
}

void Canvas::FitScreen() {
    UiRect& rect = RectOf(*this);
    const bool fillsScreen = renderMode != RenderMode::WorldSpace && IsRootCanvas();
    // The role is recorded in either case, but the rectangle is stretched only when it begins to
    // fill the screen.
    if (std::exchange(rect.roles.fillsScreen, fillsScreen) != fillsScreen && fillsScreen) rect.Stretch();
    if (!fillsScreen) return;

    const Vec2 screen = DesignScreen().Size();
    // The remembered size starts at zero, so the first fit marks the layout dirty as well.
    if (std::exchange(fittedScreen, screen) != screen) MarkLayoutDirty(rect);

    if (const Ref<Camera> camera = RenderCamera()) {
        const Vec3 parentScale = rect.Parent() ? rect.Parent()->WorldScale() : Vec3(1);
        // The pivot serves as the viewport point, so a pivot in the middle lands in the middle of
        // the view.
        rect.SetPosition(camera->ViewportToWorldPoint({rect.Pivot(), planeDistance}));
        rect.SetRotation(camera->GetTransform().Rotation());
        // Makes the screen's height in design units fill the view at that distance, with the
        // parent's scale divided out. A view 20 high, a screen of 1000 and a parent scale of 2
        // give 0.01.
        rect.SetLocalScale(camera->ViewHeight(planeDistance) / screen.y / parentScale);
        followsCamera = true;
    } else if (std::exchange(followsCamera, false)) {
        // Undoes the camera's placing once, when the camera is gone; later fits leave the
        // transform alone.
        rect.SetAnchoredPosition3D(Vec3(0));
        rect.SetLocalEulerAngles(Vec3(0));
        rect.SetLocalScale(Vec3(1));
    }
}

void Canvas::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("overrideSorting", overrideSorting);
}

}  // namespace Rungs
