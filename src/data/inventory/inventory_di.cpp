/*
 * Keeps the player's items in two branches of the save, one node per id for singletons and one
 * child per addition for the rest. Additions go through the item's data handler, which writes the
 * node, and then the id is emitted. Reading picks the branch by the item's kind: a singleton's
 * amount is read directly, while instances are scanned and summed. Setting and subtracting work on
 * singletons alone and report refusals by returning false.
 */
#include "data/inventory/inventory_di.h"

#include <algorithm>

#include "data/amount/amount_node.h"
#include "data/item/game_item_data_handler.h"
#include "data/item/game_item_table.h"
#include "save/save_game.h"

namespace Rungs::GameItemSystem::InventoryDI {
namespace {

using namespace Brask::SaveGameSystem;
namespace Field = GameItemDataField;

struct Streams {
    Brask::RxSystem::Subject<std::string> onGameItemChanged;
};

SGNode GameItemNode() {
    return SaveGame::Default()[inventory_key];
}

SGNode SingletonNode() {
    return GameItemNode()[singleton_key];
}

SGNode NonSingletonNode() {
    return GameItemNode()[nonSingleton_key];
}

/// Empty when there is none, as it is for no parent.
SGNode ExistingChild(const SGNode& parent, std::string_view key) {
    SGNode child;
    if (parent) parent.TryGetChild(key, child);
    return child;
}

SGNode SingletonAmountNode(std::string_view id) {
    // Each step yields an empty node when its child is absent, so a missing item and a missing
    // amount look the same to the caller.
    return ExistingChild(ExistingChild(SingletonNode(), id), Field::amount);
}

Amount SingletonAmount(std::string_view id, AmountType type) {
    const SGNode amountNode = SingletonAmountNode(id);
    return amountNode ? ReadAmount(amountNode, type) : 0;
}

std::vector<Amount> InstanceAmounts(std::string_view id, AmountType type) {
    std::vector<Amount> amounts;
    for (const SGNode instance : NonSingletonNode()) {
        // The children are keyed per instance and not by item id, so finding an item means
        // scanning every instance and comparing the stored id.
        if (instance[Field::id].GetString() != id) continue;
        if (const SGNode amountNode = ExistingChild(instance, Field::amount)) {
            amounts.push_back(ReadAmount(amountNode, type));
        }
    }
    return amounts;
}

template <class T>
T TotalAmount(std::string_view id) {
    T total = 0;
    // `Amount(total).Type()` gives the representation that belongs to T, so instances are read in
    // the type in which they are summed.
    for (const Amount& amount : InstanceAmounts(id, Amount(total).Type())) {
        total = AmountCalculator<T>::Plus(total, amount);
    }
    return total;
}

/// Null, with an error logged, unless the item is a singleton.
GameItemTable::Row SingletonRow(std::string_view id, const std::string& refusal) {
    GameItemTable::Row row = GameItemTable::GetRowByIdWithLog(id);
    // A null row is passed on without the refusal message, so callers have a single null test for
    // both cases.
    if (!row || row->IsSingleton()) return row;
    Log::Error(refusal);
    return nullptr;
}

using Unpacking = GameItemDataList (GameItemDataHandler::*)(const GameItemDataPtr&);

// `unpack` chooses between one level and all levels. After one level the list may still hold
// nested items, which are added as they are.
GameItemDataList AddUnpacked(const GameItemDataPtr& data, Unpacking unpack) {
    GameItemDataList list{data};
    if (GameItemTable::IsNested(data->id)) list = (GameItemTable::GetDataHandler(data->id).*unpack)(data);
    // The list is complete before the first addition, so unpacking that throws adds nothing. Each
    // entry is announced separately.
    for (const GameItemDataPtr& item : list) Add(*item);
    return list;
}

}  // namespace

Brask::RxSystem::Subject<std::string>& OnGameItemChanged() {
    return Slot<Streams>().onGameItemChanged;
}

// Adding 3 twice leaves a singleton with one node holding 6, and any other item with two nodes
// holding 3 each.
void Add(const GameItemData& data) {
    GameItemDataHandler& handler = GameItemTable::GetDataHandler(data.id);
    if (GameItemTable::IsSingleton(data.id)) {
        handler.ExportDataToNode(data, SingletonNode()[data.id], ExportAmountDataToNodeMode::Plus);
    } else {
        handler.ExportDataToNode(data, NonSingletonNode().AddChild(), ExportAmountDataToNodeMode::Override);
    }
    // Comes after the handler has finished, so listeners read the new state.
    OnGameItemChanged().Emit(std::string(data.id));
}

GameItemDataPtr Add(std::string_view id, const Amount& amount) {
    GameItemDataPtr data = GameItemTable::CreateDataInstance(id);
    // `Add` looks up both the handler and the kind by this id, so it has to be set first.
    data->id = id;
    data->SetAmount(amount);
    Add(*data);
    return data;
}

GameItemDataList AddUnpack(const GameItemDataPtr& data) {
    return AddUnpacked(data, &GameItemDataHandler::Unpack);
}

GameItemDataList AddUnpackComplete(const GameItemDataPtr& data) {
    return AddUnpacked(data, &GameItemDataHandler::UnpackComplete);
}

bool HasInInventory(std::string_view id) {
    if (GameItemTable::IsSingleton(id)) return SingletonAmount(id, AmountType::BigInt) > 0;
    // Instances are tested one by one as whole numbers, so two of 0.5 give false although together
    // they make 1.
    return std::ranges::any_of(InstanceAmounts(id, AmountType::BigInt),
                               [](const Amount& held) { return held > 0; });
}

std::int64_t GetAmountLong(std::string_view id) {
    return GameItemTable::IsSingleton(id) ? Singleton::GetAmountLong(id)
                                          : NonSingleton::GetTotalAmountLong(id);
}

Decimal GetAmountDecimal(std::string_view id) {
    return GameItemTable::IsSingleton(id) ? Singleton::GetAmountDecimal(id)
                                          : NonSingleton::GetTotalAmountDecimal(id);
}

BigInt GetAmountBigInt(std::string_view id) {
    return GameItemTable::IsSingleton(id) ? Singleton::GetAmountBigInt(id)
                                          : NonSingleton::GetTotalAmountBigInt(id);
}

// Tells a stored 0 from an amount that was never stored, which the amount getters both report as
// 0.
bool Singleton::IsAmountUndefined(std::string_view id) {
    if (!GameItemTable::IsSingleton(id))
        throw InvalidOperationError("IsAmountUndefined only work with singleton item");
    const SGNode amountNode = SingletonAmountNode(id);
    return !amountNode || amountNode.GetNodeType() == NodeType::Undefined;
}

std::int64_t Singleton::GetAmountLong(std::string_view id) {
    return SingletonAmount(id, AmountType::Long).To<std::int64_t>();
}

Decimal Singleton::GetAmountDecimal(std::string_view id) {
    return SingletonAmount(id, AmountType::Decimal).To<Decimal>();
}

BigInt Singleton::GetAmountBigInt(std::string_view id) {
    return SingletonAmount(id, AmountType::BigInt).To<BigInt>();
}

bool Singleton::SetAmount(std::string_view id, const Amount& amount) {
    // Tested before the table is asked, so a negative amount is refused whatever the id.
    if (amount < 0) {
        Log::Error("Cannot set amount smaller zero");
        return false;
    }
    const GameItemTable::Row row = SingletonRow(id, "SetAmount only work with singleton item");
    if (!row) return false;
    // Indexing rather than `ExistingChild` lets this write the first amount of an item not stored
    // before. The handler converts the amount to its own type.
    row->DataHandler().SetAmountNode(SingletonNode()[id][Field::amount], amount);
    OnGameItemChanged().Emit(std::string(id));
    return true;
}

bool Singleton::MinusAmount(std::string_view id, const Amount& value) {
    // Taking 0 succeeds without looking at the item and announces nothing; a negative value is
    // refused without a log entry.
    if (value <= 0) return value == 0;
    const GameItemTable::Row row = SingletonRow(id, "Minus only work with singleton item");
    // An item that was never stored is an ordinary false, while a stored one without an amount is
    // logged below.
    if (!row || !SingletonNode().HasChild(id)) return false;
    const SGNode amountNode = SingletonAmountNode(id);
    if (!amountNode) {
        Log::Error("Item has no amount to minus");
        return false;
    }
    // Must precede the subtraction. With 5 held, taking 7 returns false and writes nothing, and
    // taking 5 stores 0 and keeps the node.
    if (!row->DataHandler().IsAmountNodeGreaterOrEqual(amountNode, value)) return false;
    row->DataHandler().MinusAmountNode(amountNode, value);
    OnGameItemChanged().Emit(std::string(id));
    return true;
}

std::int64_t NonSingleton::GetTotalAmountLong(std::string_view id) {
    return TotalAmount<std::int64_t>(id);
}

Decimal NonSingleton::GetTotalAmountDecimal(std::string_view id) {
    return TotalAmount<Decimal>(id);
}

BigInt NonSingleton::GetTotalAmountBigInt(std::string_view id) {
    return TotalAmount<BigInt>(id);
}

}  // namespace Rungs::GameItemSystem::InventoryDI
