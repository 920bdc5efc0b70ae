/*
 * Checks the inventory from adding and taking amounts to how they are saved. Singleton items are
 * saved once under their id, others as numbered instances that name their id. A fixture supplies
 * the item table and records the id of each reported change, so tests can show both that a success
 * is announced and that a refusal is silent.
 */
#include "data/inventory/inventory_di.h"

#include "rx/stream/subscribe_extension.h"
#include "tests/data/data_test.h"

namespace Rungs::GameItemSystem::InventoryDI {
namespace {

using Brask::SaveGameSystem::NodeType;
using testing::ElementsAre;

class InventoryTest : public DataTest {
protected:
    void SetUp() override {
        // The rows are written before the base SetUp because they count only while the table is
        // unused. A row without amountType holds a long, and one without isSingleton is a
        // singleton.
        UseItems(
            R"([{"id": "coin"}, {"id": "dust", "amountType": "Decimal"}, {"id": "stars", "amountType": "BigInt"},
            {"id": "sword", "isSingleton": false}, {"id": "map", "amountType": "BigInt", "isSingleton": false}])");
        DataTest::SetUp();
        SubscribeExtension::Subscribe(OnGameItemChanged(),
                                      [this](const std::string& id) { changed.push_back(id); });
    }

    // Beyond the range of both a long and a decimal, so a detour through either would show.
    const BigInt huge = BigInt::Pow(10, 40);
    std::vector<std::string> changed;
};

TEST_F(InventoryTest, StoresEachKindInItsOwnLayout) {
    Add("coin", 5);
    // 5 and 5.9 make 10.9, of which a long keeps 10.
    Add("coin", Decimal(59, 1));
    Add("dust", Decimal(15, 1));
    Add("stars", huge);
    Add("sword");
    Add("sword", 2);
    EXPECT_THAT(changed, ElementsAre("coin", "coin", "dust", "stars", "sword", "sword"));
    // What follows is read after a restart, so it comes from the save and not from items still in
    // memory.
    Restart();

    const auto singleton = Saved()["inventory"]["singleton"];
    // The id is already the node's key, so the amount is its one child; a numbered instance has to
    // store the id itself.
    EXPECT_EQ(singleton["coin"].ChildCount(), 1);
    EXPECT_EQ(singleton["coin"]["amount"].GetNodeType(), NodeType::Long);
    EXPECT_EQ(singleton["dust"]["amount"].GetNodeType(), NodeType::Decimal);
    EXPECT_EQ(singleton["stars"]["amount"].GetNodeType(), NodeType::BigInteger);
    EXPECT_EQ(Saved()["inventory"]["nonSingleton"]["1"]["id"].GetString(), "sword");
    EXPECT_EQ(GetAmount("coin"), 10);
    EXPECT_EQ(GetAmountDecimal("dust"), Decimal(15, 1));
    EXPECT_EQ(GetAmountBigInt("stars"), huge);
    // The default amount of 1 and the added 2 are summed over the instances.
    EXPECT_EQ(GetAmount("sword"), 3);
}

TEST_F(InventoryTest, ReadingMakesNoItem) {
    EXPECT_EQ(GetAmount("coin"), 0);
    EXPECT_FALSE(HasInInventory("coin"));
    EXPECT_FALSE(Singleton::MinusAmount("coin", 1));
    EXPECT_TRUE(Singleton::IsAmountUndefined("coin"));
    // None of the calls above, not even the refused subtraction, may leave an empty node behind.
    EXPECT_EQ(Saved()["inventory"]["singleton"].ChildCount(), 0);
}

TEST_F(InventoryTest, HoldingMeansAWholeAmountInAnyInstance) {
    // The steps build on each other. Half a dust is not held, but two halves are. For map the two
    // amounts add up to zero and it is still held, so each instance is looked at by itself.
    const struct {
        const char* id;
        Amount added;
        bool held;
    } steps[] = {{"coin", 0, false},
                 {"dust", Decimal(5, 1), false},
                 {"dust", Decimal(5, 1), true},
                 {"stars", huge, true},
                 {"map", -huge, false},
                 {"map", huge, true},
                 {"sword", 0, false},
                 {"sword", 1, true}};
    for (const auto& [id, added, held] : steps) {
        Add(id, added);
        EXPECT_EQ(HasInInventory(id), held) << id << " after " << testing::PrintToString(added);
    }
}

TEST_F(InventoryTest, TakesOnlyWhatIsThere) {
    // The amount must cover the exact value: 10 does not cover 10.1. Taking 0.5 from a coin amount
    // of 10 leaves 9.5, stored as 9, while a big integer drops the fraction of 2.5 and loses 2.
    const struct {
        const char* id;
        Amount held, value;
        bool taken;
        Amount left;
    } cases[] = {{"coin", 10, 10, true, 0},
                 {"coin", 10, 11, false, 10},
                 {"coin", 10, -1, false, 10},
                 {"coin", 10, Decimal(101, 1), false, 10},
                 {"coin", 10, Decimal(5, 1), true, 9},
                 {"coin", 10, huge, false, 10},
                 {"dust", Decimal(105, 1), 10, true, Decimal(5, 1)},
                 {"dust", Decimal(105, 1), huge, false, Decimal(105, 1)},
                 {"stars", huge, Decimal(25, 1), true, huge - 2}};
    for (const auto& [id, held, value, taken, left] : cases) {
        SCOPED_TRACE(id + (" minus " + testing::PrintToString(value)));
        Singleton::SetAmount(id, held);
        // Setting the starting amount can be reported as well, so the record is emptied to leave
        // just the subtraction.
        changed.clear();
        EXPECT_EQ(Singleton::MinusAmount(id, value), taken);
        // A big amount does not fit a decimal, and reading the others as a long would hide a
        // fraction, so the expected type picks the getter.
        EXPECT_EQ(left.Type() == AmountType::BigInt ? Amount(GetAmountBigInt(id)) : GetAmountDecimal(id),
                  left);
        EXPECT_EQ(changed.size(), taken ? 1U : 0U);
    }
}

TEST_F(InventoryTest, RefusalsChangeNothing) {
    Add("coin", 7);
    // Indexing creates a dust node without an amount, which the subtraction further down must
    // refuse.
    Saved()["inventory"]["singleton"]["dust"];
    changed.clear();

    EXPECT_FALSE(Singleton::SetAmount("coin", -1));
    EXPECT_FALSE(Singleton::SetAmount("sword", 1));
    EXPECT_FALSE(Singleton::SetAmount("axe", 1));
    EXPECT_FALSE(Singleton::MinusAmount("sword", 1));
    EXPECT_FALSE(Singleton::MinusAmount("dust", 1));
    // Taking nothing succeeds even for an id that is not in the table.
    EXPECT_TRUE(Singleton::MinusAmount("bow", 0));
    EXPECT_THROW(Add("spear"), KeyNotFoundError);
    // With 7 held the sum overflows, and the 7 must survive the error.
    EXPECT_THROW(Add("coin", INT64_MAX), OverflowError);
    EXPECT_THAT([] { Singleton::IsAmountUndefined("sword"); },
                ThrowsText("IsAmountUndefined only work with singleton item"));

    for (const char* message : {"Cannot set amount smaller zero", "SetAmount only work with singleton item",
                                "Cannot find row with id: axe", "Minus only work with singleton item",
                                "Item has no amount to minus", "Cannot find row with id: spear"}) {
        // Each refusal must log its own message exactly once.
        EXPECT_EQ(log.Take(LogKind::Error, message), 1) << message;
    }
    EXPECT_EQ(GetAmount("coin"), 7);
    EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace Rungs::GameItemSystem::InventoryDI
