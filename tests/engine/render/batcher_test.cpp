/*
 * Checks that a frame is presented only for visible changes and that only the changed area is
 * drawn again. PartialDrawing works on a whole screen and reads the renderer's count of presented
 * frames and the batcher's last drawn area. The last test uses a batcher alone, with a renderer
 * that insists on repainting everything.
 */
#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/render/design_screen.h"
#include "engine/ui/image.h"
#include "platform/headless/headless_renderer.h"
#include "platform/renderer.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

constexpr Rgba kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class PartialDrawing : public UiTest {
protected:
    std::int64_t Presents() { return GetPlatform().GetRenderer().Counters().presents; }
    static PixelRect AreaDrawn() { return Slot<Compositor>().GetBatcher().AreaDrawn(); }
};

TEST_F(PartialDrawing, ChangesTooSmallToSeeAskForNoFrameUntilTheyAddUp) {
    Show(R"({"name": "Block", "UiRect": {"size": 100}, "Image": {"color": "#f00"}})");
    // Turned, so that its edges do not snap to whole pixels.
    The<Transform>("Block").SetLocalEulerAngles({0, 0, 10});
    RunFrames(2);
    // One screen pixel, measured in design units.
    const float pixel = 1 / DesignScale();
    // The steps build on each other, and each is compared with what was last shown. The first
    // third of a pixel is held back, but the second makes 2/3 and is drawn. In red, 0.0004 * 255
    // is about 0.1 of a step, whereas 253 is two steps below 255.
    const struct {
        const char* change;
        std::function<void()> make;
        bool presents;
    } steps[] = {
        {"a third of a pixel to the right",
         [&] {
             The("Block").SetAnchoredPosition({pixel / 3, 0});
         },
         false},
        {"another third",
         [&] {
             The("Block").SetAnchoredPosition({2 * pixel / 3, 0});
         },
         true},
        {"a tenth of a step of red",
         [&] {
             The<Image>("Block").SetColor({0.9996f, 0, 0, 1});
         },
         false},
        {"two steps of red",
         [&] {
             The<Image>("Block").SetColor({253 / 255.f, 0, 0, 1});
         },
         true},
        {"a fifth of a pixel taller",
         [&] {
             The("Block").SetSizeDelta({100, 100 + pixel / 5});
         },
         false},
    };
    for (const auto& [change, make, presents] : steps) {
        const std::int64_t before = Presents();
        make();
        RunFrames(2);
        // Two frames ran, but the second has nothing new to show, so one present is the most
        // expected.
        EXPECT_EQ(Presents() - before, presents ? 1 : 0) << change;
    }
}

TEST_F(PartialDrawing, AFrameDrawsOnlyAroundWhatChangedAndLeavesNoTrace) {
    Show(R"({"name": "Left", "UiRect": {"x": -300, "size": 100}, "Image": {"color": "#f00"}},
            {"name": "Right", "UiRect": {"x": 300, "size": 100}, "Image": {"color": "#0f0"}})");
    EXPECT_EQ(PixelAt({300, 0}), kGreen);
    const PixelSize screen = Shot().Size();
    EXPECT_EQ(AreaDrawn(), (PixelRect{0, 0, screen.width, screen.height}));

    Named("Right").SetActive(false);
    EXPECT_EQ(PixelAt({300, 0}), kBlack);
    EXPECT_EQ(PixelAt({-300, 0}), kRed);
    // The block's 100 design units in screen pixels; the checks below allow 4 pixels more for the
    // border.
    const float side = 100 * DesignScale();
    EXPECT_LE(AreaDrawn().width, side + 4);
    EXPECT_LE(AreaDrawn().height, side + 4);

    // The old place reaches from -350 to -250 and the new one from -250 to -150, so both together
    // are two blocks wide. The old place has to be drawn too, or the block would leave a trace
    // there.
    The("Left").SetAnchoredPosition({-200, 0});
    EXPECT_EQ(PixelAt({-300, 0}), kBlack);
    EXPECT_EQ(PixelAt({-200, 0}), kRed);
    EXPECT_LE(AreaDrawn().width, 2 * side + 4);
}

/// Keeps nothing of the frame before, as a window may not, and so repaints each frame whole.
class ForgetfulRenderer : public HeadlessRenderer {
public:
    // Ignores the area asked for and returns the whole frame, which tells the batcher how much it
    // really has to draw.
    PixelRect BeginFrame(PixelSize size, Rgba background, PixelRect) override {
        return HeadlessRenderer::BeginFrame(size, background, {0, 0, size.width, size.height});
    }
};

TEST(Batcher, DrawsAllThatTheRendererRepaints) {
    ForgetfulRenderer renderer;
    Batcher batcher(renderer);
    Mesh left, right;
    const DrawStyle style{.clip = {0, 0, 40, 20}};
    const auto frame = [&](Rgba leftColour) {
        left.Clear();
        left.AddQuad({0, 0, 10, 10}, {}, leftColour);
        right.Clear();
        right.AddQuad({30, 0, 10, 10}, {}, kGreen);
        batcher.Begin({40, 20}, {0, 0, 0, 1});
        batcher.Draw(left, style);
        batcher.Draw(right, style);
        return batcher.Present();
    };
    ASSERT_TRUE(frame(kRed));
    // Only the left quad changes, but the right one must be drawn again as well, since the
    // renderer has wiped it.
    ASSERT_TRUE(frame(kGreen));
    const Pixels shown = renderer.ReadPixels();
    // The quads cover y 0 to 10 of 20 and are read back at row 15, as the rows of the picture run
    // the other way from y.
    EXPECT_EQ(shown.At(5, 15), kGreen);
    EXPECT_EQ(shown.At(35, 15), kGreen);
    EXPECT_EQ(batcher.AreaDrawn(), (PixelRect{0, 0, 40, 20}));
}

}  // namespace
}  // namespace Rungs
