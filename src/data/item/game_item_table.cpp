/*
 * Answers questions about an item id by finding its row, then asking the row or the row's handler.
 * `Required` turns a missing row into an exception for the lookups that cannot go on without one.
 */
#include "data/item/game_item_table.h"

#include "data/item/game_item_data_handler.h"
#include "engine/render/sprite.h"

namespace Rungs::GameItemSystem {
namespace {

/// The table's index keeps the row alive.
GameItemRow& Required(const std::shared_ptr<GameItemRow>& row, std::string_view id) {
    if (!row) throw KeyNotFoundError("Cannot find GameItem row with id: " + std::string(id));
    return *row;
}

}  // namespace

GameItemType GameItemTable::GetType(std::string_view id) {
    return Required(GetRowById(id), id).Type();
}

AmountType GameItemTable::GetAmountType(std::string_view id) {
    return Required(GetRowById(id), id).GetAmountType();
}

bool GameItemTable::IsSingleton(std::string_view id) {
    return Required(GetRowByIdWithLog(id), id).IsSingleton();
}

bool GameItemTable::IsNested(std::string_view id) {
    return Required(GetRowByIdWithLog(id), id).IsNested();
}

Ref<Sprite> GameItemTable::GetIcon(std::string_view id) {
    // Tested here and not through `Required`, because a missing row must give an empty icon and
    // not throw.
    const Row row = GetRowByIdWithLog(id);
    return row ? row->Icon() : nullptr;
}

GameItemDataHandler& GameItemTable::GetDataHandler(std::string_view id) {
    return Required(GetRowByIdWithLog(id), id).DataHandler();
}

GameItemDataPtr GameItemTable::CreateDataInstance(std::string_view id) {
    // The handler makes the object, so a derived handler can return its own kind of data.
    return GetDataHandler(id).CreateDataInstance();
}

GameItemDataPtr GameItemTable::CreateDataInstanceFromJson(std::string_view json) {
    // Parsed once for two uses: the id picks the handler, which then reads the whole object. An id
    // without a row throws before any data is made.
    const auto jsonObj = Brask::SaveGameSystem::SGJsonNode::Parse(json);
    return GetDataHandler(jsonObj[GameItemDataField::id].Value()).ExportJsonObjToData(jsonObj);
}

}  // namespace Rungs::GameItemSystem
