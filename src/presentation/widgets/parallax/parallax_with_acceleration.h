#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/curve.h"

namespace Rungs {

/// Moves layers against the device's tilt, each by more the more distant it is.
class ParallaxWithAcceleration final : public Component {
public:
    struct TargetParallax {
        void Fields(FieldList& fields);

        float distance = 0;
        Ref<Transform> objectMove;
    };

    /// Reads the tilt, without moving anything.
    void UpdateAcceleration();

    void OnFirstFrame() override;
    void OnFrame() override;
    void Fields(FieldList& fields) override;

private:
    void SaveListOriginalAndClampDistance();

    /// Otherwise the tilt on the first frame is the one at rest.
    bool useFixedAcceleration = false;
    Vec2 fixedAcceleration{0};
    /// The change of tilt that counts as a full offset.
    Vec2 maxAccelerationOffset{0.2f};
    float maxDistance = 100;
    bool reverseDistanceEffect = false;
    float maxOffsetX = 200, maxOffsetY = 200;
    Curve offsetXCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    Curve offsetYCurve = offsetXCurve;
    float smoothTime = 0.3f;
    std::vector<TargetParallax> listTarget;

    Vec2 startAcceleration{0}, accelerationOffset{0};
    std::vector<Vec3> listPositionOriginal;
};

}  // namespace Rungs
