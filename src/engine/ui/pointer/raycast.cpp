/*
 * Finds what lies under a screen point by testing the contents of each canvas from back to front,
 * then turning the list round so that the frontmost comes first.
 */
#include "engine/ui/pointer/raycast.h"

#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Rungs {
namespace {

bool IsHit(const Placed& placed, Vec2 screenPoint) {
    const UiRect::Roles& roles = placed.rect->roles;
    // Without pointer areas a listed rectangle has a graphic, so the pointer is read only then.
    return placed.takesPointer && (roles.pointerAreas > 0 || roles.graphic->TakesPointer()) &&
           placed.Covers(screenPoint);
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint) {
    // Brings pending layout up to date first, or the test would use old positions.
    UpdateLayout();
    std::vector<Ref<SceneObject>> hits;
    for (Drawable* drawable : Slot<Compositor>().BackToFront()) {
        auto* canvas = dynamic_cast<Canvas*>(drawable);
        if (!canvas) continue;
        for (const Placed& placed : canvas->Contents()) {
            if (IsHit(placed, screenPoint)) hits.push_back(&placed.rect->Object());
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> FrontmostAt(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = RaycastUi(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Rungs
