/*
 * Compares drawn pixels, decoded images and computed sizes with fixed expectations. The headless
 * renderer is read back after Present, while the SDL one is judged by the loss and the redraw area
 * it reports. Codec tests decode small SVG strings at awkward sizes, and display tests run tables
 * of window and cap sizes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "base/core/error.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_renderer.h"
#include "platform/image_codec.h"
#include "platform/sdl/sdl_renderer.h"

namespace Rungs {
namespace {

constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// Two triangles share the diagonal between corners 0 and 2 and cover the rows from top down to 8.
// The whole texture is stretched over them whatever top is.
void Fill(Renderer& renderer, TextureId texture, Rgba color, BlendMode blend = BlendMode::Alpha,
          float top = 0) {
    const Vertex corners[] = {
        {0, top, color, 0, 0}, {8, top, color, 1, 0}, {8, 8, color, 1, 1}, {0, 8, color, 0, 1}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, corners, indices, blend);
}

TEST(Renderer, DrawsTexturesAndBlends) {
    HeadlessRenderer renderer;
    const TextureId texture = renderer.CreateTexture({8, 8});
    renderer.UpdateTexture(texture, 0, 0, Pixels(4, 2, kRed));
    // Column 5 plus a width of 4 reaches 9, past the texture's 8, so the update is refused.
    EXPECT_THROW(renderer.UpdateTexture(texture, 5, 0, Pixels(4, 2)), ArgumentError);

    renderer.BeginFrame({8, 8}, kBlue);
    Fill(renderer, texture, {});
    Fill(renderer, TextureId::None, kGreen, BlendMode::Additive, /*top=*/5);
    renderer.Present();
    // Neither of these touches the frame that is on screen.
    renderer.DestroyTexture(texture);
    renderer.BeginFrame({2, 2}, kBlack);

    const Pixels screen = renderer.ReadPixels();
    ASSERT_EQ(screen.Size(), (PixelSize{8, 8}));
    EXPECT_EQ(screen.At(1, 0), kRed);
    // The textured quad covers this pixel too, but row 4 lies below the red patch and above the
    // strip starting at 5, so texels never written must let the clear colour through.
    EXPECT_EQ(screen.At(1, 4), kBlue);
    EXPECT_EQ(screen.At(7, 7), (Rgba{0, 255, 255}));
    EXPECT_EQ(screen.At(7, 4), kBlue);
}

TEST(Renderer, RepaintsALostFrameWhereTheWindowKeepsNothing) {
    // SDL reads this hint when video starts, so it has to be set before SdlVideo is built.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const SdlVideo video;
    const auto window = Own(SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN), "No window");
    SdlRenderer renderer(*window);
    renderer.BeginFrame({8, 8}, kBlue);
    renderer.Present();
    renderer.LoseFrame();
    renderer.Repaint();
    EXPECT_EQ(renderer.TakeLoss(), RenderLoss::Frame);
    EXPECT_EQ(renderer.BeginFrame({8, 8}, kBlue, {0, 0, 2, 2}), (PixelRect{0, 0, 8, 8}))
        << "the next frame is drawn whole, for nothing holds the one before";
    renderer.Present();
}

TEST(ImageCodec, RasterisesADrawingAtAnySizeWithoutAFringe) {
    const char* svg = R"(<svg width="20" height="10"><rect x="10" width="10" height="5" fill="#f00"/></svg>)";
    EXPECT_EQ(SvgSize(svg), (PixelSize{20, 10}));
    // The sizes stretch the drawing unevenly as well as evenly; 33 by 17 puts the rectangle's
    // edges at 16.5 and 8.5, between pixels.
    for (const PixelSize size : {PixelSize{40, 20}, {16, 64}, {90, 8}, {33, 17}}) {
        const Pixels pixels = DecodeSvg(svg, size);
        ASSERT_EQ(pixels.Size(), size);
        EXPECT_EQ(pixels.At(size.width - 1, 0), kRed) << size.width;
        EXPECT_EQ(pixels.At(size.width / 4, 0).a, 0) << size.width;
        EXPECT_EQ(pixels.At(size.width - 1, size.height * 3 / 4).a, 0) << size.width;
    }
    // Column 9 lies just left of the rectangle's edge at 10. It is clear yet carries red, so
    // smoothing across the edge mixes red with red and not with black.
    EXPECT_EQ(DecodeSvg(svg, {20, 10}).At(9, 2), (Rgba{255, 0, 0, 0}));
}

TEST(ImageCodec, KeepsEveryPixelOfAPngAndRefusesDamagedFiles) {
    Pixels pixels(3, 2, {10, 20, 30, 40});
    pixels.At(2, 1) = kGreen;
    const std::string png = EncodePng(pixels);
    EXPECT_EQ(DecodePng(png).data, pixels.data);

    for (const std::string& damaged :
         {std::string(), png.substr(0, 40), std::string(R"(<svg width="9" height="9"><re)")}) {
        EXPECT_THROW(DecodePng(damaged), FormatError);
        EXPECT_THROW(DecodeSvg(damaged, {4, 4}), FormatError);
    }
}

// For 1920 by 1080 the width is 1080 * 3 / 4 = 810 and the margin (1920 - 810) / 2 = 555. For 90
// by 1000 the height is 90 * 21 / 9 = 210 and the margin 395.
TEST(Display, ThePortraitAreaIsCentredInAnyWindow) {
    const struct {
        PixelSize window;
        PixelRect area;
    } cases[] = {{{540, 960}, {0, 0, 540, 960}},
                 {{1920, 1080}, {555, 0, 810, 1080}},
                 {{90, 1000}, {0, 395, 90, 210}},
                 {{1, 1}, {0, 0, 1, 1}}};
    for (const auto& [window, area] : cases) EXPECT_EQ(PortraitArea(window), area) << window.width;
}

// The tighter side sets one scale for both: 1500 by 2000 under 1080 by 1920 takes 0.72 rather than
// 0.96 and gives 1080 by 1440. A cap of zero still leaves one pixel.
TEST(Display, AResolutionCapKeepsTheShapeAndNeverEnlarges) {
    const struct {
        PixelSize native, cap, screen;
    } cases[] = {{{1440, 3121}, {1080, 2340}, {1080, 2340}},
                 {{540, 960}, {1080, 1920}, {540, 960}},
                 {{1500, 2000}, {1080, 1920}, {1080, 1440}},
                 {{540, 960}, {0, 0}, {1, 1}}};
    ManualClock clock{DateTime()};
    for (const auto& [native, cap, screen] : cases) {
        HeadlessDisplay display(native, clock);
        display.SetResolutionCap(cap);
        EXPECT_EQ(display.ScreenSize(), screen) << native.width;
    }
}

TEST(SvgRaster, AFilledDrawingIsOpaqueUpToItsEdgesAtAnySize) {
    const char* strip =
        R"(<svg width="16" height="512"><rect width="16" height="512" fill="#123456"/></svg>)";
    for (const PixelSize size : {PixelSize{6, 199}, {7, 213}, {8, 256}, {1, 1}, {5, 190}}) {
        const Pixels pixels = DecodeSvg(strip, size);
        EXPECT_GE(pixels.data.back().a, 250) << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace Rungs
