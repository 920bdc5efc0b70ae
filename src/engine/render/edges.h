#pragma once

#include "base/math/rect.h"

namespace Rungs {

/// A distance inward from each side of a rectangle: borders, margins, padding.
struct Edges {
    /// Left and bottom.
    Vec2 Lower() const { return {left, bottom}; }
    /// Right and top.
    Vec2 Upper() const { return {right, top}; }
    /// What the edges take of the width and of the height.
    Vec2 Total() const { return Lower() + Upper(); }
    Rect Inside(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Lower(), rect.Max() - Upper());
    }
    bool operator==(const Edges&) const = default;

    float left = 0, top = 0, right = 0, bottom = 0;
};

class LoadContext;
class Stored;
template <class T>
struct StoredForm;

/// [left, top, right, bottom], or one number for all four.
template <>
struct StoredForm<Edges> {
    static Stored Save(Edges& edges);
    static void Load(const Stored& stored, Edges& edges, LoadContext& context);
};

}  // namespace Rungs
