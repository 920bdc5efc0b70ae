#include "bench/support/target.h"
#include "data/table/so_table_one_id.h"
#include "tests/support/test_engine.h"

namespace Rungs {
namespace {

struct Table : Brask::DataTableSystem::SoTableSystem::SoTableOneId<Table, std::string, std::string> {
    std::string MainPath() const override { return "Unused"; }
    std::string GetRowId(const std::string& row) const override { return row; }
};

/// Fills the table in use, and gives a call that looks up 50 ids spread evenly over it.
std::function<void()> LookUpsAmong(int rowCount) {
    Table::SetMain(Assets::Create<Table>());
    std::vector<std::string> ids;
    for (int i = 0; i < rowCount; ++i) {
        // Too long for a string to hold without allocating.
        const std::string id = "a_long_row_identifier_" + std::to_string(100'000 + i);
        Table::Rows().push_back(std::make_shared<std::string>(id));
        if (i % (rowCount / 50) == 0) ids.push_back(id);
    }
    Table::UpdateAfterListRowChange();
    return [ids] {
        for (const std::string& id : ids) Bench::Keep(Table::GetRowByIdWithLog(id.c_str())->size());
    };
}

void MeasureTables() {
    TestEngine engine;
    engine.Launch();
    const double small = Bench::SecondsPerCall(LookUpsAmong(50));
    const std::function<void()> lookUps = LookUpsAmong(50'000);
    const double large = Bench::SecondsPerCall(lookUps);
    Bench::Report("table.lookup_allocations", static_cast<double>(Bench::Allocations(lookUps)), 0);
    Bench::Report("table.lookup_50000_vs_50_rows", std::max(large / small, small / large), 3);
}

const Bench::Measurement kTables(MeasureTables);

}  // namespace
}  // namespace Rungs
