#pragma once

#include "data/item/game_item_data.h"
#include "rx/stream/subject.h"

/// The player's items, in the default save database; docs/stored-data.md has the layout. A singleton item is
/// one amount, and every addition of another kind is an instance of its own. Unless said otherwise, an id
/// without a row is logged and throws `KeyNotFoundError`. Main thread only.
namespace Rungs::GameItemSystem::InventoryDI {

inline constexpr std::string_view inventory_key = "inventory";
inline constexpr std::string_view singleton_key = "singleton";
inline constexpr std::string_view nonSingleton_key = "nonSingleton";

/// The id of each item that has changed.
Brask::RxSystem::Subject<std::string>& OnGameItemChanged();

void Add(const GameItemData& data);
/// Gives the value that was added, in the row's amount type.
GameItemDataPtr Add(std::string_view id, const Amount& amount = 1);
/// Add a nested item as the items that it stands for, one level deep or all the way, and give what was added.
GameItemDataList AddUnpack(const GameItemDataPtr& data);
GameItemDataList AddUnpackComplete(const GameItemDataPtr& data);

/// Whether the item, or any one instance of it, has an amount of at least 1.
bool HasInInventory(std::string_view id);

/// Over all instances.
std::int64_t GetAmountLong(std::string_view id);
Decimal GetAmountDecimal(std::string_view id);
BigInt GetAmountBigInt(std::string_view id);
inline std::int64_t GetAmount(std::string_view id) {
    return GetAmountLong(id);
}

namespace Singleton {

/// No amount has ever been stored. Throws `InvalidOperationError` for an item that is no singleton.
bool IsAmountUndefined(std::string_view id);

/// 0 for what was never stored; the item table is not asked.
std::int64_t GetAmountLong(std::string_view id);
Decimal GetAmountDecimal(std::string_view id);
BigInt GetAmountBigInt(std::string_view id);
inline std::int64_t GetAmount(std::string_view id) {
    return GetAmountLong(id);
}

/// A negative amount, and an id that is no singleton's, are logged and give false.
bool SetAmount(std::string_view id, const Amount& amount);
/// Whether the value was taken: not when it is negative or more than is held, or the id is no singleton's.
bool MinusAmount(std::string_view id, const Amount& value);

}  // namespace Singleton

/// Sums over an item's instances; the item table is not asked.
namespace NonSingleton {

std::int64_t GetTotalAmountLong(std::string_view id);
Decimal GetTotalAmountDecimal(std::string_view id);
BigInt GetTotalAmountBigInt(std::string_view id);

}  // namespace NonSingleton
}  // namespace Rungs::GameItemSystem::InventoryDI
