/*
 * Draws sprites, a line and particles in a scene and checks single pixels of the result, given in
 * design units from the middle of the screen.
 */
#include "engine/render/scene/particle_effect.h"
#include "engine/render/scene/polyline.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

using SceneDrawingTest = UiTest;

TEST_F(SceneDrawingTest, APerspectiveCameraShowsNearSpritesLargerAndInFront) {
    WriteAsset("tile.svg",
               R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
    InstantiateJson(
        R"({"Camera": {"orthographic": false, "fieldOfView": 90, "background": "#00f"}, "children": [
        {"Transform": {"position": [0, 0, 4]}, "SceneSprite": {"sprite": "tile", "color": "#f00"}},
        {"Transform": {"position": [1, 0, 8]}, "SceneSprite": {"sprite": "tile", "color": "#0f0"}},
        {"Transform": {"position": [0, 0, -1]}, "SceneSprite": {"sprite": "tile"}}]})");
    // With 960 units from the middle to the top edge and a tile one world unit wide, the near tile
    // reaches 0.5 / 4 * 960 = 120 to each side. The far one is centred on x = 120 and reaches 60.
    // At 110 both overlap and the nearer wins, though it is listed first. The white tile behind
    // the camera must not appear.
    EXPECT_EQ(PixelAt({110, 0}), (Rgba{255, 0, 0}));
    EXPECT_EQ(PixelAt({130, 50}), (Rgba{0, 255, 0}));
    EXPECT_EQ(PixelAt({130, 70}), (Rgba{0, 0, 255}));
}

TEST_F(SceneDrawingTest, ALineKeepsItsWidthRoundACornerAndSkipsRepeatedPoints) {
    const auto line = InstantiateJson(R"({"Polyline": {"startWidth": 40, "endWidth": 40,
        "positions": [[-200, 0, 0], [0, 0, 0], [0, 0, 0], [0, 200, 0]]}})")
                          ->GetComponent<Polyline>();
    // The line is 20 wide on each side. Its outer corner is filled out to (20, -20), which a
    // rounded one would not be, and its inner corner lies at (-20, 20).
    EXPECT_EQ(PixelAt({16, -16}), Rgba{});
    EXPECT_EQ(PixelAt({-24, 24}), (Rgba{0, 0, 0}));
    // Two vertices for each of the three distinct points; the repeated one adds none.
    EXPECT_EQ(line->BakeMesh().vertices.size(), 6u);
    // A single point leaves nothing to draw.
    line->SetPositionCount(1);
    EXPECT_EQ(PixelAt({16, -16}), (Rgba{0, 0, 0}));
    EXPECT_THROW(line->GetPosition(1), IndexError);
}

TEST_F(SceneDrawingTest, ParticlesFlyAndOutliveTheirEmission) {
    const auto effect =
        InstantiateJson(R"({"ParticleEffect": {"burst": 5, "rate": 20, "duration": 0.5, "lifetime": 1,
        "size": 200, "speed": 800, "spread": 0}})")
            ->GetComponent<ParticleEffect>();
    RunSeconds(0.75);
    // The burst of 5 plus 20 * 0.5 = 10 from the steady flow; none has reached its lifetime of 1
    // s.
    EXPECT_NEAR(effect->ParticleCount(), 15, 1);
    EXPECT_GT(PixelAt({0, 400}).r, 100);
    // The youngest particle is 0.25 s old and 200 away, and its radius of 100 does not reach back
    // to the start.
    EXPECT_EQ(PixelAt({0, 0}).r, 0);
    EXPECT_TRUE(effect->IsPlaying());
    // At 1.5 s the last particles, born at 0.5 s, have lived out their second.
    RunSeconds(0.75);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(PixelAt({0, 400}).r, 0);
}

}  // namespace
}  // namespace Rungs
