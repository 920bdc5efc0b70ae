#include "engine/ui/screen_item.h"

#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/render/projection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Rungs {
namespace {

constexpr float kFaintestSeen = 0.02f;

bool IsTappable(const SceneObject& object, Vec2 screenPoint) {
    const Ref<SceneObject> target = PointerRouter::PressTargetAt(screenPoint);
    const Control* control = target && object.IsWithin(*target) ? Running<Control>(*target) : nullptr;
    return control && control->IsInteractable();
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
    for (const Placed& placed : all) {
        const Rect box = ProjectBounds(placed.toScreen, placed.area).Intersection(placed.clip);
        if (box.IsEmpty() || placed.alpha < kFaintestSeen) continue;
        const SceneObject& object = placed.rect->Object();
        if (Running<Control>(object))
            items.push_back({object.Path(), box, {}, IsTappable(object, box.Center())});

        Graphic* graphic = placed.rect->roles.graphic;
        if (!graphic || graphic->Alpha() * placed.alpha < kFaintestSeen) continue;
        if (const std::optional<ShownText> label = graphic->GetShownText(); label && !label->text.empty()) {
            items.push_back({object.Path(), box, label->text, IsTappable(object, box.Center()),
                             label->clipped, label->missingGlyphs});
        }
    }
    return items;
}

}  // namespace Rungs
