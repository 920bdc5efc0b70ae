/*
 * Shares one strip height through a slot; setting it makes each enabled area fit itself anew, and
 * an area being enabled catches up first.
 */
#include "engine/ui/layout/usable_area.h"

#include "engine/core/slot.h"
#include "engine/ui/ui_rect.h"

namespace Rungs {
namespace {

struct BottomStrip {
    float height = 0;
    CallbackList<> onChanged;
};

}  // namespace

void ReserveBottomStrip(float height) {
    Slot<BottomStrip>().height = height;
    Slot<BottomStrip>().onChanged.InvokeGuarded();
}

float ReservedBottomStrip() {
    return Slot<BottomStrip>().height;
}

void UsableArea::OnEnable() {
    Follow();
    Slot<BottomStrip>().onChanged.Add({this, &UsableArea::Follow});
}

void UsableArea::OnDisable() {
    Slot<BottomStrip>().onChanged.Remove({this, &UsableArea::Follow});
}

void UsableArea::Follow() {
    UiRect& rect = RectOf(*this);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, -ReservedBottomStrip()});
    // Moves the pivot so that the top edge stays put: a strip of 100 and pivot y 0.5 give 50.
    rect.SetAnchoredPosition({0, ReservedBottomStrip() * (1 - rect.Pivot().y)});
}

}  // namespace Rungs
