#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/placed.h"

namespace Rungs {

enum class RenderMode {
    /// Over the whole screen and in front of everything else. World units are design units.
    ScreenSpaceOverlay,
    /// Over the whole screen, standing in front of the world camera; an overlay while it has none.
    ScreenSpaceCamera,
    /// A rectangle in the scene like any other thing.
    WorldSpace,
};

/// Draws the graphics on and below its object, parents before children. A canvas inside another takes the
/// mode and camera of the outermost, and is drawn as part of the one around it unless it overrides the
/// sorting.
class Canvas final : public Drawable {
public:
    /// The nearest canvas on the object or above it.
    static Ref<Canvas> Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

    bool IsRootCanvas() const { return &Root() == this; }
    Ref<Canvas> RootCanvas() const { return const_cast<Canvas*>(&Root()); }

    RenderMode GetRenderMode() const { return Root().renderMode; }
    void SetRenderMode(RenderMode value);
    Ref<Camera> WorldCamera() const { return Root().worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    /// Whether it has a place of its own in the drawing order.
    bool IsSorted() const { return overrideSorting || IsRootCanvas(); }

    /// None for an overlay. A world-space canvas without a camera uses the main one.
    Ref<Camera> RenderCamera() const override;
    /// What it draws or takes the pointer with, back to front. Good until the next call or any change.
    std::span<const Placed> Contents();
    void Draw(Compositor& compositor) override;

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }
    void Fields(FieldList& fields) override;

private:
    const Canvas& Root() const;
    void FitScreen();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;

    Vec2 fittedScreen{0};
    bool followsCamera = false;
    std::vector<Placed> contents;
};

}  // namespace Rungs
