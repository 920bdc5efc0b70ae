#include "platform/display.h"

#include <algorithm>
#include <cmath>

namespace Rungs {

PixelSize Display::ScreenSize() const {
    const PixelSize native = NativeSize();
    if (!resolutionCap) return native;
    // A cap that was worked out in whole pixels may be one short; that must not cost the other side a pixel.
    const double scale = std::min({1.0, static_cast<double>(resolutionCap->width) / native.width,
                                   (resolutionCap->height + 0.999) / native.height});
    const auto scaled = [scale](int side, int cap) {
        return std::max(1, std::min(cap, static_cast<int>(std::lround(side * scale))));
    };
    return {scaled(native.width, resolutionCap->width), scaled(native.height, resolutionCap->height)};
}

PixelRect PortraitArea(PixelSize window) {
    const int width = std::max(1, std::min(window.width, window.height * 3 / 4));
    const int height = std::max(1, std::min(window.height, width * 21 / 9));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

}  // namespace Rungs
