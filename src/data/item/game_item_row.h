#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/core/ref.h"
#include "data/amount/amount_type.h"

namespace Rungs {
class FieldList;
class Sprite;
}  // namespace Rungs

namespace Rungs::GameItemSystem {

class GameItemDataHandler;

enum class GameItemType { Null = -1, Normal, Money, Energy };

/// One kind of item, as the item table describes it.
class GameItemRow {
public:
    static constexpr std::string_view defaultNameSpace = "GameItemSystem";
    static constexpr std::string_view defaultDataHandlerClassName = "GameItemSystem.GameItemDataHandler";
    static constexpr std::string_view defaultParentLinkIcon = "Database/Game Item/Icon";

    void Fields(FieldList& fields);

    const std::string& Id() const { return id; }
    GameItemType Type() const { return type; }
    AmountType GetAmountType() const { return amountType; }
    /// The player holds it as one amount, not as separate instances.
    bool IsSingleton() const { return isSingleton; }
    /// It stands for other items, which its handler unpacks.
    bool IsNested() const { return isNested; }
    const std::string& KeyName() const { return keyName; }

    /// Empty when there is no such picture.
    Ref<Sprite> Icon();
    /// Made on first use, and owned by the row. Throws `Error` when no handler class has the row's name.
    GameItemDataHandler& DataHandler();

private:
    void GenerateDataHandler();

    std::string id;
    GameItemType type = GameItemType::Normal;
    AmountType amountType = AmountType::Long;
    bool isSingleton = true;
    bool isNested = false;
    std::string keyName;
    /// The icon's folder and its name there.
    std::string parentLinkIcon;
    std::string linkIcon;
    /// Without its namespace; empty for the base handler.
    std::string dataHandlerClass;

    Ref<Sprite> iconCached;
    std::shared_ptr<GameItemDataHandler> dataHandler;
};

}  // namespace Rungs::GameItemSystem
