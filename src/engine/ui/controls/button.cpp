/*
 * Raises `onClick` for pointer clicks and calls from code alike, under the same conditions.
 */
#include "engine/ui/controls/button.h"

#include "engine/stored/fields.h"

namespace Rungs {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("onClick", onClick);
}

}  // namespace Rungs
