/*
 * Integrates forces and gravity into velocity, and velocity into the object's position, once per
 * fixed step. Forces gather as acceleration between steps, and the step that uses them resets them
 * to zero.
 */
#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/stored/fields.h"

namespace Rungs {

template <class Vector>
Vector Body<Vector>::Position() const {
    return GetTransform().Position();
}

// With mass 2, an impulse of 6 adds 3 to the velocity now; a force of 6 adds an acceleration of 3
// for the next step.
template <class Vector>
void Body<Vector>::AddForce(Vector force, ForceMode mode) {
    (mode == ForceMode::Impulse ? velocity : pendingAcceleration) += force / mass;
}

template <class Vector>
void Body<Vector>::OnFixedStep() {
    const auto seconds = static_cast<float>(Time::kFixedStep);
    // Velocity is updated first, so this step's acceleration already affects this step's move.
    velocity += (gravity + std::exchange(pendingAcceleration, Vector(0))) * seconds;
    if (velocity == Vector(0)) return;
    Vec3 position = GetTransform().Position();
    for (int axis = 0; axis < Vector::length(); ++axis) position[axis] += velocity[axis] * seconds;
    GetTransform().SetPosition(position);
}

template <class Vector>
void Body<Vector>::Fields(FieldList& fields) {
    fields("mass", mass);
    fields("gravity", gravity);
    fields("velocity", velocity);
    // `AddForce` divides by the mass. The negated test also refuses NaN.
    if (!(mass > 0)) throw FormatError("the mass must be above 0");
}

// The member definitions are in this source file, so both versions must be instantiated here for
// other files to link.
template class Body<Vec2>;
template class Body<Vec3>;

}  // namespace Rungs
