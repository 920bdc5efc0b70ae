/*
 * Packs rectangles by keeping the outline of the taken space as ledges sorted by x. Place tries
 * each ledge as a left edge, takes the spot of least depth, the leftmost on a tie, and then
 * updates the outline.
 */
#include "engine/render/skyline_packer.h"

#include <algorithm>

namespace Rungs {

std::optional<PixelRect> SkylinePacker::Place(PixelSize size) {
    std::optional<PixelRect> best;
    for (auto first = ledges.begin(); first != ledges.end() && first->x + size.width <= side; ++first) {
        int depth = 0;
        // The rectangle must clear the deepest ledge it spans.
        for (auto ledge = first; ledge != ledges.end() && ledge->x < first->x + size.width; ++ledge)
            depth = std::max(depth, ledge->depth);
        if (depth + size.height <= side && (!best || depth < best->y))
            best = PixelRect{first->x, depth, size.width, size.height};
    }
    if (!best) return std::nullopt;

    const int right = best->x + best->width;
    const auto first = std::ranges::find(ledges, best->x, &Ledge::x);
    const auto last = std::ranges::upper_bound(ledges, right, {}, &Ledge::x);
    // Read before the erase, this keeps the depth of whatever lies right of the new rectangle. In
    // a fresh square, 30 by 20 leaves the ledges (0, 20) and (30, 0).
    const Ledge rest{right, std::prev(last)->depth};
    ledges.insert(ledges.erase(first, last), {{best->x, best->y + best->height}, rest});
    return best;
}

}  // namespace Rungs
