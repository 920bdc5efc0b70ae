#pragma once

#include <string>
#include <string_view>

#include "platform/pixels.h"

// A codec takes or gives a whole file's bytes, needs no display, and throws `FormatError` for a damaged
// file. Transparent pixels at the edge of a decoded shape take its colour, so filtering leaves no fringe.
namespace Rungs {

/// The size that an SVG drawing declares.
PixelSize SvgSize(std::string_view svg);
/// Rasterises a drawing to exactly `size`, stretching it if the proportions differ.
Pixels DecodeSvg(std::string_view svg, PixelSize size);

Pixels DecodePng(std::string_view png);
std::string EncodePng(const Pixels& pixels);

/// With bilinear filtering.
Pixels Resized(Pixels pixels, PixelSize size);

}  // namespace Rungs
