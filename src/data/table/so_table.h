#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/core/log.h"
#include "engine/core/slot.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::DataTableSystem::SoTableSystem {

/// Rows are shared objects, and "no row" is null. As a table's row type, `ByValue<T>` asks for plain values
/// instead; "no row" is then `T()`.
template <class T>
struct ByValue;

template <class TRow>
struct RowHolding {
    using Value = TRow;
    using Row = std::shared_ptr<TRow>;

    static const Value& ValueOf(const Row& row) {
        if (!row) throw NullReferenceError("The table holds a null row");
        return *row;
    }
    static Row Hold(Value value) { return std::make_shared<TRow>(std::move(value)); }
};

template <class T>
struct RowHolding<ByValue<T>> {
    using Value = T;
    using Row = T;

    static const Value& ValueOf(const Row& row) { return row; }
    static Row Hold(Value value) { return value; }
};

template <class TTable = void, class TRow = void>
class SoTable;

/// The base of all tables.
template <>
class SoTable<> : public DataAsset {};

/// An ordered list of rows, stored as {"listRow": [...]}; a row is anything copyable with a stored form.
/// `TTable` is the concrete table itself. An operation that ends in "I" acts on one table; without the "I" it
/// acts on `Main()`, and throws `NullReferenceError` when there is none. Main thread only.
template <class TTable, class TRow>
class SoTable : public SoTable<> {
public:
    using Row = typename RowHolding<TRow>::Row;
    using RowValue = typename RowHolding<TRow>::Value;
    using RowList = std::vector<Row>;

    /// The resource path of the type's table.
    virtual std::string MainPath() const = 0;
    /// Asked of a temporary, empty table.
    virtual Ref<TTable> LoadMain() { return Assets::Load<TTable>(MainPath()); }
    /// An index sees a change of the row list only after this.
    virtual void UpdateAfterListRowChangeI() {}

    RowList& RowsI() { return listRow; }
    void SetListRowI(RowList list) { listRow = std::move(list); }

    /// The table in use, loaded on first access. A failure is logged, and tried again at the next access.
    static Ref<TTable> Main() {
        Ref<TTable>& main = Slot<InUse>().main;
        if (!main) {
            TTable temporary;
            main = static_cast<SoTable&>(temporary).LoadMain();
            if (!main) Log::Error("Load main table failed!");
        }
        return main;
    }
    static void PreloadMain() { Main(); }
    /// Null makes the next access load again.
    static void SetMain(Ref<TTable> table) { Slot<InUse>().main = std::move(table); }

    static RowList& Rows() { return Main()->RowsI(); }
    static void SetListRow(RowList list) { Main()->SetListRowI(std::move(list)); }
    static void UpdateAfterListRowChange() { Main()->UpdateAfterListRowChangeI(); }

    void Fields(FieldList& fields) override {
        std::vector<RowValue> values;
        for (const Row& row : listRow) values.push_back(RowHolding<TRow>::ValueOf(row));
        fields("listRow", values);
        if (!fields.IsLoading()) return;
        listRow.clear();
        for (RowValue& value : values) listRow.push_back(RowHolding<TRow>::Hold(std::move(value)));
    }

private:
    struct InUse {
        Ref<TTable> main;
    };

    RowList listRow;
};

}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem
