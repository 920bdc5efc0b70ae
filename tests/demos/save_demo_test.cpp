/*
 * Taps the save demo's buttons in a fixed order, then checks both the lines it logged and the
 * values left in the default database.
 */
#include <gmock/gmock.h>

#include "save/save_game.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

namespace SaveGame = Brask::SaveGameSystem::SaveGame;

TEST(SaveDemo, ItsKeysWorkOnTheDefaultDatabase) {
    const TempFolder data;
    LogWatch log;
    Driver driver({.device = {.dataFolder = data.Get()}, .demo = "save"});
    // The order matters because the taps share one database: buttonTestBigValue comes twice, the
    // second time after the logout and the level setup.
    for (const char* key : {"buttonTestBigValue", "buttonTestSet100Level", "buttonLogout",
                            "buttonTestInitialize1000Level", "buttonTestBigValue", "buttonTestReadFile"}) {
        driver.Tap(key);
    }
    for (const char* line : {"b3: 2", "b1: 2", "b2: 3", "b3: 4", "Set 100 level: ", "Could not find file"}) {
        // Each line must occur exactly once, so a button that acts twice fails too.
        EXPECT_EQ(log.Take(line), 1) << line;
    }
    EXPECT_EQ(SaveGame::Default()["cmn"]["cc"].GetInt(), 2);
    EXPECT_TRUE(SaveGame::Default()["campaign_level"][100].IsInitialized());
    EXPECT_EQ(SaveGame::Default()["campaign_level"][100]["starReached"].GetInt(), 3);
}

}  // namespace
}  // namespace Rungs
