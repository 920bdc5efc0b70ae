#pragma once

#include <optional>
#include <tuple>

#include "data/table/nested_index.h"
#include "data/table/so_table.h"

namespace Rungs::Brask::DataTableSystem::SoTableSystem {

/// A table with an index from each row's ids to the row, built when first needed. Ids match exactly.
template <class TTable, class TRow, class... TId>
class IndexedTable : public SoTable<TTable, TRow> {
public:
    using typename SoTable<TTable, TRow>::Row;
    using typename SoTable<TTable, TRow>::RowValue;
    using Index = typename NestedIndex::Levels<Row, TId...>::Map;

    /// Throws `DuplicateKeyError` at the first row that repeats a key; the rows before it stay in the index.
    void GenerateDictRowFromListRow() {
        Index& index = dictRow ? *dictRow : dictRow.emplace();
        index.Clear();
        for (const Row& row : this->RowsI()) {
            std::apply([&](const TId&... ids) { NestedIndex::Add(index, row, ids...); },
                       KeyOf(RowHolding<TRow>::ValueOf(row)));
        }
    }
    void UpdateAfterListRowChangeI() override { GenerateDictRowFromListRow(); }

    Index& DictRowI() {
        if (!dictRow) GenerateDictRowFromListRow();
        return *dictRow;
    }
    static Index& DictRow() { return IndexedTable::Main()->DictRowI(); }

private:
    virtual std::tuple<TId...> KeyOf(const RowValue& row) const = 0;

    std::optional<Index> dictRow;
};

}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem
