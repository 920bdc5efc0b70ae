#pragma once

#include "base/collections/ordered_map.h"
#include "engine/core/environment.h"

/// Weighted picks from a table of percentages. If they add up to less than 100, the rest picks nothing.
namespace Rungs::RandomExtension {

namespace Detail {

template <class Key, class Value, class WeightOf = std::identity>
std::optional<Key> Pick(const OrderedMap<Key, Value>& table, WeightOf weightOf = {}) {
    const float roll = Random().Range(0.0f, 100.0f);
    float sum = 0;
    for (const auto& [key, value] : table) {
        sum += weightOf(value);
        if (roll < sum) return key;
    }
    return std::nullopt;
}

}  // namespace Detail

inline std::optional<std::string> RandomFromBangTiLe(const OrderedMap<std::string, float>& table) {
    return Detail::Pick(table);
}

/// An entry's weight is its "ti_le". Throws `KeyNotFoundError` on reaching an entry without one.
inline std::optional<std::string> RandomFromBangTiLe(
    const OrderedMap<std::string, OrderedMap<std::string, float>>& table) {
    return Detail::Pick(table, [](const auto& entry) { return entry.At("ti_le"); });
}

/// -1 when nothing is picked.
inline int RandomFromBangTiLe(const OrderedMap<int, float>& table) {
    return Detail::Pick(table).value_or(-1);
}

template <class Key>
Key RandomFromBangTiLe(const OrderedMap<Key, float>& table, std::type_identity_t<Key> defaultValue) {
    return Detail::Pick(table).value_or(std::move(defaultValue));
}

}  // namespace Rungs::RandomExtension
