#pragma once

#include "base/math/color.h"
#include "base/math/vector.h"
#include "engine/core/component.h"

namespace Rungs {

/// A view of the world along its object's forward axis, over the whole screen. Screen points are pixels from
/// the bottom left, viewport points fractions of the screen; the z of either is the distance ahead.
class Camera final : public Component {
public:
    /// The enabled camera of least depth, which shows the scene and gives the background its colour.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value);
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value);
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// What a camera of greater depth shows is drawn later.
    float Depth() const { return depth; }
    Color Background() const { return background; }

    /// Width over height.
    float Aspect() const;
    /// The height in world units of what is seen at a distance.
    float ViewHeight(float distance) const;
    /// As projection.h describes.
    Mat4 WorldToScreen() const;
    /// A point level with or behind a perspective camera gives the screen's centre.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldList& fields) override;

private:
    Mat4 WorldToView() const;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float depth = 0;
    Color background{0, 0, 0, 1};
};

/// The view of a camera, or that of design_screen.h when there is none.
Mat4 WorldToScreen(const Ref<Camera>& camera);

}  // namespace Rungs
