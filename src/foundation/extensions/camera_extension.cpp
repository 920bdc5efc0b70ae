#include "foundation/extensions/camera_extension.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"

namespace Rungs::CameraExtension {
namespace {

constexpr float kSmallestOrthographicSize = 0.001f;

Vec2 LimitPoint(const Camera& camera, float height, float side) {
    return Vec2(camera.GetTransform().Position()) +
           Vec2(side * GetWidthCameraInWorldCoords(camera, height) / 2, 0);
}

}  // namespace

Vec2 GetScreenSizeInWorldCoords(const Camera& gameCamera, float distance) {
    if (gameCamera.IsOrthographic() && gameCamera.OrthographicSize() <= kSmallestOrthographicSize)
        return {0, 0};
    const float height = gameCamera.ViewHeight(std::abs(distance));
    return {GetWidthCameraInWorldCoords(gameCamera, height), height};
}

float GetWidthCameraInWorldCoords(const Camera& camera, float height) {
    return camera.Aspect() * height;
}

float GetHeightCameraInWorldCoords(const Camera& camera, float width) {
    return width / camera.Aspect();
}

Vec2 GetLeftLimitPoint(const Camera& camera, float height) {
    return LimitPoint(camera, height, -1);
}

Vec2 GetRightLimitPoint(const Camera& camera, float height) {
    return LimitPoint(camera, height, 1);
}

float CalculateDeptOfPos(const Camera& camera, Vec3 pos) {
    return glm::dot(pos, camera.GetTransform().Forward());
}

}  // namespace Rungs::CameraExtension
