/*
 * Turns positions in the world into screen pixels and back for orthographic and perspective views,
 * and keeps the list of enabled cameras from which the main one is chosen. ViewHeight holds the
 * difference between the two kinds of view, so the projection and its inverse both rest on it.
 * Setters and enabling ask for a redraw, since frames are otherwise skipped.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/design_screen.h"
#include "engine/render/projection.h"
#include "engine/stored/fields.h"

namespace Rungs {
namespace {

// Pointers in the order of enabling; OnDisable has to take a camera out before it goes.
struct EnabledCameras {
    std::vector<Camera*> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& all = Slot<EnabledCameras>().all;
    // Of several cameras with the least depth, the one enabled first wins.
    return all.empty() ? nullptr : std::ranges::min(all, {}, &Camera::depth);
}

void Camera::SetOrthographic(bool value) {
    orthographic = value;
    RequestRedraw();
}

void Camera::SetOrthographicSize(float value) {
    orthographicSize = value;
    RequestRedraw();
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView = degrees;
    RequestRedraw();
}

float Camera::Aspect() const {
    const Vec2 screen = ScreenPixels();
    return screen.x / screen.y;
}

float Camera::ViewHeight(float distance) const {
    // With a field of view of 60 degrees, a distance of 10 gives 2 * 10 * tan(30°), about 11.5
    // units; an orthographic view ignores the distance.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::WorldToView() const {
    Mat4 matrix = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
    // The fourth column is still (0, 0, 0, 1) here, so the product is the rotated offset with w =
    // 1.
    matrix[3] = matrix * Vec4(-GetTransform().Position(), 1);
    return matrix;
}

Mat4 Camera::WorldToScreen() const {
    const Vec2 screen = ScreenPixels();
    Mat4 lens(0);
    lens[0].x = lens[1].y = screen.y / ViewHeight(1);
    // In perspective the third column copies the distance into w, so dividing by w shrinks what is
    // far and leaves the centre in place. An orthographic w stays 1. Either way the z row is zero,
    // which is why WorldToScreenPoint takes its z from the view matrix.
    lens[orthographic ? 3 : 2] = Vec4(screen / 2.0f, 0, 1);
    return lens * WorldToView();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return Vec3(Project(WorldToScreen(), world).value_or(ScreenPixels() / 2.0f),
                (WorldToView() * Vec4(world, 1)).z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(ScreenPixels(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 offset = (Vec2(viewport) - 0.5f) * Vec2(Aspect(), 1) * ViewHeight(viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(offset, viewport.z);
}

void Camera::OnEnable() {
    Slot<EnabledCameras>().all.push_back(this);
    RequestRedraw();
}

void Camera::OnDisable() {
    std::erase(Slot<EnabledCameras>().all, this);
    RequestRedraw();
}

void Camera::Fields(FieldList& fields) {
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("depth", depth);
    fields("background", background);
}

Mat4 WorldToScreen(const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreen() : DesignToScreen();
}

}  // namespace Rungs
