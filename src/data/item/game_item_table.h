#pragma once

#include "data/item/game_item_data.h"
#include "data/item/game_item_row.h"
#include "data/table/so_table_one_id.h"

namespace Rungs::GameItemSystem {

/// Every kind of item. Unless said otherwise, an id without a row is logged and throws `KeyNotFoundError`.
class GameItemTable final
    : public Brask::DataTableSystem::SoTableSystem::SoTableOneId<GameItemTable, GameItemRow, std::string> {
public:
    std::string MainPath() const override { return "Database/Game Item"; }
    std::string GetRowId(const GameItemRow& row) const override { return row.Id(); }

    /// These two throw without logging.
    static GameItemType GetType(std::string_view id);
    static AmountType GetAmountType(std::string_view id);

    static bool IsSingleton(std::string_view id);
    static bool IsNested(std::string_view id);
    /// Does not throw: an id without a row is logged, and has no icon.
    static Ref<Sprite> GetIcon(std::string_view id);
    static GameItemDataHandler& GetDataHandler(std::string_view id);

    /// With the row's amount type; the caller sets the id.
    static GameItemDataPtr CreateDataInstance(std::string_view id);
    static GameItemDataPtr CreateDataInstanceFromJson(std::string_view json);
};

}  // namespace Rungs::GameItemSystem
