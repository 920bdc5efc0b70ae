/*
 * Enters the data demonstrations' table and components in the type registry under their class
 * names without the namespace. TestGameItemSystem also lists the two methods that can be found by
 * name.
 */
#include "demos/data/register.h"

#include "demos/data/test_data_table_system.h"
#include "demos/data/test_game_item_system.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterDataDemos(TypeRegistry& types) {
    using GameItemSystem::Demo::TestGameItemSystem;
    types.Add<Brask::DataTableSystem::Demo::TestTable>("TestTable");
    types.Add<Brask::DataTableSystem::Demo::TestDataTableSystem>("TestDataTableSystem");
    types.Add<TestGameItemSystem>("TestGameItemSystem")
        .Method("Add", &TestGameItemSystem::Add)
        .Method("TestPerformance", &TestGameItemSystem::TestPerformance);
}

}  // namespace Rungs
