#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math/rect.h"
#include "platform/pixels.h"

namespace Rungs {

/// A label or a button that can be seen.
struct ScreenItem {
    std::string path;
    Rect rect;
    /// What a label shows, without markup; a button has none.
    std::optional<std::string> text;
    /// A tap at the centre would reach an interactable button that is this object or holds it.
    bool tappable = false;
    /// The text does not fit its box.
    bool clipped = false;
    int missingGlyphs = 0;
};

/// Those of the running engine in drawing order, in screen pixels from the bottom left.
std::vector<ScreenItem> VisibleItems();

}  // namespace Rungs
