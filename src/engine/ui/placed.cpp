/*
 * Walks a tree of rectangles depth first and lists what draws or takes the pointer, parents before
 * children. `Collect` handles one object and `CollectChild` steps into the next, each with its own
 * copy of `Placed`, so transform, clip and alpha build up on the way down without leaking between
 * siblings.
 */
#include "engine/ui/placed.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/design_screen.h"
#include "engine/render/projection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Rungs {
namespace {

constexpr int kLongList = 16;
/// How far, in its list's units, a graphic may reach beyond its rectangle and still be sure to be drawn.
constexpr float kOverhang = 60;

void ApplyGroup(const UiRect& rect, Placed& placed) {
    if (const CanvasGroup* group = rect.roles.group) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, and one group that blocks no
        // raycasts shuts out the pointer for all below it.
        placed.alpha *= group->Alpha();
        placed.takesPointer = placed.takesPointer && group->BlocksRaycasts();
    }
}

/// A box in local space around all that the clip shows.
std::optional<Rect> LocalClip(const Placed& placed) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const float x : {placed.clip.x, placed.clip.Max().x}) {
        for (const float y : {placed.clip.y, placed.clip.Max().y}) {
            const std::optional<Vec2> corner = Unproject(placed.toScreen, {x, y});
            // Without a local point for each corner there is no box to compare with, and the
            // caller visits all children instead.
            if (!corner) return std::nullopt;
            min = glm::min(min, *corner);
            max = glm::max(max, *corner);
        }
    }
    return Rect::FromCorners(min - kOverhang, max + kOverhang);
}

void CollectChild(const SceneObject& object, const Placed& parent, std::vector<Placed>& found);

void Collect(const SceneObject& object, Placed placed, std::vector<Placed>& found) {
    const auto& children = object.Children();
    if (UiRect* rect = placed.rect) {
        ApplyGroup(*rect, placed);
        if (rect->roles.graphic || rect->roles.pointerAreas > 0) found.push_back(placed);
        // The clip changes only after the rectangle itself was added, so it limits the children
        // and not the rectangle that clips.
        if (rect->roles.clips)
            placed.clip = placed.clip.Intersection(ProjectBounds(placed.toScreen, placed.area));
        if (placed.clip.IsEmpty()) return;

        if (const auto shown = object.ChildCount() > kLongList ? LocalClip(placed) : std::nullopt) {
            const float left = shown->x, bottom = shown->y, right = shown->Max().x, top = shown->Max().y;
            // The extents are in the order of the children, so index i serves both. Skipping a
            // child here saves the walk through its whole subtree.
            const std::vector<Rect>& extents = rect->ChildExtents(placed.area);
            for (std::size_t i = 0; i < extents.size(); ++i) {
                const Rect& box = extents[i];
                if (box.y + box.height >= bottom && box.y <= top && box.x + box.width >= left &&
                    box.x <= right)
                    CollectChild(*children[i], placed, found);
            }
            return;
        }
    }
    for (const auto& child : children) CollectChild(*child, placed, found);
}

void CollectChild(const SceneObject& object, const Placed& parent, std::vector<Placed>& found) {
    if (!object.IsActiveInScene()) return;
    Placed placed = parent;
    placed.rect = UiRect::Of(object);
    if (placed.rect) {
        const Canvas* canvas = placed.rect->roles.canvas;
        // Returning here leaves out the canvas together with everything below it.
        if (canvas && (canvas->OverrideSorting() || !canvas->IsEnabled())) return;
        placed.area = placed.rect->RectWithin(parent.area);
        placed.toScreen *= placed.rect->ToParentWithin(parent.area);
    } else {
        placed.area = DesignScreen();
        placed.toScreen *= object.GetTransform().LocalToParent();
    }
    Collect(object, placed, found);
}

}  // namespace

bool Placed::Covers(Vec2 screenPoint) const {
    // The point is taken back into local space because the rectangle may be turned or seen in
    // perspective; the clip is compared in pixels.
    const std::optional<Vec2> local = Unproject(toScreen, screenPoint);
    return local && area.Contains(*local) && clip.Contains(screenPoint);
}

void CollectPlaced(UiRect& top, const Mat4& worldToScreen, std::vector<Placed>& found) {
    Placed placed{&top, top.LocalRect(), worldToScreen * top.LocalToWorld(),
                  Rect::FromCorners({0, 0}, ScreenPixels())};
    // Starts at the parent because `Collect` applies the group of `top` itself, which would
    // otherwise count twice.
    for (const SceneObject* above = top.Object().Parent(); above; above = above->Parent()) {
        if (const UiRect* rect = UiRect::Of(*above)) ApplyGroup(*rect, placed);
    }
    Collect(top.Object(), placed, found);
}

}  // namespace Rungs
