/*
 * Checks the plain preferences and the data files next to them, using one small record type for
 * both. Preferences hold records and lists as JSON text, and the tests restart the engine to prove
 * that they were really stored. Files are saved and loaded by bare name in the device data folder;
 * a damaged file or a name that leads elsewhere must end in an exception and leave the disk
 * unchanged.
 */
#include "data/prefs/i_prefs.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_files.h"
#include "tests/support/engine_test.h"

namespace Rungs::IPrefs {
namespace {

using IPrefsTest = EngineTest;

struct Score {
    void Fields(FieldList& fields) {
        fields("name", name);
        fields("points", points);
    }
    bool operator==(const Score&) const = default;

    std::string name;
    int points = 0;
};

// A non-ASCII letter and a negative number, so that encoding and sign are tested in both stores.
const Score kScore{"Zoë", -7};

TEST_F(IPrefsTest, KeepsRecordsAndListsAsJson) {
    Set("one", kScore);
    Set("many", std::vector{kScore, Score()});
    SetString("empty", "");
    Restart();
    EXPECT_EQ(Get<Score>("one"), kScore);
    EXPECT_THAT(GetList<Score>("many"), testing::ElementsAre(kScore, Score()));
    // A list is not stored as a bare array but inside an object, under "data".
    EXPECT_TRUE(Stored::Parse(GetString("many")).Find("data"));
    for (const char* key : {"absent", "empty"}) EXPECT_TRUE(GetList<Score>(key).empty()) << key;
    // "one" holds a record's text, so reading it as a number gives the caller's default.
    EXPECT_EQ(GetInt("one", 5), 5);
}

TEST_F(IPrefsTest, AFileThatCannotBeLoadedStaysAsItIs) {
    // A missing file is no error and loads as a default record, unlike a damaged one.
    EXPECT_EQ(FileData::LoadFile<Score>("score"), Score());
    FileData::SaveFile(kScore, "score");
    EXPECT_EQ(FileData::LoadFile<Score>("score"), kScore);
    EXPECT_THROW(FileData::LoadFile<JsonData<int>>("score"), FormatError);

    FileSystem& files = FileSystem::Disk();
    const Path file = FileData::DeviceDataPath() + "score";
    const std::string sound = *files.Read(file);
    // Built from a file that loads, so one byte less or one byte more is the only damage in the
    // second and third cases.
    const std::pair<const char*, std::string> cases[] = {{"empty", ""},
                                                         {"cut short", sound.substr(0, sound.size() - 1)},
                                                         {"too long", sound + "x"},
                                                         {"endless list", "\xDD\xFF\xFF\xFF\xFF"},
                                                         {"bottomless", std::string(1'000'000, '\x91')}};
    for (const auto& [name, damaged] : cases) {
        files.Write(file, damaged);
        EXPECT_THROW(FileData::LoadFile<Score>("score"), FormatError) << name;
        // The failed load must neither reset nor delete the file, so its bytes are compared
        // afterwards.
        EXPECT_EQ(files.Read(file), damaged) << name;
    }
}

TEST_F(IPrefsTest, RefusesNamesThatAreNotOfAFileDirectlyInTheFolder) {
    // A subfolder holds what is not this store's, such as a save database.
    FileSystem& files = FileSystem::Disk();
    const Path other = FileData::DeviceDataPath() + "sub/score";
    CreateFolders(files, FileData::DeviceDataPath() + "sub");
    // This file exists, so "sub/score" is refused for its name and not because nothing is there.
    files.Write(other, "kept");
    for (const char* name : {"../score", "a/../../score", "/tmp/score", "", ".", "sub/score"}) {
        EXPECT_THROW(FileData::SaveFile(kScore, name), ArgumentError) << name;
        EXPECT_THROW(FileData::LoadFile<Score>(name), ArgumentError) << name;
        EXPECT_THROW(FileData::DeleteFile(name), ArgumentError) << name;
    }
    EXPECT_EQ(files.Read(other), "kept");
}

TEST_F(IPrefsTest, ClearingTheFilesSparesThePreferences) {
    SetBool("kept", true);
    Save();
    FileData::SaveFile(1, "a");
    FileData::SaveFile(2, "b");
    EXPECT_THAT(FileData::GetNamesFile(), testing::ElementsAre("a", "b"));
    FileData::ClearSaveFile();
    EXPECT_TRUE(FileData::GetNamesFile().empty());
    Restart();
    EXPECT_TRUE(GetBool("kept"));
}

}  // namespace
}  // namespace Rungs::IPrefs
