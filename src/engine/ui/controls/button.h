#pragma once

#include "engine/stored/event_list.h"
#include "engine/ui/controls/control.h"

namespace Rungs {

class Button : public Control {
public:
    /// Raises `onClick` as a tap would: only while the button is enabled and interactable.
    void Click();

    void OnPointerClick(const PointerInfo&) override { Click(); }
    void Fields(FieldList& fields) override;

    EventList<> onClick;
};

}  // namespace Rungs
