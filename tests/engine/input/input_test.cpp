/*
 * Injects key and pointer events between frames and reads them back through Input, which takes
 * them in when the next frame runs.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressCountsForOneFrameEvenIfReleasedWithinIt) {
    GetPlatform().Inject(KeyEvent{"A", true});
    GetPlatform().Inject(PointerEvent{.action = PointerAction::Press, .position = {3, 4}, .button = 1});
    GetPlatform().Inject(PointerEvent{.action = PointerAction::Release, .position = {5, 6}, .button = 1});
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed("A"));
    // Press and release fell into the same frame: both are reported, though the button is not held
    // when the frame looks, and the position is that of the later event.
    EXPECT_TRUE(Input::WasButtonPressed(1) && Input::WasButtonReleased(1));
    EXPECT_FALSE(Input::IsButtonHeld(1) || Input::WasButtonPressed(0) || Input::WasKeyPressed("B"));
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 6));

    RunFrames();
    EXPECT_TRUE(Input::IsKeyHeld("A"));
    EXPECT_FALSE(Input::WasKeyPressed("A") || Input::WasButtonPressed(1));

    GetPlatform().Inject(KeyEvent{"A", false});
    RunFrames();
    EXPECT_FALSE(Input::IsKeyHeld("A") || Input::WasKeyPressed("A"));
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesTheMouse) {
    // The last number tells the fingers apart. Finger 1 lands first and acts as button 0.
    GetPlatform().Inject(PointerEvent{PointerAction::Press, {1, 1}, 1});
    GetPlatform().Inject(PointerEvent{PointerAction::Press, {9, 9}, 2});
    GetPlatform().Inject(PointerEvent{PointerAction::Release, {8, 8}, 2});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // The second finger is already up but stays listed for this frame, so that a short tap is not
    // missed.
    EXPECT_TRUE(Input::Touches()[1].lifted);
    EXPECT_TRUE(Input::IsButtonHeld(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));

    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 1u);
}

}  // namespace
}  // namespace Rungs
