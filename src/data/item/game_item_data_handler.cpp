/*
 * Carries item data between memory, save nodes and JSON, and expands nested items. The public
 * exports handle the id, amount and instance key, then call an `Execute...` hook for whatever else
 * a kind of item holds. Changes to a stored amount run through `StoreAmount`, which also reports
 * the item node as changed. A full export to a node holds that report back until the whole item is
 * written, using a flag on the handler.
 */
#include "data/item/game_item_data_handler.h"

#include <algorithm>

#include "data/amount/amount_node.h"
#include "data/item/game_item_table.h"
#include "save/tree/record.h"

namespace Rungs::GameItemSystem {
namespace {

using Brask::SaveGameSystem::SGJsonNode;
using Brask::SaveGameSystem::SGNode;
namespace Field = GameItemDataField;

/// The second bound stops an item that multiplies itself before it fills the memory.
constexpr int kMostUnpackPasses = 100;
constexpr std::size_t kMostItemsToUnpack = 100'000;

// Only computes the new amount; the caller stores it. `type` decides both how the node is read and
// which calculator adds, so the two agree.
Amount NodePlus(const SGNode& amountNode, AmountType type, const Amount& value) {
    return WithRepresentation(type, [&]<class T>(T) -> Amount {
        return AmountCalculator<T>::PlusObj(ReadAmount(amountNode, type), value);
    });
}

Amount NodeMinus(const SGNode& amountNode, AmountType type, const Amount& value) {
    return WithRepresentation(type, [&]<class T>(T) -> Amount {
        return AmountCalculator<T>::MinusObj(ReadAmount(amountNode, type), value);
    });
}

void ExportAmountDataToNode(const GameItemData& data, const SGNode& amountNode) {
    // A missing amount is stored as 0.
    WriteAmount(amountNode, data.AmountOrZero());
}

void ExportAmountNodeToData(const SGNode& amountNode, GameItemData& data) {
    data.SetAmount(ReadAmount(amountNode, data.GetAmountType()));
}

SGJsonNode ExportAmountDataToJsonObj(const GameItemData& data) {
    const Amount amount = data.AmountOrZero();
    // Decimal and BigInt leave as text, so their digits do not pass through a JSON number.
    if (amount.Type() == AmountType::Decimal) return amount.Held<Decimal>().ToString();
    if (amount.Type() == AmountType::BigInt) return amount.Held<BigInt>().ToString();
    return Brask::SaveGameSystem::ExactLong(amount.Held<std::int64_t>());
}

void ExportAmountJsonObjToData(const SGJsonNode& amountJsonObj, GameItemData& data) {
    // The amount is set only after the conversion returns, so one that throws leaves the data's
    // amount alone.
    data.SetAmount(WithRepresentation(data.GetAmountType(), [&]<class T>(T) -> Amount {
        if (std::is_same_v<T, Decimal>) return amountJsonObj.AsDecimal();
        if (std::is_same_v<T, BigInt>) return BigInt::Parse(amountJsonObj.Value());
        return amountJsonObj.AsLong();
    }));
}

}  // namespace

// The handler's amount methods that take a plain `Amount` rely on the type set here, so this has
// to run before them.
void GameItemDataHandler::SetInfoToHandle(GameItemDataHandler& dataHandler, AmountType amountType,
                                          std::string id) {
    dataHandler.amountTypeToHandle = amountType;
    dataHandler.idToHandle = std::move(id);
}

void GameItemDataHandler::StoreAmount(const SGNode& amountNode, const Amount& amount) {
    WriteAmount(amountNode, amount);
    // The hook receives the item's node, which is the parent of the amount. `ExportDataToNode`
    // turns this call off and makes its own at the end.
    if (allowCallOnItemNodeChanged) OnItemNodeChanged(amountNode.Parent());
}

void GameItemDataHandler::SetAmountNode(const SGNode& amountNode, const Amount& value) {
    StoreAmount(amountNode, Converted(value, amountTypeToHandle));
}

void GameItemDataHandler::PlusAmountNode(const SGNode& amountNode, const Amount& value) {
    StoreAmount(amountNode, NodePlus(amountNode, amountTypeToHandle, value));
}

void GameItemDataHandler::PlusAmountNode(const SGNode& amountNode, const GameItemData& data) {
    // Adds in the data's type, not in the handler's as the overload above does.
    StoreAmount(amountNode, NodePlus(amountNode, data.GetAmountType(), data.AmountOrZero()));
}

void GameItemDataHandler::MinusAmountNode(const SGNode& amountNode, const Amount& value) {
    StoreAmount(amountNode, NodeMinus(amountNode, amountTypeToHandle, value));
}

bool GameItemDataHandler::IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const Amount& amount) const {
    // An undefined node reads as 0, so it satisfies no positive amount.
    return ReadAmount(amountNode, amountTypeToHandle) >= amount;
}

void GameItemDataHandler::ExportDataToNode(const GameItemData& data, const SGNode& itemNode,
                                           ExportAmountDataToNodeMode exportAmountDataToNodeMode) {
    const bool isSingleton = GameItemTable::IsSingleton(data.id);
    // Plus mode reaches `StoreAmount`, which would report the change before
    // `ExecuteExportDataToNode` has written the rest. Holding it back gives one report per export.
    allowCallOnItemNodeChanged = false;
    try {
        // A singleton's node is keyed by its id, but an instance's key is its own, so the id needs
        // a field here. `ExportNodeToData` reads it back the same way.
        if (!isSingleton) itemNode[Field::id].SetString(data.id);
        // With 5 in the node and 3 in the data, Override leaves 3 and Plus leaves 8.
        if (exportAmountDataToNodeMode == ExportAmountDataToNodeMode::Override) {
            ExportAmountDataToNode(data, itemNode[Field::amount]);
        } else if (exportAmountDataToNodeMode == ExportAmountDataToNodeMode::Plus) {
            PlusAmountNode(itemNode[Field::amount], data);
        }
        ExecuteExportDataToNode(data, itemNode);
    } catch (...) {
        // Without this, a failed export would silence the hook for every later amount change on
        // this handler. The failed export itself is not reported.
        allowCallOnItemNodeChanged = true;
        throw;
    }
    allowCallOnItemNodeChanged = true;
    OnItemNodeChanged(itemNode);
}

void GameItemDataHandler::ExportNodeToData(const SGNode& itemNode, GameItemData& data) {
    // The kind is looked up by the id that the data already has, so the caller must set one before
    // the call; it is then replaced by the stored id.
    if (GameItemTable::IsSingleton(data.id)) {
        data.id = itemNode.Key();
    } else {
        data.nftId = itemNode.Key();
        data.id = itemNode[Field::id].GetString();
    }
    ExportAmountNodeToData(itemNode[Field::amount], data);
    ExecuteExportNodeToData(itemNode, data);
}

void GameItemDataHandler::ExportDataToJsonObj(const GameItemData& data, const SGJsonNode& jsonObj) {
    // Converted before the first `Set`, so an exception here leaves the JSON object untouched.
    const SGJsonNode amount = ExportAmountDataToJsonObj(data);
    jsonObj.Set(Field::id, data.id);
    jsonObj.Set(Field::amount, amount);
    if (!data.nftId.empty()) jsonObj.Set(Field::nftId, data.nftId);
    ExecuteExportDataToJsonObj(data, jsonObj);
}

void GameItemDataHandler::ExportJsonObjToData(const SGJsonNode& jsonObj, GameItemData& data) {
    // Comes first, so an amount that throws leaves the id and instance key unchanged.
    ExportAmountJsonObjToData(jsonObj[Field::amount], data);
    data.id = jsonObj[Field::id].ToText().value_or("");
    // Without the key the data keeps the `nftId` it had, whereas an id without text becomes empty.
    if (jsonObj.HasKey(Field::nftId)) data.nftId = jsonObj[Field::nftId].ToText().value_or("");
    ExecuteExportJsonObjToData(jsonObj, data);
}

GameItemDataPtr GameItemDataHandler::ExportJsonObjToData(const SGJsonNode& jsonObj) {
    GameItemDataPtr data = CreateDataInstance();
    ExportJsonObjToData(jsonObj, *data);
    return data;
}

void GameItemDataHandler::ExportJsonToData(std::string_view json, GameItemData& data) {
    ExportJsonObjToData(SGJsonNode::Parse(json), data);
}

GameItemDataPtr GameItemDataHandler::ExportJsonToData(std::string_view json) {
    return ExportJsonObjToData(SGJsonNode::Parse(json));
}

// Each entry goes through this handler's `ExecuteUnpack`, whatever its id and whether or not it is
// nested. The results are joined in list order.
GameItemDataList GameItemDataHandler::Unpack(const GameItemDataList& list) {
    GameItemDataList unpacked;
    for (const GameItemDataPtr& data : list)
        std::ranges::move(ExecuteUnpack(data), std::back_inserter(unpacked));
    return unpacked;
}

GameItemDataList GameItemDataHandler::UnpackComplete(const GameItemDataPtr& data) {
    const auto isNested = [](const GameItemDataPtr& item) { return GameItemTable::IsNested(item->id); };
    // The first unpacking is unconditional; after that, passes repeat while any entry is nested.
    GameItemDataList list = ExecuteUnpack(data);
    for (int pass = 1; std::ranges::any_of(list, isNested); ++pass) {
        // An item that unpacks into two of itself makes 2^17 = 131,072 entries by pass 17 and is
        // stopped by the size. One that unpacks into a single copy of itself stays at one entry
        // and is stopped at pass 100. The size is tested between passes, so a single pass can
        // overshoot it.
        if (pass == kMostUnpackPasses || list.size() > kMostItemsToUnpack) {
            throw InvalidOperationError("Unpacking the item " + data->id + " does not end");
        }
        list = Unpack(list);
    }
    return list;
}

}  // namespace Rungs::GameItemSystem
