/*
 * Defines a small table keyed by a string id, its row type, and the component that tries it out.
 * The component holds a reference to one table and makes it the main one, after which the static
 * calls on TestTable need no instance.
 */
#pragma once

#include "data/table/so_table_one_id.h"
#include "engine/core/component.h"

namespace Rungs::Brask::DataTableSystem::Demo {

enum class EnemyType { Monster, Boss };

struct Range {
    void Fields(FieldList& fields);

    float min = 0;
    float max = 0;
};

struct TestRow {
    void Fields(FieldList& fields);

    std::string id;
    EnemyType type = EnemyType::Monster;
    int powerLevel = 0;
    Range range;
    std::vector<std::string> listReward;
    std::string des1;
    std::string des2;
};

// Passes itself to the base as a template argument, which lets the static functions be called on
// this type.
class TestTable final : public SoTableSystem::SoTableOneId<TestTable, TestRow, std::string> {
public:
    std::string MainPath() const override { return "Brask/DataTableSystem Demo/Test"; }
    // This is the key that lookups use, so ids should be unique.
    std::string GetRowId(const TestRow& row) const override { return row.id; }
};

/// Shows, in the log, that a removed row is still found until the index is rebuilt.
class TestDataTableSystem final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnFirstFrame() override;

private:
    Ref<TestTable> testTable;
};

}  // namespace Rungs::Brask::DataTableSystem::Demo
