/*
 * Exercises the tree of nodes through its public calls: making, finding, walking and deleting
 * children, and opening and closing databases by name. Many tests reopen the database between
 * steps, so that nodes start out unread and have to come from storage. Others hold on to handles
 * after a deletion or a close and check that stale ones do no harm to what replaced them.
 */
#include <thread>

#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using TreeTest = SaveTest;

std::vector<std::string> KeysOf(const SGContainer& container) {
    std::vector<std::string> keys;
    for (const SGNode& child : container) keys.push_back(child.Key());
    return keys;
}

TEST_F(TreeTest, EachOperationRewritesOnlyItsOwnRecords) {
    // The tree is a (n.101), b (n.102) and the leaf v. An entry is stored with its parent, so a
    // value for a touches db and leaves n.101 alone. The first child of v needs an id and a
    // record: db stores the counter, n.102 the changed entry and n.103 the new record. Setting the
    // same value, or deleting with a filter that matches nothing, still rewrites the record.
    const struct {
        const char* name;
        void (*operation)(Database);
        std::vector<std::string> touched;
    } cases[] = {
        {"reads", [](Database d) { d["a"]["b"]["v"].GetInt(), d["a"].HasChild("x"), KeysOf(d["a"]); }, {}},
        {"new top-level child", [](Database d) { d["x"]; }, {"db"}},
        {"new child", [](Database d) { d["a"].AddChild(); }, {"n.101"}},
        {"the same value again", [](Database d) { d["a"]["b"]["v"].SetInt(1); }, {"n.102"}},
        {"value over an object", [](Database d) { d["a"].SetInt(1); }, {"db"}},
        {"first child", [](Database d) { d["a"]["b"]["v"]["w"]; }, {"db", "n.102", "n.103"}},
        {"deletion of an unread branch", [](Database d) { d.DeleteChildAt(0); }, {"db", "n.101", "n.102"}},
        {"deletion of nothing",
         [](Database d) { d["a"].DeleteChild("x"), d["a"]["b"]["v"].DeleteAllChild(); },
         {}},
        {"no match",
         [](Database d) { d["a"].DeleteAllChild([](const SGNode&) { return false; }); },
         {"n.101"}},
    };
    for (const auto& [name, operation, touched] : cases) {
        PlantRecords({});
        Open()["a"]["b"]["v"].SetInt(1);
        // Discards the files touched by the setup. Opening again afterwards makes the operation
        // start with nothing read.
        TakeTouchedFiles();
        operation(Open());
        EXPECT_THAT(TakeTouchedFiles(), UnorderedElementsAreArray(touched)) << name;
    }
}

TEST_F(TreeTest, AutomaticKeysSkipTakenOnesAndNeverComeBack) {
    const SGNode list = Open()["list"];
    // The calls make 0, then 1 by hand, then 2, which is deleted at once. The next automatic key
    // is 3, as 2 is not used again.
    list.AddChild();
    list[1];
    list.AddChild().Delete();
    list.AddChild();
    EXPECT_THAT(KeysOf(list), ElementsAre("0", "1", "3"));
    EXPECT_EQ(list.GetChildAt(2).Key(), "3");
    EXPECT_THROW(list.GetChildAt(3), IndexError);
    EXPECT_THROW(list.DeleteChildAt(-1), IndexError);
}

TEST_F(TreeTest, LookingUpMakesNothingAndEmptyKeysAreLogged) {
    const Database database = Open();
    const SGNode leaf = database["a"][7]["c"];
    // The root of a node is its top-level ancestor, not the database, and has no parent.
    EXPECT_EQ(leaf.Root(), database["a"]);
    EXPECT_EQ(leaf.Parent().Key(), "7");
    EXPECT_FALSE(leaf.Root().Parent());

    SGNode found;
    EXPECT_TRUE(database.TryGetChild(found, "a", 7, "c") && found == leaf);
    // A failed search clears found, and looking below leaf must not turn it into an object.
    EXPECT_FALSE(database.TryGetChild(found, "a", 7, "c", "d") || found);
    EXPECT_EQ(leaf.GetNodeType(), NodeType::Undefined);
    EXPECT_FALSE(database.HasChild("") || database.TryGetChild(found, std::vector<std::string>()));
    EXPECT_EQ(log.Take("cannot empty"), 0);

    // All four lookups come out false, so none is cut short by the || and each adds one log entry.
    EXPECT_FALSE(database[""] || leaf[nullptr] || database.TryGetChild("", found) ||
                 database.TryGetChild(found, "a", nullptr));
    EXPECT_EQ(log.Take("Child key cannot empty"), 4);
    EXPECT_FALSE(leaf.TryGetChild(found) || database.TryGetChild(found, std::vector<FormatArg>()));
    EXPECT_EQ(log.Take("Child keys cannot empty"), 2);
    EXPECT_THROW(found.GetInt(), NullReferenceError);
}

TEST_F(TreeTest, AnObjectThatWasGivenAValueFindsItsChildrenAgain) {
    Open()["a"]["b"].SetInt(1);
    Open()["a"].SetString("value");
    const SGNode node = Open()["a"];
    // The value covers the children without removing them. Asking for one makes the node an object
    // again under its old id, which is how n.101 is found.
    EXPECT_EQ(node.GetString(), "value");
    EXPECT_EQ(node["b"].GetInt(), 1);
    EXPECT_FALSE(node.IsPrimitive());
    EXPECT_EQ(node.NodeId(), 101);
}

TEST_F(TreeTest, NothingDoneToADeletedNodeIsStored) {
    const Database database = Open();
    const SGNode inner = database["a"]["b"];
    const SGNode old = database["a"];
    old.Delete();
    // A new node now stands under the same key. Neither changes made through the old handles nor
    // the second deletion of old may reach it.
    database["a"].SetInt(2);
    inner["c"]["d"]["e"].SetInt(1);
    old.Delete();
    EXPECT_TRUE(inner.IsDeleted());
    // The detached branch still works in memory, but the check below allows no record other than
    // db.
    EXPECT_EQ(inner["c"]["d"]["e"].GetInt(), 1);
    inner["c"].Delete();
    EXPECT_EQ(inner.ChildCount(), 0);

    database.SaveAllChangesImmediately();
    EXPECT_THAT(StoredRecords(),
                ElementsAre(testing::Pair("db", testing::HasSubstr(R"({"a":{"nType":20,"val":2}})"))));
}

TEST_F(TreeTest, ADeletionThatCannotReadItsBranchDeletesNothing) {
    Open()["a"]["b"]["c"].SetInt(1);
    Open()["a"]["d"]["e"].SetInt(2);
    const Database database = Open();
    // n.103 belongs to a's child d. A deletion has to read the whole branch to learn which records
    // to remove, so it must fail before it changes anything.
    disk.FailWhen([](const FileOperation& operation) { return operation.path.stem() == "n.103"; });
    EXPECT_THROW(database.DeleteChild("a"), IoError);
    EXPECT_EQ(database["a"]["b"]["c"].GetInt(), 1);
    EXPECT_FALSE(database.HasChangesNeedWriteToStorage());
}

TEST_F(TreeTest, AWalkHoldsTheLockAndNoticesChanges) {
    const Database database = Open();
    database["a"];
    database["b"];
    // Releasing the guard hands over the bare mutex still locked, hence the unlock.
    const auto lock = database.Lock().release();
    lock->unlock();
    const auto isLocked = [&] {
        bool locked = false;
        // Tried from another thread, because the thread that walks may hold the mutex itself.
        std::thread([&] { locked = !std::unique_lock(*lock, std::try_to_lock); }).join();
        return locked;
    };
    for (const SGNode& child : database) {
        // Changing something below the current child is allowed during a walk; deleting a child of
        // the walked level is not.
        child["inner"].SetInt(1);
        EXPECT_TRUE(isLocked());
    }
    EXPECT_THROW(for (const SGNode& child : database) child.Delete(), InvalidOperationError);
    EXPECT_FALSE(isLocked());
}

TEST_F(TreeTest, TheRegistryLowerCasesOnlyAtLogin) {
    const Database player = SaveGame::Login("Player");
    EXPECT_EQ(log.Take("<color=green>Login thành công: player</color>"), 1);
    EXPECT_EQ(SaveGame::Login("PLAYER"), player);
    EXPECT_EQ(log.Take("<color=green>Đã login trước đó rồi</color>"), 1);
    // Login stores the id in lower case, while the other calls take it as given, so Player is
    // unknown here.
    EXPECT_FALSE(SaveGame::IsLoggedIn("Player"));
    SaveGame::SetDefaultDatabase("Player");
    EXPECT_EQ(log.Take("Chưa login database với id này nên không thể set làm default: Player"), 1);

    SaveGame::SetDefaultDatabase("player");
    SaveGame::Default()["a"].SetInt(1);
    player.CloseDatabase();
    player.SaveAllChangesImmediately();
    EXPECT_EQ(log.Take("Cannot save because database closed"), 1);
    // Closing takes the database out of the registry, so the next login gives a new one, which
    // reads what the close stored.
    EXPECT_NE(SaveGame::Login("player"), player);
    EXPECT_EQ(SaveGame::GetDatabaseLoggedIn("player")["a"].GetInt(), 1);

    const Database first = SaveGame::Default();
    // Closing the default database brings back the one with id 0, even though player is logged in
    // again.
    EXPECT_EQ(first.DatabaseId(), "0");
    SaveGame::Logout();
    EXPECT_TRUE(first.IsDatabaseClosed());
    EXPECT_NE(SaveGame::Default(), first);
    EXPECT_EQ(SaveGame::Shared(), SaveGame::Shared());
    EXPECT_FALSE(SaveGame::IsLoggedIn("shared"));
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
