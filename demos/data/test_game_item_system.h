#pragma once

#include "data/item/game_item_table.h"
#include "engine/core/component.h"

namespace Rungs::GameItemSystem::Demo {

/// Adds a whole and a decimal item to the inventory, and logs what is then held.
class TestGameItemSystem final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Add();
    /// Logs how long a thousand additions of each take.
    void TestPerformance();

private:
    /// Has the rows "coin_long" and "coin_decimal", which the game's table lacks.
    Ref<GameItemTable> itemTable;
};

}  // namespace Rungs::GameItemSystem::Demo
