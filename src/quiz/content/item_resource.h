/*
 * Defines the stored form of items: a typed amount, a sprite for each type, and a fixed-length
 * table of daily gifts.
 */
#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"

namespace Rungs {

enum class ItemType { None, Money };

struct ItemSet {
    // Declared because the other constructor suppresses the implicit one, which the array of gifts
    // needs for its elements.
    ItemSet() = default;
    ItemSet(ItemType type, int amount) : type(type), amount(amount) {}

    void Fields(FieldList& fields) {
        fields("type", type);
        fields("amount", amount);
    }

    ItemType type = ItemType::None;
    int amount = 0;
};

struct ItemSprite : SerializableDictionaryBase<ItemType, Ref<Sprite>> {};

class ItemResource final : public DataAsset {
public:
    static constexpr int kGiftDays = 7;

    void Fields(FieldList& fields) override { fields("dailyReward", dailyReward); }

    /// The daily gifts, in coins, from the first day on.
    std::array<ItemSet, kGiftDays> dailyReward;
};

}  // namespace Rungs
