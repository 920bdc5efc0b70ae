/*
 * Registers the item table and its default handler by name; the handler's name comes from
 * `GameItemRow`, so both stay in step.
 */
#include "data/register.h"

#include "data/item/game_item_data_handler.h"
#include "data/item/game_item_table.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterData(TypeRegistry& types) {
    using namespace GameItemSystem;
    types.Add<GameItemTable>("GameItemTable");
    types.Add<GameItemDataHandler>(std::string(GameItemRow::defaultDataHandlerClassName));
}

}  // namespace Rungs
