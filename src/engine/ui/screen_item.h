#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math/rect.h"

namespace Rungs {

/// A label or a control that is drawn on the screen.
struct ScreenItem {
    std::string path;
    /// The part that is not clipped away.
    Rect rect;
    /// What a label shows, without markup; a control has none.
    std::optional<std::string> text;
    /// A tap at the centre would reach an interactable control that is this object or holds it.
    bool tappable = false;
    /// Wholly behind one opaque picture, such as the backdrop of a loading screen.
    bool covered = false;
    /// The text does not fit its box.
    bool clipped = false;
    int missingGlyphs = 0;
    /// Of a label, where its lines lie, and the solid part of the topmost picture under their middle, without
    /// its shadow: the card or the button that it is written on. Neither is clipped.
    Rect textRect;
    std::optional<Rect> backing;
};

/// Those of the running engine in drawing order, in screen pixels from the bottom left.
std::vector<ScreenItem> VisibleItems();

}  // namespace Rungs
