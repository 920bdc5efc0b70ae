/*
 * Changes the velocity of 2D and 3D bodies, by one component or by an acceleration with a speed
 * limit. Both dimensions share the templates SetVelocityAlong and Accelerate, which read the
 * velocity, alter it and write it back without regard to mass. FollowTarget and VelocityYTowards
 * build on these, while the explosion push goes through the body's own AddForce and its force
 * mode.
 */
#include "foundation/extensions/rigidbody_extension.h"

#include <cmath>

#include "base/math/directions.h"
#include "engine/core/time.h"

namespace Rungs {
namespace {

constexpr float kBrakingAngle = 45;

template <class Vector>
void SetVelocityAlong(Body<Vector>& body, int axis, float speed) {
    Vector velocity = body.Velocity();
    velocity[axis] = speed;
    body.SetVelocity(velocity);
}

// The limit is on the whole velocity and not just on what is added, so a body that was already
// faster is slowed down to it. With a limit of 2.5, a velocity of (3, 4) has length 5 and becomes
// (1.5, 2).
template <class Vector>
void Accelerate(Body<Vector>& body, Vector acceleration, float seconds, float maxSpeed) {
    const Vector velocity = body.Velocity() + acceleration * seconds;
    body.SetVelocity(glm::length(velocity) <= maxSpeed ? velocity : UnitOrZero(velocity) * maxSpeed);
}

}  // namespace

namespace Rigidbody2DExtension {

void SetVelocityX(Body2D& rigidbody2D, float x) {
    SetVelocityAlong(rigidbody2D, 0, x);
}

void SetVelocityY(Body2D& rigidbody2D, float y) {
    SetVelocityAlong(rigidbody2D, 1, y);
}

void AddForceLimitVelocity(Body2D& rigidbody2D, Vec2 force, float maxVelocity) {
    Accelerate(rigidbody2D, force, Time::GameDelta(), maxVelocity);
}

void AddExplosionForce(Body2D& rigidbody2D, float explosionForce, Vec2 explosionPosition,
                       float explosionRadius, ForceMode forceMode) {
    AddExplosionForce(rigidbody2D, explosionForce, explosionPosition, explosionRadius, 0, forceMode);
}

void AddExplosionForce(Body2D& rigidbody2D, float explosionForce, Vec2 explosionPosition,
                       float explosionRadius, float upwardsModifier, ForceMode forceMode) {
    const Vec2 outward = rigidbody2D.Position() - explosionPosition;
    const float distance = glm::length(outward);
    // Also covers a radius of 0, which would otherwise be divided by below.
    if (distance >= explosionRadius) return;
    // With a force of 10 and a radius of 4, a body at distance 1 gets 10 * (1 - 1/4) = 7.5.
    const Vec2 push = UnitOrZero(outward) * explosionForce * (1 - distance / explosionRadius);
    // The upward part does not weaken with distance, and it is all that a body exactly at the
    // centre gets.
    rigidbody2D.AddForce(push + Vec2(0, upwardsModifier), forceMode);
}

void FollowTarget(Body2D& rigidbody2D, const Transform& target, float maxFollowSpeed, float brakeMulti,
                  float restrictRadius) {
    const Vec2 velocity = rigidbody2D.Velocity();
    Vec2 way = Vec2(target.Position()) - rigidbody2D.Position();
    // With its own velocity as the way, the body is not off course and so does not brake; one at
    // rest here gets no push.
    if (glm::length(way) < restrictRadius) way = velocity;
    const float braking = DegreesBetween(velocity, way) > kBrakingAngle ? brakeMulti : 0;
    AddForceLimitVelocity(rigidbody2D, UnitOrZero(way) * maxFollowSpeed - velocity * braking, maxFollowSpeed);
}

void VelocityYTowards(Body2D& rigidbody2D, float velY, float maxDelta) {
    const float now = rigidbody2D.Velocity().y;
    // Never oversteps: with a maxDelta of 2 and a goal of 0, a speed of 5 becomes 3, and a speed
    // of 1 becomes 0.
    const float step = velY < now ? -maxDelta : maxDelta;
    SetVelocityY(rigidbody2D, std::abs(velY - now) <= maxDelta ? velY : now + step);
}

}  // namespace Rigidbody2DExtension

namespace UI::Extension::Rigidbody3DExtension {

void SetVelocityX(Body3D& rigidbody, float x) {
    SetVelocityAlong(rigidbody, 0, x);
}

void SetVelocityY(Body3D& rigidbody, float y) {
    SetVelocityAlong(rigidbody, 1, y);
}

void SetVelocityZ(Body3D& rigidbody, float z) {
    SetVelocityAlong(rigidbody, 2, z);
}

void AddForceLimitVelocity(Body3D& rigidbody, Vec3 force, float maxVelocity) {
    Accelerate(rigidbody, force, static_cast<float>(Time::kFixedStep), maxVelocity);
}

}  // namespace UI::Extension::Rigidbody3DExtension

}  // namespace Rungs
