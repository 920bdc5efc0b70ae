#pragma once

#include <array>

#include "data/table/indexed_table.h"

namespace Rungs::Brask::DataTableSystem::SoTableSystem {

/// What the tables with two, three and four ids share. A look-up takes the leading ids of a key; its
/// "WithLog" form logs the first level that misses as an error.
template <class TTable, class TRow, class... TId>
class MultiIdTable : public IndexedTable<TTable, TRow, TId...> {
    using Base = IndexedTable<TTable, TRow, TId...>;
    static constexpr std::size_t kIds = sizeof...(TId);

public:
    using typename Base::Row;
    using typename Base::RowList;
    using typename Base::RowValue;

    virtual void GetRowId(const RowValue& row, TId&... ids) const = 0;

    /// The row with all these ids. With four, take the innermost map from `GetDictRowById` instead.
    Row GetRowByIdI(const TId&... ids) requires(kIds < 4) {
        return NestedIndex::Find(this->DictRowI(), NestedIndex::kSilent, ids...);
    }
    Row GetRowByIdWithLogI(const TId&... ids) requires(kIds < 4) {
        return NestedIndex::Find(this->DictRowI(), kLogMiss, ids...);
    }

    /// A shared pointer to the index's own map under these ids, or null. A rebuild makes new maps.
    auto GetDictRowByIdI(const auto&... ids) requires(sizeof...(ids) < kIds) {
        return NestedIndex::Find(this->DictRowI(), NestedIndex::kSilent, ids...);
    }
    auto GetDictRowByIdWithLogI(const auto&... ids) requires(sizeof...(ids) < kIds) {
        return NestedIndex::Find(this->DictRowI(), kLogMiss, ids...);
    }

    /// A new list of the rows under these ids, grouped by the ids that follow. It is an optional that a miss
    /// leaves empty, except that a table with four ids gives the list itself.
    auto GetListRowByIdI(const auto&... ids) {
        if constexpr (kIds < 4) {
            return RowsUnder(GetDictRowByIdI(ids...));
        } else {
            return RowsUnder(GetDictRowByIdI(ids...)).value_or(RowList());
        }
    }
    std::optional<RowList> GetListRowByIdWithLogI(const auto& id1) requires(kIds == 2) {
        return RowsUnder(GetDictRowByIdWithLogI(id1));
    }

    static Row GetRowById(const TId&... ids) requires(kIds < 4) { return Base::Main()->GetRowByIdI(ids...); }
    static Row GetRowByIdWithLog(const TId&... ids) requires(kIds < 4) {
        return Base::Main()->GetRowByIdWithLogI(ids...);
    }
    static auto GetDictRowById(const auto&... ids) { return Base::Main()->GetDictRowByIdI(ids...); }
    static auto GetDictRowByIdWithLog(const auto&... ids) {
        return Base::Main()->GetDictRowByIdWithLogI(ids...);
    }
    static auto GetListRowById(const auto&... ids) { return Base::Main()->GetListRowByIdI(ids...); }
    static auto GetListRowByIdWithLog(const auto& id1) { return Base::Main()->GetListRowByIdWithLogI(id1); }

private:
    static constexpr auto kLogMiss = [](int level, const auto& id) {
        constexpr std::array kMessages = {"Id1 not exist: ", "Id2 not exist: ", "Id3 not exist: "};
        Log::Error(kMessages.at(level - 1) + NestedIndex::IdText(id));
    };

    template <class Map>
    static std::optional<RowList> RowsUnder(const std::shared_ptr<Map>& map) {
        if (!map) return std::nullopt;
        RowList rows;
        NestedIndex::Collect(*map, rows);
        return rows;
    }

    std::tuple<TId...> KeyOf(const RowValue& row) const final {
        std::tuple<TId...> key;
        std::apply([&](TId&... ids) { GetRowId(row, ids...); }, key);
        return key;
    }
};

template <class TTable, class TRow, class TId1, class TId2>
using SoTableTwoId = MultiIdTable<TTable, TRow, TId1, TId2>;

template <class TTable, class TRow, class TId1, class TId2, class TId3>
using SoTableThreeId = MultiIdTable<TTable, TRow, TId1, TId2, TId3>;

template <class TTable, class TRow, class TId1, class TId2, class TId3, class TId4>
using SoTableFourId = MultiIdTable<TTable, TRow, TId1, TId2, TId3, TId4>;

}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem
