#pragma once

#include "data/item/game_item_data.h"
#include "engine/stored/storable.h"
#include "save/tree/node.h"

namespace Rungs::GameItemSystem {

enum class ExportAmountDataToNodeMode { Override, Plus, Nothing };

/// Moves the values of one item into and out of save nodes and JSON; docs/stored-data.md has the forms.
/// This class serves plain items. A special kind derives from it, fills its hooks, and is registered as
/// "GameItemSystem." followed by the name that its row gives.
class GameItemDataHandler : public Storable {
public:
    using SGNode = Brask::SaveGameSystem::SGNode;
    using SGJsonNode = Brask::SaveGameSystem::SGJsonNode;

    static void SetInfoToHandle(GameItemDataHandler& dataHandler, AmountType amountType, std::string id);
    AmountType AmountTypeToHandle() const { return amountTypeToHandle; }
    const std::string& IdToHandle() const { return idToHandle; }

    /// With the handler's amount type, and neither id nor amount.
    virtual GameItemDataPtr CreateDataInstance() {
        return std::make_shared<GameItemData>(amountTypeToHandle);
    }

    // These work on an "amount" node in the handler's representation; what throws changes nothing.
    void SetAmountNode(const SGNode& amountNode, const Amount& value);
    void PlusAmountNode(const SGNode& amountNode, const Amount& value);
    void MinusAmountNode(const SGNode& amountNode, const Amount& value);
    bool IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const Amount& amount) const;
    /// In the representation of `data`.
    void PlusAmountNode(const SGNode& amountNode, const GameItemData& data);

    /// The row of `data.id` says whether the node is a singleton's, so set the id before reading too.
    /// `OnItemNodeChanged` follows a write once, unless it throws; what was written by then stays.
    void ExportDataToNode(const GameItemData& data, const SGNode& itemNode,
                          ExportAmountDataToNodeMode exportAmountDataToNodeMode);
    void ExportNodeToData(const SGNode& itemNode, GameItemData& data);

    void ExportDataToJsonObj(const GameItemData& data, const SGJsonNode& jsonObj);
    /// An amount that does not parse is 0, except that a big integer throws `FormatError`.
    void ExportJsonObjToData(const SGJsonNode& jsonObj, GameItemData& data);
    GameItemDataPtr ExportJsonObjToData(const SGJsonNode& jsonObj);
    void ExportJsonToData(std::string_view json, GameItemData& data);
    GameItemDataPtr ExportJsonToData(std::string_view json);

    /// One step of unpacking.
    GameItemDataList Unpack(const GameItemDataPtr& data) { return ExecuteUnpack(data); }
    GameItemDataList Unpack(const GameItemDataList& list);
    /// Until nothing nested is left. Throws `InvalidOperationError` when that does not come.
    GameItemDataList UnpackComplete(const GameItemDataPtr& data);

protected:
    // Each runs at the end of the export that it is named after.
    virtual void ExecuteExportDataToNode(const GameItemData& /*data*/, const SGNode& /*itemNode*/) {}
    virtual void ExecuteExportNodeToData(const SGNode& /*itemNode*/, GameItemData& /*data*/) {}
    virtual void ExecuteExportDataToJsonObj(const GameItemData& /*data*/, const SGJsonNode& /*jsonObj*/) {}
    virtual void ExecuteExportJsonObjToData(const SGJsonNode& /*jsonObj*/, GameItemData& /*data*/) {}

    /// The items that `data` stands for. It is also asked about what it gave before, nested or not.
    virtual GameItemDataList ExecuteUnpack(const GameItemDataPtr& data) { return {data}; }
    virtual void OnItemNodeChanged(const SGNode& /*itemNode*/) {}

private:
    void StoreAmount(const SGNode& amountNode, const Amount& amount);

    AmountType amountTypeToHandle = AmountType::Undefined;
    std::string idToHandle;
    bool allowCallOnItemNodeChanged = true;
};

}  // namespace Rungs::GameItemSystem
