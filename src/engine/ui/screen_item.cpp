/*
 * Flattens the canvases into one list from back to front, then walks it once to describe each
 * label and control that can be seen. Layout is updated first, because every box comes from the
 * rectangles it settles. At each step the entries still ahead are those drawn in front, which
 * decides what is covered, while the pictures already passed are the candidates for a label's
 * backing. An object that has both a control and a text gives two items, the control's first.
 */
#include "engine/ui/screen_item.h"

#include <algorithm>

#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/render/projection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Rungs {
namespace {

// Compared with the placed alpha, then with that times the graphic's own: 0.1 by 0.1 gives 0.01,
// so such a graphic is skipped.
constexpr float kFaintestSeen = 0.02f;

// The press target may be an ancestor, so a label on a button counts as tappable through the
// button.
bool IsTappable(const SceneObject& object, Vec2 screenPoint) {
    const Ref<SceneObject> target = PointerRouter::PressTargetAt(screenPoint);
    const Control* control = target && object.IsWithin(*target) ? Running<Control>(*target) : nullptr;
    return control && control->IsInteractable();
}

// Tests the centres of the four corner pixels, so a front that ends exactly on the box's edge
// still hides it: a box from 10 to 20 is tested at 10.5 and 19.5. Two pictures that hide half each
// do not count.
bool Hides(const Placed& front, const Rect& box) {
    const Graphic* graphic = front.rect->roles.graphic;
    if (!graphic || front.alpha < 1 || !graphic->IsOpaque()) return false;
    const Rect centres = Rect::FromCorners(box.Min() + 0.5f, box.Max() - 0.5f);
    for (const float x : {centres.x, centres.Max().x}) {
        for (const float y : {centres.y, centres.Max().y}) {
            if (!front.Covers({x, y})) return false;
        }
    }
    return true;
}

/// The last of them, so the topmost, that holds the point.
std::optional<Rect> PictureUnder(Vec2 point, const std::vector<Rect>& pictures) {
    const auto found = std::find_if(pictures.rbegin(), pictures.rend(),
                                    [&](const Rect& picture) { return picture.Contains(point); });
    return found == pictures.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<ScreenItem> VisibleItems() {
    UpdateLayout();
    std::vector<Placed> all;
    for (Drawable* drawable : Slot<Compositor>().BackToFront()) {
        if (auto* canvas = dynamic_cast<Canvas*>(drawable))
            std::ranges::copy(canvas->Contents(), std::back_inserter(all));
    }

    std::vector<ScreenItem> items;
    // The pictures drawn so far, which include those behind the label being looked at.
    std::vector<Rect> pictures;
    // Advanced before the body runs, so `inFront` begins the range drawn after this entry, and no
    // entry can hide itself.
    for (auto inFront = all.begin(); inFront != all.end();) {
        const Placed& placed = *inFront++;
        const Rect box = ProjectBounds(placed.toScreen, placed.area).Intersection(placed.clip);
        if (box.IsEmpty() || placed.alpha < kFaintestSeen) continue;
        const SceneObject& object = placed.rect->Object();
        // Deferred, because the press test and the scan of everything in front are needed only by
        // objects that yield an item.
        const auto item = [&] {
            return ScreenItem{.path = object.Path(),
                              .rect = box,
                              .tappable = IsTappable(object, box.Center()),
                              .covered = std::any_of(inFront, all.end(),
                                                     [&](const Placed& front) { return Hides(front, box); })};
        };
        if (Running<Control>(object)) items.push_back(item());

        Graphic* graphic = placed.rect->roles.graphic;
        if (!graphic || graphic->Alpha() * placed.alpha < kFaintestSeen) continue;
        const std::optional<ShownText> label = graphic->GetShownText();
        // A graphic without shown text is a picture. A label whose text is empty is neither a
        // picture nor an item.
        if (!label) {
            pictures.push_back(ProjectBounds(placed.toScreen, graphic->SolidArea()));
        } else if (!label->text.empty()) {
            ScreenItem& added = items.emplace_back(item());
            added.text = label->text;
            added.clipped = label->clipped;
            added.missingGlyphs = label->missingGlyphs;
            added.textRect = ProjectBounds(placed.toScreen, label->area);
            added.backing = PictureUnder(added.textRect.Center(), pictures);
        }
    }
    return items;
}

}  // namespace Rungs
