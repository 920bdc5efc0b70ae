/*
 * Binds an item row's fields to their table names and builds the icon and the data handler from
 * them on demand. Each is kept in the row once it has been obtained, so a later change to the
 * fields that it came from does not reach it. The handler's class is looked up by name in the
 * engine's type registry.
 */
#include "data/item/game_item_row.h"

#include "data/item/game_item_data_handler.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/stored/fields.h"
#include "engine/stored/type_registry.h"

namespace Rungs::GameItemSystem {

void GameItemRow::Fields(FieldList& fields) {
    fields("id", id);
    fields("type", type);
    fields("amountType", amountType);
    fields("isSingleton", isSingleton);
    fields("isNested", isNested);
    fields("keyName", keyName);
    fields("parentLinkIcon", parentLinkIcon);
    fields("linkIcon", linkIcon);
    fields("dataHandlerClass", dataHandlerClass);
}

Ref<Sprite> GameItemRow::Icon() {
    // An empty result is not remembered: the next call tries to load again.
    if (!iconCached) {
        // With no `parentLinkIcon`, a `linkIcon` of "sword" loads "Database/Game Item/Icon/sword".
        std::string path = parentLinkIcon.empty() ? std::string(defaultParentLinkIcon) : parentLinkIcon;
        if (!path.ends_with('/')) path += '/';
        iconCached = Assets::Load<Sprite>(path + linkIcon);
    }
    return iconCached;
}

GameItemDataHandler& GameItemRow::DataHandler() {
    if (!dataHandler) GenerateDataHandler();
    return *dataHandler;
}

void GameItemRow::GenerateDataHandler() {
    // The default name already has its namespace; a name from the row gets it here, so
    // "ChestHandler" becomes "GameItemSystem.ChestHandler".
    const std::string className = dataHandlerClass.empty()
                                      ? std::string(defaultDataHandlerClassName)
                                      : std::string(defaultNameSpace) + "." + dataHandlerClass;
    dataHandler =
        std::dynamic_pointer_cast<GameItemDataHandler>(Engine::Current().Types().MakeShared(className));
    // A class that is no `GameItemDataHandler` ends here too, as the cast gives null.
    if (!dataHandler) throw Error("Cannot found GameItemDataHandler class type: " + className);
    GameItemDataHandler::SetInfoToHandle(*dataHandler, amountType, id);
}

}  // namespace Rungs::GameItemSystem
