/*
 * Enters the interface components in the type registry under fixed names, some with methods that
 * can be looked up by name, and then starts the pointer router. The strings are independent of the
 * C++ names, so renaming a class leaves its registered name as it was.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/slot.h"
#include "engine/stored/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/child_layout.h"
#include "engine/ui/layout/usable_area.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/text_label.h"

namespace Rungs {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<UiRect>("UiRect");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup")
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
    types.Add<Clip>("Clip");
    types.Add<Image>("Image").Method("SetFillAmount", &Image::SetFillAmount);
    types.Add<TextLabel>("TextLabel");

    // `Control` is given its method without being added under a name, unlike the concrete controls
    // that follow.
    types.MethodsOf<Control>().Method("SetInteractable", &Control::SetInteractable);
    types.Add<Button>("Button").Method("Click", &Button::Click);
    types.Add<Toggle>("Toggle").Method("SetOn", &Toggle::SetOn);
    types.Add<Slider>("Slider").Method("SetValue", &Slider::SetValue);
    types.Add<ScrollView>("ScrollView");

    types.Add<HorizontalLayout>("HorizontalLayout");
    types.Add<VerticalLayout>("VerticalLayout");
    types.Add<GridLayout>("GridLayout");
    types.Add<SizeFitter>("SizeFitter");
    types.Add<LayoutHint>("LayoutHint");
    types.Add<UsableArea>("UsableArea");

    // The result is not used: asking for the slot is what brings the router into being.
    Slot<PointerRouter>();
}

}  // namespace Rungs
