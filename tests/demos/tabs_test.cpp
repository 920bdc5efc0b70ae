/*
 * Drives the tabs demo by drags, buttons and a key, and checks which page comes to rest. Outer
 * pages are recognised by a centred caption, inner ones by the colour of a single pixel.
 */
#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

/// In a window 540 wide, where a page is 500.
class TabsDemo : public testing::Test {
protected:
    void ExpectCentred(std::string_view path) {
        // The page needs time to settle before it is measured; the middle of the window is 540 / 2
        // = 270.
        driver.Wait(1);
        const auto item = driver.Find(path);
        ASSERT_TRUE(item) << path;
        EXPECT_NEAR(item->rect.Center().x, 270, 1) << path;
        EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    }

    const TempFolder data;
    Driver driver{{.device = {.dataFolder = data.Get()}, .demo = "tabs"}};
};

TEST_F(TabsDemo, PagesSwipeFlingAndSnap) {
    // Each step starts on the page where the one before ended, so the order is part of the test. A
    // slow drag must pass half a page, 250: 150 snaps back and 300 goes on. A quick flick needs
    // only 100, and even 440 in 0.05 seconds moves one page.
    const struct {
        const char* gesture;
        float from, to;
        double seconds;
        std::string page;
    } steps[] = {{"a short slow drag snaps back", 400, 250, 1, "Coins"},
                 {"a pull past the first page springs back", 100, 450, 0.2, "Coins"},
                 {"a slow drag past the middle snaps on", 450, 150, 1.5, "Friend"},
                 {"a short flick goes on", 400, 300, 0.1, "Cups"},
                 {"a flick back", 200, 300, 0.1, "Friend"},
                 {"a long hard fling goes one page only", 500, 60, 0.05, "Cups"},
                 {"a slow swipe back", 100, 450, 2, "Friend"}};
    for (const auto& [gesture, from, to, seconds, page] : steps) {
        SCOPED_TRACE(gesture);
        driver.Drag({from, 600}, {to, 600}, seconds);
        ExpectCentred(page + "/Caption");
    }
}

TEST_F(TabsDemo, ButtonsAndPathsOpenPagesAtBothLevels) {
    driver.Tap("tabCups");
    ExpectCentred("Cups/Caption");
    driver.Key("1");
    driver.Wait(1);
    // The point lies on the inner page, so its colour tells which of the three is open.
    const auto medal = [&] { return driver.Shot().At(200, 640); };
    const Rgba silver = medal();
    driver.Tap("tabGold");
    driver.Wait(1);
    const Rgba gold = medal();
    EXPECT_NE(gold, silver);
    // A button that keeps its look still opens its tab.
    driver.Tap("tabBronze");
    driver.Wait(1);
    EXPECT_NE(medal(), silver);
    EXPECT_NE(medal(), gold);
    driver.Tap("tabSilver");
    driver.Wait(1);
    EXPECT_EQ(medal(), silver);
}

}  // namespace
}  // namespace Rungs
