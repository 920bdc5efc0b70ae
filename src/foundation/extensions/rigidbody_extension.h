#pragma once

#include "engine/core/transform.h"
#include "engine/physics/body.h"

namespace Rungs {

/// What depends on time here goes by the last frame's game time.
namespace Rigidbody2DExtension {

void SetVelocityX(Body2D& rigidbody2D, float x);
void SetVelocityY(Body2D& rigidbody2D, float y);
/// Accelerates by `force`, whatever the mass, to a speed of `maxVelocity` at most.
void AddForceLimitVelocity(Body2D& rigidbody2D, Vec2 force, float maxVelocity);

/// A push away from a point, which weakens evenly to nothing at the radius.
void AddExplosionForce(Body2D& rigidbody2D, float explosionForce, Vec2 explosionPosition,
                       float explosionRadius, ForceMode forceMode);
void AddExplosionForce(Body2D& rigidbody2D, float explosionForce, Vec2 explosionPosition,
                       float explosionRadius, float upwardsModifier, ForceMode forceMode);

/// Steers towards the target, and brakes while heading more than 45 degrees off. Within `restrictRadius` the
/// body keeps its own heading.
void FollowTarget(Body2D& rigidbody2D, const Transform& target, float maxFollowSpeed, float brakeMulti,
                  float restrictRadius = 0);
void VelocityYTowards(Body2D& rigidbody2D, float velY, float maxDelta);

}  // namespace Rigidbody2DExtension

namespace UI::Extension::Rigidbody3DExtension {

void SetVelocityX(Body3D& rigidbody, float x);
void SetVelocityY(Body3D& rigidbody, float y);
void SetVelocityZ(Body3D& rigidbody, float z);
/// Accelerates by `force` for one fixed step, to a speed of `maxVelocity` at most.
void AddForceLimitVelocity(Body3D& rigidbody, Vec3 force, float maxVelocity);

}  // namespace UI::Extension::Rigidbody3DExtension

}  // namespace Rungs
