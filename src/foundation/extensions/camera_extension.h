#pragma once

#include "engine/render/camera.h"

namespace Rungs::CameraExtension {

/// The width and height of what the camera sees; `distance` matters only to a perspective camera.
Vec2 GetScreenSizeInWorldCoords(const Camera& gameCamera, float distance);
float GetWidthCameraInWorldCoords(const Camera& camera, float height);
float GetHeightCameraInWorldCoords(const Camera& camera, float width);

/// The middle of the left or right edge of a view that is `height` high.
Vec2 GetLeftLimitPoint(const Camera& camera, float height);
Vec2 GetRightLimitPoint(const Camera& camera, float height);

/// How far `pos` lies along the camera's forward axis, from the world's origin and not from the camera.
float CalculateDeptOfPos(const Camera& camera, Vec3 pos);

}  // namespace Rungs::CameraExtension
