/*
 * Looks up the same id three times: in the full table, after a row is erased, and after the index
 * is rebuilt. The log shows how the answers differ.
 */
#include "demos/data/test_data_table_system.h"

#include "engine/essentials.h"

namespace Rungs::Brask::DataTableSystem::Demo {
namespace {

void LogLookUp(const std::string& caption) {
    // A found row adds its type's name to the caption; a miss leaves the caption bare.
    Log::Info(caption + (TestTable::GetRowByIdWithLog("enemy_10") ? TypeName(typeid(TestRow)) : ""));
}

}  // namespace

void Range::Fields(FieldList& fields) {
    fields("min", min);
    fields("max", max);
}

void TestRow::Fields(FieldList& fields) {
    fields("id", id);
    fields("type", type);
    fields("powerLevel", powerLevel);
    fields("range", range);
    fields("listReward", listReward);
    fields("des1", des1);
    fields("des2", des2);
}

void TestDataTableSystem::Fields(FieldList& fields) {
    fields("testTable", testTable);
}

void TestDataTableSystem::OnFirstFrame() {
    TestTable::SetMain(testTable);
    LogLookUp("Lan 1: ");
    // Erases through a reference to the table's own list, which bypasses the index. The effect
    // shows only if enemy_10 is the first row.
    if (TestTable::RowList& rows = TestTable::Rows(); !rows.empty()) rows.erase(rows.begin());
    LogLookUp("Lan 2: ");
    TestTable::UpdateAfterListRowChange();
    LogLookUp("Lan 3: ");
}

}  // namespace Rungs::Brask::DataTableSystem::Demo
