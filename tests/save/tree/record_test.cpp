/*
 * Pins down the stored format of a save: which text each kind of value becomes, how ids and key
 * counters are written, and how records are read on demand. Tests go in both directions, either
 * setting values and comparing the stored records, or planting records and reading them through
 * the tree. The planted ones include entries with unknown types, missing parts and references to
 * themselves.
 */
#include <fmt/format.h>

#include <cmath>

#include "save/json/json_kinds.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using testing::ElementsAre;
using RecordTest = SaveTest;

// A node gets an id and a record of its own with its first child, in the order of creation; a leaf
// lives in its parent's childs. cSeq holds the last automatic key: -1 where none was made, 0 in
// n.105 after one AddChild.
const Records kExample = {
    {"db",
     R"({"nIdSeq":106,"cSeq":-1,"childs":{"audioSetting":{"nType":1,"nId":101},"inventory":{"nType":1,"nId":102}}})"},
    {"n.101", R"({"cSeq":-1,"childs":{"musicVolume":{"nType":20,"val":80}}})"},
    {"n.102",
     R"({"cSeq":-1,"childs":{"singleton":{"nType":1,"nId":103},"nonSingleton":{"nType":1,"nId":105}}})"},
    {"n.103", R"({"cSeq":-1,"childs":{"coin":{"nType":1,"nId":104}}})"},
    {"n.104", R"({"cSeq":-1,"childs":{"amount":{"nType":22,"val":1500}}})"},
    {"n.105", R"({"cSeq":0,"childs":{"0":{"nType":1,"nId":106}}})"},
    {"n.106", R"({"cSeq":-1,"childs":{"id":{"nType":10,"val":"coin"}}})"}};

// Taking the operations also empties the list, so each call reports what was read since the one
// before. The binding requires FileOperation to have exactly two members, kind and then path.
std::vector<std::string> FilesRead(MemoryFileSystem& disk) {
    std::vector<std::string> names;
    for (const auto& [kind, path] : disk.TakeOperations()) {
        if (kind == FileOperation::Kind::Read) names.push_back(path.filename());
    }
    return names;
}

TEST_F(RecordTest, TheDocumentedExampleComesOutByteForByte) {
    SaveGame::Default()["audioSetting"]["musicVolume"].SetInt(80);
    SaveGame::Default()["inventory"]["singleton"]["coin"]["amount"].SetLong(1500);
    SaveGame::Default()["inventory"]["nonSingleton"].AddChild()["id"].SetString("coin");
    Restart();
    EXPECT_EQ(StoredRecords(), kExample);
    EXPECT_EQ(disk.List(Folder()).size(), kExample.size() + 1);
}

TEST_F(RecordTest, AForeignFolderIsReadOneRecordAtATime) {
    PlantRecords(kExample);
    const Database database = Open();
    // Forgets what opening read, so that the next check sees the lookup alone.
    disk.TakeOperations();
    EXPECT_EQ(database["audioSetting"]["musicVolume"].GetInt(), 80);
    EXPECT_THAT(FilesRead(disk), ElementsAre("n.101.dat"));
    EXPECT_EQ(database["inventory"]["nonSingleton"][0]["id"].GetString(), "coin");
    EXPECT_FALSE(database.HasChangesNeedWriteToStorage());
    // The key continues from the stored cSeq of 0.
    EXPECT_EQ(database["inventory"]["nonSingleton"].AddChild().Key(), "1");
}

TEST_F(RecordTest, EveryValueSurvivesARestart) {
    // Each row sets a value, gives the exact entry it must become and checks it after reopening.
    // The edges matter most: a float is written with 15 digits of its double value, INT64_MIN goes
    // into quotes while a number of 15 digits does not, and an invalid byte turns into U+FFFD.
    const struct {
        std::function<void(SGNode)> set;
        std::function<bool(SGNode)> check;
        const char* entry;
    } cases[] = {
        {[](SGNode) {}, [](SGNode n) { return n.GetInt(5) == 5; }, R"({"nType":0})"},
        {[](SGNode n) { n.SetBool(true); }, &SGNode::BoolValue, R"({"nType":50,"val":1})"},
        {[](SGNode n) { n.SetFloat(0.1F); }, [](SGNode n) { return n.GetFloat() == 0.1F; },
         R"({"nType":21,"val":0.100000001490116})"},
        {[](SGNode n) { n.SetFloat(NAN); }, [](SGNode n) { return std::isnan(n.GetFloat()); },
         R"({"nType":21,"val":NaN})"},
        {[](SGNode n) { n.SetLong(999'999'999'999'999); },
         [](SGNode n) { return n.GetLong() == 999'999'999'999'999; },
         R"({"nType":22,"val":999999999999999})"},
        {[](SGNode n) { n.SetLong(INT64_MIN); }, [](SGNode n) { return n.GetLong() == INT64_MIN; },
         R"({"nType":22,"val":"-9223372036854775808"})"},
        {[](SGNode n) { n.SetDecimal(Decimal(-250, 2)); },
         [](SGNode n) { return n.GetDecimal().ToString() == "-2.50"; }, R"({"nType":23,"val":"-2.50"})"},
        {[](SGNode n) { n.SetBigInt(-BigInt::Pow(10, 20)); },
         [](SGNode n) { return n.GetBigInt() == -BigInt::Pow(10, 20); },
         R"({"nType":80,"val":"-100000000000000000000"})"},
        {[](SGNode n) { n.SetString(std::nullopt); }, [](SGNode n) { return !n.GetNullableString(); },
         R"({"nType":10,"val":null})"},
        {[](SGNode n) { n.SetString("\"é\"\n"); }, [](SGNode n) { return n.GetString() == "\"é\"\n"; },
         R"({"nType":10,"val":"\"é\"\n"})"},
        {[](SGNode n) { n.SetString("a\xFF"); }, [](SGNode n) { return n.GetString() == "a\uFFFD"; },
         "{\"nType\":10,\"val\":\"a\uFFFD\"}"},
    };
    for (const auto& [set, check, entry] : cases) {
        PlantRecords({});
        set(Open()["v"]);
        // The counter stays at 100, because a leaf takes no id.
        EXPECT_EQ(StoredRecords()["db"],
                  std::string(R"({"nIdSeq":100,"cSeq":-1,"childs":{"v":)") + entry + "}}");
        EXPECT_TRUE(check(Open()["v"])) << entry;
    }
}

TEST_F(RecordTest, ANegativeBigIntegerSurvivesAChangeOfLocale) {
    // Swedish locale data can write the minus sign as U+2212, which must not get into the stored
    // text or the value could not be read under another locale.
    options.locale = "sv_SE";
    Restart();
    SaveGame::Default()["debt"].SetBigInt(-5);
    options.locale = "en_US";
    Restart();
    EXPECT_EQ(SaveGame::Default()["debt"].GetBigInt(), -5);
}

TEST_F(RecordTest, OddEntriesAreReadAsFarAsTheyGo) {
    PlantRecords({{"db", R"({"nIdSeq":102,"other":1,"childs":{"old":{"nType":22,"val":9.00719925474099E+15},
                   "bare":{"nType":20},"future":{"nType":99,"val":1},"noId":{"nType":1},
                   "bad":{"nType":1,"nId":101},"loop":{"nType":1,"nId":102}}})"},
                  {"n.101", R"({"childs":{"big":{"nType":80,"val":"1.5"}}})"},
                  {"n.102", R"({"childs":{"again":{"nType":1,"nId":102}}})"}});
    const Database database = Open();
    EXPECT_EQ(log.Take("Chưa code cho value type này"), 1);
    // The stored text has 15 digits, so the value read is 9007199254740990.
    EXPECT_EQ(database["old"].GetLong(), 9007199254740990);
    // An entry with a type but no val reads as zero; the default of 5 does not apply.
    EXPECT_EQ(database["bare"].GetInt(5), 0);
    EXPECT_FAILS(database["future"].GetInt(), "Not programmed for this value type yet: 99");
    EXPECT_FAILS(database["noId"]["child"], "Không thể set changed cho node không có nodeId");
    // Tried twice, because a failed load must not leave the node looking loaded and empty.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(database["bad"].ChildCount(), FormatError);

    // n.102 lists itself as a child, so a deletion that follows ids without noticing the repeat
    // would never end.
    database.DeleteChild("loop");
    database.CloseDatabase();
    EXPECT_EQ(log.Take("Chưa code cho value type này: 99"), 1);
    // The value of an unknown type is lost on rewriting, but its type number is kept.
    EXPECT_THAT(StoredRecords()["db"], testing::HasSubstr(R"("future":{"nType":99})"));
    EXPECT_FALSE(StoredRecords().contains("n.102"));
}

TEST_F(RecordTest, WhatAnotherProgramWroteLosesNoChild) {
    std::string childs = R"("":{"nType":10,"val":"no key"})";
    for (int child = 0; child < 12; ++child)
        childs += fmt::format(R"(,"c{0}":{{"nType":20,"val":{0}}})", child);
    // An unknown member nested 600 levels deep must be skipped without the record counting as
    // damaged.
    std::string deepMember;
    for (int level = 0; level < 600; ++level) deepMember += R"({"x":)";
    deepMember += "1" + std::string(600, '}');
    PlantRecords({{"db", R"({"nIdSeq":101,"childs":{"node":{"nType":1,"nId":101}}})"},
                  {"n.101", R"({"other":)" + deepMember + R"(,"childs":{)" + childs + "}}"}});

    const SGNode node = Open()["node"];
    // The entry with the empty key plus c0 to c11.
    EXPECT_EQ(node.ChildCount(), 13);
    EXPECT_EQ(node["c11"].GetInt(), 11);
    EXPECT_EQ(node.GetChildAt(0).Key(), "");
    EXPECT_EQ(node.GetChildAt(0).GetString(), "no key");
    node["c0"].SetInt(100);
    node.GetDatabase().CloseDatabase();
    // The rewritten record begins with a cSeq that the planted one lacked, leaves out the unknown
    // member and keeps the order of the children.
    EXPECT_THAT(StoredRecords()["n.101"],
                testing::StartsWith(
                    R"({"cSeq":-1,"childs":{"":{"nType":10,"val":"no key"},"c0":{"nType":20,"val":100})"));
    EXPECT_FALSE(disk.Exists(Folder().parent_path() / "Damaged"));
}

TEST_F(RecordTest, FromJsonFillsOnlyWhatWasNeverLoaded) {
    const Database database = Open();
    const SGNode node = database["node"];
    // Both counters must follow the text: with cSeq 4 the next automatic key is 5, and nId 500
    // lifts the id counter to 500, so that later ids cannot collide with b.
    node.FromJson(R"({"cSeq":4,"childs":{"a":{"nType":20,"val":1},"b":{"nType":1,"nId":500}}})");
    EXPECT_EQ(node.AddChild().Key(), "5");
    // The node is filled by now, so this call is logged and changes nothing.
    node.FromJson("{}");
    EXPECT_EQ(log.Take("Do thời gian có hạn nên tính năng này hiện tại chỉ ở mức dùng để init"), 1);

    database.CloseDatabase();
    const Database reopened = Open();
    EXPECT_EQ(reopened["node"]["a"].GetInt(), 1);
    EXPECT_EQ(reopened.NodeIdSeq(), 500);
}

TEST_F(RecordTest, ThePreloadReadsTheChildrenOfARange) {
    for (const char* key : {"a", "b", "c"}) Open()["list"][key]["inner"]["value"].SetString(key);
    const SGNode list = Open()["list"];
    // The end index is not loaded, yet it must itself be a valid index: over three children (0, 3)
    // throws, and (0, 2) loads a and b.
    EXPECT_THROW(list.InitializeChildRange(0, 3), IndexError);
    EXPECT_THROW(list.InitializeChildRange(-1, 1), IndexError);
    EXPECT_FAILS(list.InitializeChildRange(2, 1), "FromIndex cannot larger toIndex");

    list.InitializeChildRange(0, 2);
    EXPECT_TRUE(list["b"].IsInitialized());
    EXPECT_FALSE(list["c"].IsInitialized());
    // Since a and b are loaded, the one failing operation hits the reading of c. The repeated call
    // must then succeed, which shows that the failure was not remembered.
    disk.FailAfter(0, false);
    EXPECT_THROW(list.InitializeAllChild(), IoError);
    list.InitializeAllChild();
    EXPECT_TRUE(list["c"].IsInitialized());
    // The preload goes one level down; deeper nodes are read when they are used.
    EXPECT_FALSE(list["c"]["inner"].IsInitialized());
    EXPECT_EQ(list["c"]["inner"]["value"].GetString(), "c");
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
