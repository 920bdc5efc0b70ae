/*
 * Checks helpers that steer physics bodies, measure what a camera sees, and clamp or project
 * rotations and points. The body cases share one table: a new body gets a starting velocity, one
 * helper acts on it, and the resulting velocity is compared directly. The camera and geometry
 * checks use round numbers, so expected values can be worked out by hand.
 */
#include <glm/geometric.hpp>

#include "engine/assets/template.h"
#include "foundation/extensions/camera_extension.h"
#include "foundation/extensions/geometry_extension.h"
#include "foundation/extensions/rigidbody_extension.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using MotionExtensionsTest = EngineTest;

TEST_F(MotionExtensionsTest, BodiesAreSteeredPushedAndCapped) {
    using namespace Rigidbody2DExtension;
    static constexpr ForceMode kImpulse = ForceMode::Impulse;
    const Transform& east = InstantiateJson(R"({"Transform": {"position": [10, 0, 0]}})")->GetTransform();
    RunFrames(2);
    // A velocity of 3, 4 has length 5, so a cap of 2 scales it to 1.2, 1.6. A force of 60 adds 1,
    // which is one step of 1/60 second. The blast weakens with distance: 2 of 4 units away, half
    // of 8 pushes the body back by 4, and at the rim nothing is left. On the very spot there is no
    // direction, and the body must stay at rest. VelocityYTowards changes y by at most 3, does not
    // overshoot and leaves x alone.
    const struct {
        const char* name;
        Vec2 before;
        std::function<void(Body2D&)> act;
        Vec2 after;
    } cases[] = {
        {"capped",
         {3, 4},
         [](Body2D& body) {
             AddForceLimitVelocity(body, {0, 0}, 2);
         },
         {1.2f, 1.6f}},
        {"under the cap",
         {3, 3},
         [](Body2D& body) {
             AddForceLimitVelocity(body, {0, 60}, 6);
         },
         {3, 4}},
        {"blast at half radius",
         {0, 0},
         [](Body2D& body) {
             AddExplosionForce(body, 8, {2, 0}, 4, 1, kImpulse);
         },
         {-4, 1}},
        {"blast at the rim",
         {0, 0},
         [](Body2D& body) {
             AddExplosionForce(body, 8, {4, 0}, 4, 1, kImpulse);
         },
         {0, 0}},
        {"blast on the spot",
         {0, 0},
         [](Body2D& body) {
             AddExplosionForce(body, 8, {0, 0}, 4, kImpulse);
         },
         {0, 0}},
        {"following from rest", {0, 0}, [&](Body2D& body) { FollowTarget(body, east, 60, 30); }, {1, 0}},
        {"a little off course", {4, 2}, [&](Body2D& body) { FollowTarget(body, east, 60, 30); }, {5, 2}},
        {"braking", {0, 4}, [&](Body2D& body) { FollowTarget(body, east, 60, 30); }, {1, 2}},
        {"within the radius", {0, 4}, [&](Body2D& body) { FollowTarget(body, east, 60, 30, 11); }, {0, 5}},
        {"towards", {1, 0}, [](Body2D& body) { VelocityYTowards(body, -10, 3); }, {1, -3}},
        {"arriving", {1, 9}, [](Body2D& body) { VelocityYTowards(body, 10, 3); }, {1, 10}},
    };
    for (const auto& [name, before, act, after] : cases) {
        const auto body = Spawn<Body2D>();
        body->SetVelocity(before);
        act(*body);
        EXPECT_LT(glm::distance(body->Velocity(), after), 1e-3) << name;
    }

    const auto solid = Spawn<Body3D>();
    UI::Extension::Rigidbody3DExtension::AddForceLimitVelocity(*solid, {0, 0, 100}, 5);
    // A force of 100 adds 2, which means a step of 0.02 seconds, unlike the 1/60 in the flat
    // cases.
    EXPECT_FLOAT_EQ(solid->Velocity().z, 2) << "by the fixed step, not the frame";
}

TEST_F(MotionExtensionsTest, ACameraKnowsWhatItSees) {
    using namespace CameraExtension;
    const auto camera =
        InstantiateJson(
            R"({"Transform": {"position": [1, 2, 10]}, "Camera": {"orthographicSize": 8, "fieldOfView": 90}})")
            ->GetComponent<Camera>();
    // Half the height is 8, so the view is 16 high and 9 wide; without perspective the distance of
    // 99 plays no part.
    EXPECT_EQ(GetScreenSizeInWorldCoords(*camera, 99), Vec2(9, 16));
    // The left edge is half of 9 away from the camera's x of 1.
    EXPECT_EQ(GetLeftLimitPoint(*camera, 16), Vec2(-3.5f, 2));
    EXPECT_EQ(CalculateDeptOfPos(*camera, {5, 0, 3}), 3);
    camera->SetOrthographic(false);
    // At 90 degrees the view is twice as high as it is far away, and the sign of the distance is
    // ignored.
    EXPECT_NEAR(GetScreenSizeInWorldCoords(*camera, -5).y, 10, 1e-4);
}

TEST(GeometryExtensions, ClampOffsetAndProject) {
    using namespace QuaternionExtension;
    const Quat clamped = ClampAroundAxisX(FromEuler({90, 0, 0}), -45, 45);
    // The result is scaled to w = 1 instead of unit length, so x is the tangent of half the angle:
    // 45 degrees gives tan 22.5 = 0.4142.
    EXPECT_NEAR(clamped.x, 0.4142, 1e-4);
    EXPECT_EQ(clamped.w, 1);
    // For half a turn w is 0, so dividing by it has no finite result; the clamp must still arrive
    // at 90 degrees.
    EXPECT_LT(glm::length(ClampAroundAxisZ(Quat(0, 0, 0, 1), -90, 90) - Quat(1, 0, 0, 1)), 1e-4)
        << "half a turn";

    const Quat from = FromEuler({10, 20, 30}), to = FromEuler({70, 0, 5});
    // The offset belongs on the right of the starting rotation; quaternion products depend on
    // their order.
    EXPECT_LT(glm::length(from * CalculateOffset(from, to) - to), 1e-5);

    // The length of the direction does not matter, and the result may lie behind the line's
    // origin. A zero direction gives the origin itself.
    EXPECT_EQ(Vector3Extension::ProjectPointOnDirection({-3, 5, 0}, {1, 1, 1}, {4, 0, 0}), Vec3(-3, 1, 1));
    EXPECT_EQ(Vector3Extension::ProjectPointOnDirection({-3, 5, 0}, {1, 1, 1}, {0, 0, 0}), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace Rungs
