/*
 * Checks how an impulse and a force move a body of mass 2: the impulse of 6 changes the velocity
 * by 3 at once.
 */
#include "engine/physics/body.h"

#include "engine/assets/template.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using BodyTest = EngineTest;

TEST_F(BodyTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    const auto object = InstantiateJson(R"({"Transform": {"position": [0, 0, 7]}, "Body2D": {"mass": 2}})");
    const auto body = object->GetComponent<Body2D>();
    body->AddForce({6, 0}, ForceMode::Impulse);
    body->AddForce({0, 100});
    EXPECT_EQ(body->Velocity(), Vec2(3, 0));

    // The first frame has no fixed step; the other 60 make one second. A force of 100 on mass 2
    // for one step of 0.02 s adds a speed of 1, hence y = 1.
    RunFrames(61);
    EXPECT_NEAR(body->Position().x, 3, 1e-3);
    EXPECT_NEAR(body->Position().y, 1, 1e-3);
    EXPECT_EQ(object->GetTransform().Position().z, 7);
}

}  // namespace
}  // namespace Rungs
