/*
 * Checks the item table and the handlers that carry items to and from JSON, save nodes and packed
 * bundles. The table creates an item with the amount type of its row and finds the handler by the
 * class name given there. The fixture writes its own rows and registers two handler classes, one
 * that unpacks and one that records, so changes made through the inventory can be followed into a
 * handler.
 */
#include "data/inventory/inventory_di.h"
#include "data/item/game_item_data_handler.h"
#include "data/item/game_item_table.h"
#include "engine/render/sprite.h"
#include "save/json/json_kinds.h"
#include "tests/data/data_test.h"

namespace Rungs::GameItemSystem {
namespace {

using Brask::SaveGameSystem::SGNode;
using Mode = ExportAmountDataToNodeMode;
using testing::ElementsAre;

GameItemDataPtr Item(std::string_view id, const Amount& amount) {
    // The table picks the amount type from the row, so the same plain number can be given for any
    // item.
    GameItemDataPtr data = GameItemTable::CreateDataInstance(id);
    data->id = id;
    data->SetAmount(amount);
    return data;
}

/// A chest holds a purse and a coin, a purse five coins, and a hydra two hydras.
struct BundleHandler : GameItemDataHandler {
    // An item without contents is returned as itself. A chest therefore ends as 1 + 5 coins after
    // two rounds, while hydra doubles each time and never ends.
    GameItemDataList ExecuteUnpack(const GameItemDataPtr& data) override {
        if (data->id == "chest") return {Item("purse", 1), Item("coin", 1)};
        if (data->id == "purse") return {Item("coin", 5)};
        return data->id == "hydra" ? GameItemDataList{data, data} : GameItemDataList{data};
    }
};

struct WatchingHandler : GameItemDataHandler {
    // For a singleton the node's key is the item id, which is what the tests compare.
    void OnItemNodeChanged(const SGNode& itemNode) override { changed.push_back(itemNode.Key()); }
    std::vector<std::string> changed;
};

class GameItemTest : public DataTest {
protected:
    GameItemTest() {
        // Written in the constructor, ahead of SetUp, so that the rows are there before the table
        // is first used. Odd names a class that is not registered, and knot is nested but names no
        // handler class.
        UseItems(R"([{"id": "coin", "linkIcon": "coin"}, {"id": "dust", "amountType": "Decimal"},
            {"id": "stars", "amountType": "BigInt"}, {"id": "sword", "isSingleton": false},
            {"id": "watched", "dataHandlerClass": "WatchingHandler"}, {"id": "odd", "dataHandlerClass": "Odd"},
            {"id": "chest", "isNested": true, "dataHandlerClass": "BundleHandler"},
            {"id": "purse", "isNested": true, "dataHandlerClass": "BundleHandler"},
            {"id": "hydra", "isNested": true, "dataHandlerClass": "BundleHandler"},
            {"id": "knot", "isNested": true}])");
    }

    void Register(TypeRegistry& types) override {
        DataTest::Register(types);
        // The lookup puts the namespace before the class name from the row, so the registered name
        // must include it.
        types.Add<BundleHandler>("GameItemSystem.BundleHandler");
        types.Add<WatchingHandler>("GameItemSystem.WatchingHandler");
    }
};

TEST_F(GameItemTest, JsonReadsBackUnchanged) {
    // A long of 15 digits is written as a JSON number, but one of 19 as text, since readers that
    // use doubles would lose its last digits. Decimals and big integers are text too, and -10.50
    // keeps its final zero.
    const struct {
        const char* id;
        Amount amount;
        const char* json;
    } cases[] = {{"coin", 999'999'999'999'999, R"({"id":"coin","amount":999999999999999})"},
                 {"coin", INT64_MIN + 1, R"({"id":"coin","amount":"-9223372036854775807"})"},
                 {"dust", Decimal(-1050, 2), R"({"id":"dust","amount":"-10.50"})"},
                 {"stars", -BigInt::Pow(10, 20), R"({"id":"stars","amount":"-100000000000000000000"})"}};
    for (const auto& [id, amount, json] : cases) {
        const Brask::SaveGameSystem::SGJsonObject object;
        GameItemTable::GetDataHandler(id).ExportDataToJsonObj(*Item(id, amount), object);
        EXPECT_EQ(object.ToString(), json);
        // The JSON has to contain the id, as the row behind it decides how the amount is read.
        const GameItemDataPtr read = GameItemTable::CreateDataInstanceFromJson(json);
        EXPECT_EQ(read->id, id);
        EXPECT_EQ(*read->AmountObj(), amount) << json;
    }
}

TEST_F(GameItemTest, JsonThatSaysTooLittle) {
    GameItemData sword(AmountType::Long);
    GameItemDataHandler& handler = GameItemTable::GetDataHandler("sword");
    // The first text sets 2 and the nftId. The second has no nftId, which leaves the old one, and
    // an amount that is no number, which turns the long into 0.
    handler.ExportJsonToData(R"({"id":"sword","amount":2,"nftId":"7"})", sword);
    handler.ExportJsonToData(R"({"id":"sword","amount":"many"})", sword);
    EXPECT_EQ(sword.nftId, "7");
    EXPECT_EQ(sword.AmountLong(), 0);
    // A big integer has no such fallback, so the same bad amount raises an error.
    EXPECT_THROW(GameItemTable::CreateDataInstanceFromJson(R"({"id":"stars","amount":"many"})"), FormatError);
}

TEST_F(GameItemTest, ANodeIsWrittenByModeAndReadBack) {
    GameItemDataHandler& handler = GameItemTable::GetDataHandler("sword");
    const SGNode node = Saved()["bag"]["7"];
    // This mode still writes the id and leaves just the amount out.
    handler.ExportDataToNode(*Item("sword", 3), node, Mode::Nothing);
    EXPECT_EQ(node["id"].GetString(), "sword");
    EXPECT_FALSE(node.HasChild("amount"));

    // Plus on a node without an amount starts from zero, giving 3 and then 6; Override puts back 3
    // whatever was there.
    for (const auto& [mode, amount] : {std::pair{Mode::Plus, 3}, {Mode::Plus, 6}, {Mode::Override, 3}}) {
        handler.ExportDataToNode(*Item("sword", 3), node, mode);
        GameItemData read(AmountType::Long, "sword");
        handler.ExportNodeToData(node, read);
        EXPECT_EQ(read.AmountLong(), amount);
        // The nftId was never written; it is taken from the node's key.
        EXPECT_EQ(read.nftId, "7");
    }
}

TEST_F(GameItemTest, AHandlerHearsOfEachChangeOnceAndOfNoFailure) {
    // Keeping a reference works because the table returns the same handler that the inventory
    // later notifies.
    const auto& changed = dynamic_cast<WatchingHandler&>(GameItemTable::GetDataHandler("watched")).changed;
    InventoryDI::Add("watched", INT64_MAX);
    // The sum overflows, so nothing is stored and the handler must not be told.
    EXPECT_THROW(InventoryDI::Add("watched", 1), OverflowError);
    EXPECT_THAT(changed, ElementsAre("watched"));
    EXPECT_TRUE(InventoryDI::Singleton::MinusAmount("watched", INT64_MAX));
    EXPECT_THAT(changed, ElementsAre("watched", "watched"));
}

TEST_F(GameItemTest, NestedItemsAreAddedAsWhatTheyHold) {
    // Opens one level only: a purse and a coin are added, and the purse stays closed.
    InventoryDI::AddUnpack(Item("chest", 1));
    EXPECT_EQ(InventoryDI::GetAmount("purse"), 1);
    // The second chest is opened to the end. Its 5 coins and 1 coin come back as two entries, not
    // merged, and add 6 to the inventory.
    EXPECT_EQ(InventoryDI::AddUnpackComplete(Item("chest", 1)).size(), 2U);
    InventoryDI::AddUnpackComplete(Item("coin", 10));
    EXPECT_EQ(InventoryDI::GetAmount("coin"), 1 + 6 + 10);
    EXPECT_FALSE(InventoryDI::HasInInventory("chest"));
    // One item gives itself back and the other two of itself, so unpacking needs a limit of its
    // own to stop.
    for (const char* endless : {"knot", "hydra"}) {
        EXPECT_THROW(InventoryDI::AddUnpackComplete(Item(endless, 1)), InvalidOperationError) << endless;
    }
}

TEST_F(GameItemTest, TheTableReportsWhatItLacks) {
    EXPECT_THAT([] { GameItemTable::GetType("axe"); }, ThrowsText("Cannot find GameItem row with id: axe"));
    EXPECT_THROW(GameItemTable::IsNested("axe"), KeyNotFoundError);
    // An unknown id gives no icon here, where the two lookups above throw.
    EXPECT_FALSE(GameItemTable::GetIcon("axe"));
    EXPECT_EQ(log.Take("Cannot find row with id: axe"), 2);
    EXPECT_THAT([] { GameItemTable::GetDataHandler("odd"); },
                ThrowsText("Cannot found GameItemDataHandler class type: GameItemSystem.Odd"));

    // The icon file does not exist yet. The miss must not be remembered, because the same call has
    // to succeed once the file is written.
    EXPECT_FALSE(GameItemTable::GetIcon("coin"));
    WriteAsset("Database/Game Item/Icon/coin.svg", R"(<svg width="4" height="4"></svg>)");
    EXPECT_TRUE(GameItemTable::GetIcon("coin"));
}

}  // namespace
}  // namespace Rungs::GameItemSystem
