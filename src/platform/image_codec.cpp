/*
 * Decodes SVG and PNG bytes into packed RGBA pixels, scales them, and encodes them as PNG, with
 * SDL surfaces as the go-between. Both decoders pass through Decoded, which turns a failed load
 * into a FormatError, then ToPixels and WithoutFringe. DecodeSvg first asks SvgSize for the
 * proportions, rasterises large enough to cover the size wanted, then crops and shrinks.
 */
#include "platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "base/core/error.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_handle.h"

namespace Rungs {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Reads the caller's bytes in place, so they must outlive the stream.
Stream Reader(std::string_view bytes) {
    if (bytes.empty()) throw FormatError("The picture is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

SdlHandle<SDL_Surface> Decoded(SDL_Surface* surface) {
    // Owned before the checks, so that a surface refused for its size is freed too.
    SdlHandle<SDL_Surface> owned(surface);
    if (!owned || owned->w < 1 || owned->h < 1) throw FormatError("The picture is damaged");
    return owned;
}

Pixels ToPixels(SDL_Surface& surface) {
    const auto rgba =
        Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "Cannot hold a picture");
    Pixels pixels(rgba->w, rgba->h);
    // Copies by rows, since a surface may pad them to its `pitch` while Pixels has no padding.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.width * 4);
    return pixels;
}

/// Keeps the top left corner, and never grows.
Pixels Cropped(Pixels pixels, PixelSize size) {
    if (pixels.Size() == size) return pixels;
    Pixels cropped(std::min(size.width, pixels.width), std::min(size.height, pixels.height));
    for (int y = 0; y < cropped.height; ++y)
        std::copy_n(&pixels.data[y * pixels.width], cropped.width, &cropped.data[y * cropped.width]);
    return cropped;
}

Pixels WithoutFringe(Pixels pixels) {
    const int width = pixels.width, height = pixels.height;
    Rgba* pixel = pixels.data.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            // Only pixels with alpha 0 change, and they keep that alpha, so one recoloured here
            // can never be a donor for the next. With no visible neighbour a pixel stays its own
            // donor.
            if (pixel->a != 0) continue;
            const Rgba* donor = pixel;
            if (x > 0 && pixel[-1].a > donor->a) donor = pixel - 1;
            if (x + 1 < width && pixel[1].a > donor->a) donor = pixel + 1;
            if (y > 0 && pixel[-width].a > donor->a) donor = pixel - width;
            if (y + 1 < height && pixel[width].a > donor->a) donor = pixel + width;
            *pixel = {donor->r, donor->g, donor->b, 0};
        }
    }
    return pixels;
}

/// Where the root element's opening tag ends.
std::size_t RootTagEnd(std::string_view svg) {
    // Without "<svg" the inner search gives npos, and the outer one then fails as well, so one
    // check serves both.
    const std::size_t end = svg.find('>', svg.find("<svg"));
    if (end == std::string_view::npos) throw FormatError("The picture is not an SVG drawing");
    return end;
}

}  // namespace

PixelSize SvgSize(std::string_view svg) {
    // Without its shapes a drawing costs next to nothing to load.
    const std::string empty = std::string(svg.substr(0, RootTagEnd(svg) + 1)) + "</svg>";
    const auto surface = Decoded(IMG_LoadSVG_RW(Reader(empty).get()));
    return {surface->w, surface->h};
}

Pixels DecodeSvg(std::string_view svg, PixelSize size) {
    if (std::min(size.width, size.height) < 1 ||
        std::max(size.width, size.height) > Renderer::kMaxTextureSide)
        throw ArgumentError("A drawing cannot be rasterised at that size");
    const std::size_t tagEnd = RootTagEnd(svg);
    if (svg[tagEnd - 1] != '/' && svg.rfind("</svg>") == std::string_view::npos)
        throw FormatError("The drawing is cut short");

    // The rasteriser scales both axes alike, so cover the size asked for and shrink the longer axis.
    const PixelSize declared = SvgSize(svg);
    // Compares the two scales without dividing. A 100 by 50 drawing wanted at 60 by 60 gives 3000
    // >= 6000, which is false, so the height is fixed at 60 and the width comes out at 120, to be
    // shrunk to 60.
    const bool byWidth = size.width * declared.height >= size.height * declared.width;
    const auto surface =
        Decoded(IMG_LoadSizedSVG_RW(Reader(svg).get(), byWidth ? size.width : 0, byWidth ? 0 : size.height));
    // It also rounds up, and a last row or column that is only partly covered would leave the edge
    // see-through.
    const PixelSize covered = byWidth
                                  ? PixelSize{size.width, size.width * declared.height / declared.width}
                                  : PixelSize{size.height * declared.width / declared.height, size.height};
    // Colours are spread before scaling, which blends transparent pixels with their neighbours.
    return Resized(WithoutFringe(Cropped(ToPixels(*surface), covered)), size);
}

Pixels Resized(Pixels pixels, PixelSize size) {
    if (pixels.Size() == size) return pixels;
    Pixels resized(size.width, size.height);
    if (SDL_SoftStretchLinear(SurfaceOver(pixels).get(), nullptr, SurfaceOver(resized).get(), nullptr) != 0)
        ThrowSdlError("Cannot scale a picture");
    return resized;
}

Pixels DecodePng(std::string_view png) {
    return WithoutFringe(ToPixels(*Decoded(IMG_LoadPNG_RW(Reader(png).get()))));
}

std::string EncodePng(const Pixels& pixels) {
    // Room for a picture that does not compress at all.
    std::string png(pixels.data.size() * 5 + pixels.height + 4096, '\0');
    const Stream writer(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 leaves the stream open, so that its position can tell how many bytes were written.
    if (IMG_SavePNG_RW(SurfaceOver(pixels).get(), writer.get(), 0) != 0)
        ThrowSdlError("Cannot encode a picture");
    png.resize(SDL_RWtell(writer.get()));
    return png;
}

}  // namespace Rungs
