/*
 * Collects rectangles whose layout is out of date and lays out their subtrees once per pass.
 * `MarkLayoutDirty` queues the outermost group around a rectangle; `Run` then takes each queued
 * tree through x and afterwards y, so that heights can rely on final widths. Groups and fitters
 * size things by asking `WishOf`, which a hint can amend.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/engine.h"
#include "engine/stored/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/child_layout.h"

namespace Rungs {

/// The rectangles that wait for a layout.
class LayoutQueue {
public:
    LayoutQueue() { Engine::Current().On(Phase::Layout).Add({this, &LayoutQueue::Run}); }

    void Add(UiRect& marked) {
        UiRect* rect = &marked;
        // A changed child can change the size of its group, and that group the next one, so the
        // topmost of an unbroken chain of groups is queued.
        while (rect->RectAbove() && Running<ChildLayout>(rect->RectAbove()->Object()))
            rect = rect->RectAbove();
        // Sizing and placing mark rectangles as well. Marks from inside the tree being arranged
        // are dropped, or the pass would keep queueing itself; marks from elsewhere join the list
        // and are handled in the same run.
        if (arranging && rect->Object().IsWithin(arranging->Object())) return;
        if (!std::exchange(rect->layoutQueued, true)) waiting.push_back(rect);
    }

    void Run() {
        if (arranging) return;
        // Goes by index because `Add` may append to `waiting` during the loop, which would
        // invalidate iterators.
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            UiRect* rect = waiting[i].Get();
            // A cleared flag means that the pass of an ancestor has already covered this entry. If
            // an ancestor is still queued, its own turn will cover it.
            if (!rect || !std::exchange(rect->layoutQueued, false)) continue;
            if (!rect->Object().IsActiveInScene() || HasQueuedAncestor(*rect)) continue;
            arranging = rect;
            for (const int axis : {0, 1}) Guarded([&] { Arrange(rect->Object(), axis); });
            arranging = nullptr;
        }
        waiting.clear();
    }

private:
    static bool HasQueuedAncestor(const UiRect& rect) {
        const UiRect* above = rect.RectAbove();
        return above && (above->layoutQueued || HasQueuedAncestor(*above));
    }

    static void RunControllers(const SceneObject& object, int axis) {
        for (std::size_t i = 1; i < object.Components().size(); ++i) {
            auto* controller = dynamic_cast<LayoutController*>(object.Components()[i].get());
            if (!controller || !controller->IsActiveAndEnabled()) continue;
            axis == 0 ? controller->LayoutHorizontal() : controller->LayoutVertical();
        }
    }

    static void Arrange(const SceneObject& object, int axis) {
        if (!object.IsActive()) return;
        if (UiRect* rect = UiRect::Of(object)) rect->layoutQueued = false;
        RunControllers(object, axis);
        if (ChildLayout* layout = Running<ChildLayout>(object)) {
            // Children that size themselves do so before they are placed.
            for (int i = 0; i < object.ChildCount(); ++i) RunControllers(object.Child(i), axis);
            layout->Arrange(axis);
        }
        for (int i = 0; i < object.ChildCount(); ++i) Arrange(object.Child(i), axis);
    }

    std::vector<Ref<UiRect>> waiting;
    const UiRect* arranging = nullptr;
};

void MarkLayoutDirty(UiRect& rect) {
    if (rect.Object().IsActiveInScene()) Slot<LayoutQueue>().Add(rect);
}

void UpdateLayout() {
    Slot<LayoutQueue>().Run();
}

SizeWish WishOf(UiRect& rect, int axis) {
    SizeWish wish;
    if (ChildLayout* layout = Running<ChildLayout>(rect.Object())) {
        wish = layout->Wish(axis);
    } else if (Graphic* graphic = rect.roles.graphic) {
        // The minimum stays 0, so a stack may squeeze a graphic down to nothing unless a hint
        // gives it a minimum.
        wish.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    const LayoutHint* hint = Running<LayoutHint>(rect.Object());
    return hint ? hint->Amend(wish, axis) : wish;
}

void SizeFitter::Fit(int axis) {
    if (Fits(axis)) RectOf(*this).SetSizeAlong(axis, WishOf(RectOf(*this), axis).preferred);
}

void SizeFitter::Fields(FieldList& fields) {
    fields("width", width);
    fields("height", height);
}

SizeWish LayoutHint::Amend(SizeWish wish, int axis) const {
    // The hint's minimum lifts the preferred size, and the result caps the minimum, so minimum
    // never exceeds preferred and stacks can count on the difference. A wish of 0 and 80 with a
    // hinted minimum of 100 becomes 100 and 100.
    wish.preferred = std::max(preferred[axis].value_or(wish.preferred), minimum[axis]);
    wish.minimum = std::min(std::max(wish.minimum, minimum[axis]), wish.preferred);
    wish.flexible = flexible[axis];
    return wish;
}

void LayoutHint::Fields(FieldList& fields) {
    fields("ignore", ignore);
    fields("width", preferred[0]);
    fields("height", preferred[1]);
    fields("minWidth", minimum.x);
    fields("minHeight", minimum.y);
    fields("flexibleWidth", flexible.x);
    fields("flexibleHeight", flexible.y);
}

}  // namespace Rungs
