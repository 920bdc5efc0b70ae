#pragma once

#include <limits>

#include "base/math/vector.h"
#include "engine/core/component.h"

namespace Rungs {

enum class ForceMode {
    /// Acts throughout the next fixed step.
    Force,
    /// Changes the velocity at once.
    Impulse,
};

/// Moves its object in the world at each fixed step, after the other components' hooks. Nothing collides.
template <class Vector>
class Body final : public Component {
public:
    Vector Position() const;
    Vector Velocity() const { return velocity; }
    void SetVelocity(Vector value) { velocity = value; }
    void AddForce(Vector force, ForceMode mode = ForceMode::Force);

    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
    void OnFixedStep() override;
    void Fields(FieldList& fields) override;

private:
    float mass = 1;
    /// An acceleration.
    Vector gravity{0};
    Vector velocity{0};
    Vector pendingAcceleration{0};
};

/// Leaves the object's z alone.
using Body2D = Body<Vec2>;
using Body3D = Body<Vec3>;

extern template class Body<Vec2>;
extern template class Body<Vec3>;

}  // namespace Rungs
