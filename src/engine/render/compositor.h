#pragma once

#include <tuple>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/drawable.h"

namespace Rungs {

/// Draws the enabled drawables and presents the result, in frames where something changed. Lives in a slot.
class Compositor {
public:
    Compositor();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    /// Good until the next call, or until a drawable comes or goes.
    std::span<Drawable* const> BackToFront();

    Atlas& GetAtlas() { return atlas; }
    Batcher& GetBatcher() { return batcher; }
    /// In pixels, of the frame being drawn.
    Rect Screen() const {
        return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }

private:
    using SortKey = std::tuple<float, SortingLayer, int, float, std::size_t>;

    void DrawFrame();

    Atlas atlas;
    Batcher batcher;
    PixelSize screen;
    std::vector<Drawable*> drawables, sorted;
    std::vector<SortKey> keys;
};

}  // namespace Rungs
