#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/amount/amount_calculator.h"

namespace Rungs::GameItemSystem {

/// The keys of an item's save node and of its JSON.
namespace GameItemDataField {
inline constexpr std::string_view id = "id";
inline constexpr std::string_view amount = "amount";
inline constexpr std::string_view nftId = "nftId";
}  // namespace GameItemDataField

namespace GameItemIdDefine {
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view gem = "gem";
inline constexpr std::string_view energy = "energy";
inline constexpr std::string_view remove_ads_forever = "remove_ads_forever";
}  // namespace GameItemIdDefine

/// An amount of one item, always in the representation that it was made with. The arithmetic is that of
/// `AmountCalculator`; what throws leaves the amount as it was.
class GameItemData {
public:
    explicit GameItemData(AmountType amountType, std::string id = {})
        : id(std::move(id)), amountType(amountType) {}
    virtual ~GameItemData() = default;

    AmountType GetAmountType() const { return amountType; }
    /// Missing until it is set.
    const AmountObject& AmountObj() const { return amountObj; }
    /// The same, with 0 for a missing amount.
    Amount AmountOrZero() const { return Converted(amountObj.value_or(0), amountType); }
    std::int64_t AmountLong() const { return AmountCalculator_Long::Unboxing(amountObj, amountType); }
    Decimal AmountDecimal() const { return AmountCalculator_Decimal::Unboxing(amountObj, amountType); }
    BigInt AmountBigInt() const { return AmountCalculator_BigInt::Unboxing(amountObj, amountType); }
    void SetAmount(const Amount& value) { amountObj = Converted(value, amountType); }

    virtual void PlusAmount(const Amount& operand);
    virtual void MinusAmount(const Amount& operand);
    virtual void MultiAmount(const Amount& operand, RoundType roundType);
    virtual void DivideAmount(const Amount& operand, RoundType roundType);

    /// A row id of the item table.
    std::string id;
    /// Of an item that is kept in several instances, the key of this one's node; otherwise empty.
    std::string nftId;

private:
    AmountObject amountObj;
    AmountType amountType;
};

using GameItemDataPtr = std::shared_ptr<GameItemData>;
using GameItemDataList = std::vector<GameItemDataPtr>;

}  // namespace Rungs::GameItemSystem
