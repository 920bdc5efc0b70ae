/*
 * Breaks shaped text into lines for a given size and width, shrinks the size when the format lets
 * it, and places the lines in a box. Line filling works on clusters alone, and the search for a
 * size simply wraps the whole text again for each size it tries. Positions are worked out last,
 * from the lines that were chosen, with y growing upwards.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rungs {
namespace {

/// From the top of a line, in ems; it leaves capitals in the middle of the line.
constexpr float kBaseline = 0.98f;
/// A box that was sized to a text must hold it in spite of rounding.
constexpr float kSlack = 0.05f;

using Break = ShapedText::Break;

// `splitsWord` is kept apart from the layout because a split word can fit the box and still be a
// reason to shrink.
struct Wrapped {
    TextLayout layout;
    bool splitsWord = false;
};

/// Fills one line from the cluster `line.firstCluster` on, and gives the cluster that starts the next.
std::size_t FillLine(const ShapedText& text, float fontSize, float width, TextLayout::Line& line) {
    // The line as it stood at the last allowed break, with the cluster that follows it. With
    // clusters 5 wide and a width of 18, `ab cd` reaches 20 at `c`, so the line goes back to `ab`,
    // 10 wide, and the next starts at `c`.
    std::optional<std::pair<TextLayout::Line, std::size_t>> lastBreak;
    float pen = 0;
    for (std::size_t i = line.firstCluster; i < text.clusters.size(); ++i) {
        const ShapedText::Cluster& cluster = text.clusters[i];
        pen += cluster.advance * fontSize;
        if (!cluster.isBlank) {
            // The first cluster that is not blank is taken however wide it is. Every call thus
            // moves on by at least one cluster, which `Wrap` needs in order to end.
            if (pen > width + kSlack && line.endCluster > line.firstCluster) {
                if (!lastBreak) return i;
                line = lastBreak->first;
                return lastBreak->second;
            }
            line.endCluster = i + 1;
            line.width = pen;
        }
        if (cluster.after == Break::Forced) return i + 1;
        // A break after nothing but blanks is not remembered, as going back to it would give an
        // empty line.
        if (cluster.after == Break::Allowed && line.endCluster > line.firstCluster) lastBreak = {line, i + 1};
    }
    return text.clusters.size();
}

Wrapped Wrap(const ShapedText& text, const TextFormat& format, float fontSize, float width) {
    if (!format.wrap) width = std::numeric_limits<float>::infinity();
    Wrapped wrapped;
    TextLayout& layout = wrapped.layout;
    layout.fontSize = fontSize;
    for (std::size_t next = 0; next < text.clusters.size();) {
        // A line that starts after a cluster without a break can only come from a word that was
        // too wide for its line.
        if (next > 0 && text.clusters[next - 1].after == Break::Never) wrapped.splitsWord = true;
        TextLayout::Line line{next, next};
        next = FillLine(text, fontSize, width, line);
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(line);
    }
    if (!layout.lines.empty()) {
        const auto gaps = static_cast<float>(layout.lines.size() - 1);
        // The first line counts in full and `lineSpacing` scales the rest: three lines at size 40
        // with spacing 0.8 are 50 * (1 + 2 * 0.8) = 130 high.
        layout.size.y = fontSize * kLineHeight * (1 + gaps * format.lineSpacing);
    }
    return wrapped;
}

bool Overflows(const TextLayout& layout, const Rect& box) {
    return !layout.lines.empty() &&
           (layout.size.x > box.width + kSlack || layout.size.y > box.height + kSlack);
}

/// Shrinks by whole units, so that labels of one style share their glyphs.
TextLayout WrapToFit(const ShapedText& text, const TextFormat& format, const Rect& box) {
    const float smallest = std::min(format.minFontSize.value_or(format.fontSize), format.fontSize);
    const auto shrunkBy = [&](int steps) {
        return Wrap(text, format, std::max(smallest, format.fontSize - static_cast<float>(steps)), box.width);
    };
    const auto fits = [&](const Wrapped& wrapped) {
        return !wrapped.splitsWord && !Overflows(wrapped.layout, box);
    };

    // The full size is also the answer when there is no smaller one to try, whether it fits or
    // not.
    if (Wrapped full = shrunkBy(0); fits(full) || smallest == format.fontSize) return std::move(full.layout);
    int tooFew = 0;
    // Rounding up lets the last step reach the smallest size: from 40 down to 20.5 takes 20 steps,
    // and `shrunkBy` holds the last at 20.5.
    int enough = static_cast<int>(std::ceil(format.fontSize - smallest));
    // `tooFew` is known not to fit. `enough` fits or is the last step, which is used even if the
    // text overflows there. The search takes it that whatever fits at one size fits at smaller
    // ones.
    while (enough - tooFew > 1) {
        const int middle = (tooFew + enough) / 2;
        (fits(shrunkBy(middle)) ? enough : tooFew) = middle;
    }
    return shrunkBy(enough).layout;
}

}  // namespace

TextLayout LayOut(const ShapedText& text, const TextFormat& format, const Rect& box) {
    TextLayout layout = WrapToFit(text, format, box);
    layout.clipped = Overflows(layout, box);

    const Vec2 place = FractionsOf(format.alignment);
    // A text 50 high in the middle of a box 100 high has its top at 75 above the foot of the box.
    // A text higher than the box sticks out by the same rule.
    const float top = box.y + std::lerp(layout.size.y, box.height, place.y);
    layout.area = {box.x + (box.width - layout.size.x) * place.x, top - layout.size.y, layout.size.x,
                   layout.size.y};
    float baseline = top - kBaseline * layout.fontSize;
    for (TextLayout::Line& line : layout.lines) {
        line.origin = {box.x + (box.width - line.width) * place.x, baseline};
        baseline -= layout.fontSize * kLineHeight * format.lineSpacing;
    }
    return layout;
}

Vec2 Measure(const ShapedText& text, const TextFormat& format, float width) {
    return Wrap(text, format, format.fontSize, width).layout.size;
}

}  // namespace Rungs
