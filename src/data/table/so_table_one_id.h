#pragma once

#include "data/table/indexed_table.h"

namespace Rungs::Brask::DataTableSystem::SoTableSystem {

/// A table whose rows are found by one id. A look-up that finds its row allocates nothing.
///
///     class WeaponTable : public SoTableOneId<WeaponTable, WeaponRow, std::string> {
///     public:
///         std::string MainPath() const override { return "Database/Weapon"; }
///         std::string GetRowId(const WeaponRow& row) const override { return row.id; }
///     };
///     std::shared_ptr<WeaponRow> bow = WeaponTable::GetRowById("bow");
template <class TTable, class TRow, class TId>
class SoTableOneId : public IndexedTable<TTable, TRow, TId> {
    using Base = IndexedTable<TTable, TRow, TId>;
    using Id = typename Base::Index::Lookup;

public:
    using typename Base::Row;
    using typename Base::RowValue;

    virtual TId GetRowId(const RowValue& row) const = 0;

    Row GetRowByIdI(Id id) { return NestedIndex::Find(this->DictRowI(), NestedIndex::kSilent, id); }
    /// Also logs a miss as an error.
    Row GetRowByIdWithLogI(Id id) {
        const auto logMiss = [](int, Id missing) {
            Log::Error("Cannot find row with id: " + NestedIndex::IdText(missing));
        };
        return NestedIndex::Find(this->DictRowI(), logMiss, id);
    }

    static Row GetRowById(Id id) { return Base::Main()->GetRowByIdI(id); }
    static Row GetRowByIdWithLog(Id id) { return Base::Main()->GetRowByIdWithLogI(id); }

private:
    std::tuple<TId> KeyOf(const RowValue& row) const final { return {GetRowId(row)}; }
};

}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem
