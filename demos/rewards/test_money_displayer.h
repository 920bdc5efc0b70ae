#pragma once

#include "engine/ui/controls/button.h"
#include "presentation/money/money_displayer.h"

namespace Rungs::MoneyDisplayerSystem::Demo {

/// Grants coins at each click, and flies them to the label.
class TestMoneyDisplayer final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void PlusCoin();

    Ref<Button> buttonPlusCoin;
    Ref<MoneyDisplayer> coinDisplayer;
};

}  // namespace Rungs::MoneyDisplayerSystem::Demo
