/*
 * Checks the data tables, which load rows from a JSON asset on first access and index them by one
 * to four ids. Small tables over two assets cover rows held as shared objects and rows held by
 * value. The list of rows and its index are separate: the index is built when first needed and
 * follows later changes of the list only after UpdateAfterListRowChange. What a miss returns
 * depends on the table: a null pointer, a default row or an empty list.
 */
#include <gmock/gmock.h>

#include "data/table/so_table_multi_id.h"
#include "data/table/so_table_one_id.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::DataTableSystem::SoTableSystem {
namespace {

using testing::ElementsAre;

struct Card {
    void Fields(FieldList& fields) {
        fields("id", id);
        fields("power", power);
    }
    std::string id;
    int power = 0;
};

// Rows are shared objects here, so a lookup returns the very object in the list, and a miss is
// null.
struct CardTable : SoTableOneId<CardTable, Card, std::string> {
    std::string MainPath() const override { return "Cards"; }
    std::string GetRowId(const Card& row) const override { return row.id; }
};

// Reads the same asset as CardTable but keeps rows by value and has int ids, so a miss can only be
// a default Card.
struct PowerTable : SoTableOneId<PowerTable, ByValue<Card>, int> {
    std::string MainPath() const override { return "Cards"; }
    int GetRowId(const Card& row) const override { return row.power; }
};

/// Each row is a text, and its characters are its ids.
template <class... Id>
struct LetterTable : MultiIdTable<LetterTable<Id...>, ByValue<std::string>, Id...> {
    std::string MainPath() const override { return "Letters"; }
    void GetRowId(const std::string& row, Id&... ids) const override {
        // The comma fold runs from left to right, so "ay1" gives 'a', 'y' and '1' in that order. A
        // row needs at least as many characters as the table has ids.
        std::size_t next = 0;
        ((ids = row[next++]), ...);
    }
};

class SoTableTest : public EngineTest {
protected:
    void WriteCards(std::string_view rows) {
        // The rows have to sit under "listRow", the field the table is loaded from.
        WriteAsset("Cards.json", "{\"listRow\": " + std::string(rows) + "}");
    }
};

TEST_F(SoTableTest, FindsTheRowObjectsByExactId) {
    WriteCards(R"([{"id": "a", "power": 1}, {"id": "b", "power": 2}])");
    EXPECT_EQ(CardTable::GetRowById("b")->power, 2);
    EXPECT_EQ(CardTable::GetRowByIdWithLog("a"), CardTable::Rows()[0]);
    for (const char* id : {"A", " a", ""}) EXPECT_FALSE(CardTable::GetRowById(id)) << id;
    EXPECT_FALSE(CardTable::GetRowByIdWithLog("c"));
    EXPECT_EQ(log.Take(LogKind::Error, "Cannot find row with id: c"), 1);
}

TEST_F(SoTableTest, RowsHeldByValueMissAsTheirDefault) {
    WriteCards(R"([{"id": "a", "power": 1}])");
    EXPECT_EQ(PowerTable::GetRowById(1).id, "a");
    EXPECT_EQ(PowerTable::GetRowByIdWithLog(7).id, "");
    EXPECT_EQ(log.Take("Cannot find row with id: 7"), 1);
}

TEST_F(SoTableTest, AMissingTableFailsOnEveryAccessUntilThereIsOne) {
    EXPECT_FALSE(CardTable::Main());
    EXPECT_THROW(CardTable::GetRowById("a"), NullReferenceError);
    // Main() and GetRowById each tried to load, so a failure is not remembered, and the table
    // written next is found without a restart.
    EXPECT_EQ(log.Take(LogKind::Error, "Load main table failed!"), 2);
    WriteCards("[]");
    EXPECT_TRUE(CardTable::DictRow().empty());
}

TEST_F(SoTableTest, LoadsOnlyWhenNoTableIsInUse) {
    WriteCards(R"([{"id": "a"}])");
    const Ref<CardTable> own = Assets::Create<CardTable>();
    CardTable::SetMain(own);
    // The table set by hand is empty, and it is used as it is although the asset has an "a".
    EXPECT_FALSE(CardTable::GetRowById("a"));
    CardTable::SetMain(nullptr);
    EXPECT_TRUE(CardTable::GetRowById("a"));
    CardTable::SetMain(own);
    // A destroyed table counts as none, so the next access loads from the asset again.
    Assets::Destroy(own);
    EXPECT_TRUE(CardTable::GetRowById("a"));
}

TEST_F(SoTableTest, TheIndexFollowsTheListOnlyWhenAsked) {
    WriteCards(R"([{"id": "a", "power": 1}])");
    ASSERT_TRUE(CardTable::GetRowById("a"));
    CardTable::SetListRow({std::make_shared<Card>(Card{"b", 2})});
    // The index still holds the old row object, although the list no longer does.
    EXPECT_EQ(CardTable::GetRowById("a")->power, 1);
    EXPECT_FALSE(CardTable::GetRowById("b"));
    CardTable::UpdateAfterListRowChange();
    EXPECT_THAT(CardTable::DictRow().Keys(), ElementsAre("b"));
}

TEST_F(SoTableTest, ARepeatedIdStopsTheIndexAtThatRow) {
    WriteCards(R"([{"id": "x", "power": 1}, {"id": "y"}, {"id": "x", "power": 2}, {"id": "z"}])");
    // The first access builds the index and fails at the third row. What was indexed by then
    // stays, so the second call finds x with power 1, while z is never reached.
    EXPECT_THROW(CardTable::GetRowById("x"), DuplicateKeyError);
    EXPECT_EQ(CardTable::GetRowById("x")->power, 1);
    EXPECT_THAT(CardTable::DictRow().Keys(), ElementsAre("x", "y"));
    // A rebuild goes through the whole list again and so meets the same duplicate.
    EXPECT_THROW(CardTable::UpdateAfterListRowChange(), DuplicateKeyError);
}

TEST_F(SoTableTest, TwoIds) {
    using Table = LetterTable<std::string, char>;
    WriteAsset("Letters.json", R"({"listRow": ["a1", "b1", "a2"]})");
    EXPECT_EQ(Table::GetRowById("a", '2'), "a2");
    EXPECT_EQ(Table::GetRowById("b", '2'), "");
    EXPECT_THAT(*Table::GetListRowById("a"), ElementsAre("a1", "a2"));

    Table::GetRowByIdWithLog("c", '1');
    Table::GetRowByIdWithLog("a", '3');
    EXPECT_FALSE(Table::GetListRowByIdWithLog("d"));
    // The message names the first id that has no match: "c" fails at Id1, whereas "a" exists and
    // '3' fails at Id2.
    for (const char* message : {"Id1 not exist: c", "Id2 not exist: 3", "Id1 not exist: d"})
        EXPECT_EQ(log.Take(LogKind::Error, message), 1) << message;

    // A rebuild makes new groups instead of changing the old ones, so a group that a caller still
    // holds keeps its rows.
    const auto before = Table::GetDictRowById("b");
    Table::Rows().push_back("b2");
    Table::UpdateAfterListRowChange();
    EXPECT_THAT(before->Values(), ElementsAre("b1"));
    EXPECT_THAT(Table::GetDictRowById("b")->Values(), ElementsAre("b1", "b2"));

    // Only the full combination must be unique; "a1" repeats both ids, while "a1" and "a2" may
    // share the first.
    Table::Rows().push_back("a1");
    EXPECT_THROW(Table::UpdateAfterListRowChange(), DuplicateKeyError);
}

TEST_F(SoTableTest, ThreeIdsGroupRowsByFirstAppearance) {
    using Table = LetterTable<char, char, char>;
    WriteAsset("Letters.json", R"({"listRow": ["ay1", "ax1", "ay2"]})");
    // Groups come in the order of their first row and not sorted: y is seen before x, so both y
    // rows precede "ax1", although "ay2" is last in the list.
    EXPECT_THAT(*Table::GetListRowById('a'), ElementsAre("ay1", "ay2", "ax1"));
    EXPECT_FALSE(Table::GetListRowById('a', 'z'));
    EXPECT_EQ(Table::GetRowByIdWithLog('a', 'x', '1'), "ax1");
}

TEST_F(SoTableTest, FourIdsMissWithAnEmptyList) {
    using Table = LetterTable<char, char, char, char>;
    WriteAsset("Letters.json", R"({"listRow": ["abd1", "abe1", "abd2"]})");
    // With four ids the list is returned by value, so a miss is an empty list and not a null
    // pointer as with two or three.
    EXPECT_THAT(Table::GetListRowById('a', 'b'), ElementsAre("abd1", "abd2", "abe1"));
    EXPECT_TRUE(Table::GetListRowById('z').empty());
    EXPECT_EQ(Table::GetDictRowById('a', 'b', 'd')->At('2'), "abd2");
    EXPECT_FALSE(Table::GetDictRowByIdWithLog('a', 'b', 'c'));
    EXPECT_EQ(log.Take(LogKind::Error, "Id3 not exist: c"), 1);
}

}  // namespace
}  // namespace Rungs::Brask::DataTableSystem::SoTableSystem
