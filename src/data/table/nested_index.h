#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/collections/ordered_map.h"
#include "base/core/type_name.h"
#include "base/text/format.h"

/// Maps within maps, one level for each id, with rows in the innermost. Each keeps its ids in the order of
/// their first appearance. An inner map is shared, so one that was handed out outlives a rebuild.
namespace Rungs::Brask::DataTableSystem::SoTableSystem::NestedIndex {

template <class Row, class Id, class... Deeper>
struct Levels {
    using Map = OrderedMap<Id, std::shared_ptr<typename Levels<Row, Deeper...>::Map>>;
};

template <class Row, class Id>
struct Levels<Row, Id> {
    using Map = OrderedMap<Id, Row>;
};

/// Throws `DuplicateKeyError` when a row already has all these ids.
template <class Map, class Row, class Id, class... Deeper>
void Add(Map& map, const Row& row, const Id& id, const Deeper&... deeper) {
    if constexpr (sizeof...(Deeper) == 0) {
        map.Add(id, row);
    } else {
        auto& inner = map[id];
        if (!inner) inner = std::make_shared<std::remove_reference_t<decltype(*inner)>>();
        Add(*inner, row, deeper...);
    }
}

/// What lies under the ids, a row or an inner map; its default value when one of them is missing, after
/// `onMiss(level, id)`. The outer map is level 1.
template <int Level = 1, class Key, class Value, class OnMiss, class Id, class... Deeper>
auto Find(const OrderedMap<Key, Value>& map, const OnMiss& onMiss, const Id& id, const Deeper&... deeper) {
    const Value* found = map.Find(id);
    if (!found) onMiss(Level, id);
    if constexpr (sizeof...(Deeper) == 0) {
        return found ? *found : Value();
    } else {
        const auto descend = [&] { return Find<Level + 1>(**found, onMiss, deeper...); };
        return found ? descend() : decltype(descend())();
    }
}

/// For `Find`, when a miss is no news.
inline constexpr auto kSilent = [](int, const auto&) {};

/// Appends every row under the map, group by group.
template <class Row, class Key, class Value>
void Collect(const OrderedMap<Key, Value>& map, std::vector<Row>& rows) {
    for (const auto& [id, value] : map) {
        if constexpr (std::is_same_v<Value, Row>) {
            rows.push_back(value);
        } else {
            Collect(*value, rows);
        }
    }
}

/// For messages.
template <class Id>
std::string IdText(const Id& id) {
    if constexpr (std::is_constructible_v<FormatArg, const Id&>) {
        return FormatValue(id);
    } else if constexpr (requires { id.ToString(); }) {
        return id.ToString();
    } else {
        return TypeName(typeid(Id));
    }
}

}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem::NestedIndex
