/*
 * Drives the adverts demo by its buttons and checks that the interstitial, rewarded, app-open and
 * banner formats each appear and finish, judging by the log, the close button and one pixel of the
 * screen.
 */
#include <gmock/gmock.h>

#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

TEST(AdvertsDemo, EachKeyBringsItsFormat) {
    const TempFolder data;
    LogWatch log;
    Driver driver({.device = {.dataFolder = data.Get()}, .demo = "adverts"});
    const auto cardIsUp = [&] { return driver.Find("House Advert/buttonClose").has_value(); };
    // One pixel near the bottom edge stands for the banner: its colour is noted while the banner
    // shows and compared after hiding and reloading.
    const auto bottomLeft = [&] {
        const Pixels shot = driver.Shot();
        return shot.At(shot.width / 8, shot.height - 10);
    };
    driver.Wait(4);
    const Rgba withBanner = bottomLeft();

    driver.Tap("buttonInterstitial");
    EXPECT_TRUE(cardIsUp());
    driver.Tap("House Advert/buttonClose");
    EXPECT_EQ(log.Take("Interstitial done"), 1);

    driver.Tap("buttonRewarded");
    // No reward may be logged after 4.5 seconds, but it must be there after 5.5, before the card
    // is closed.
    driver.Wait(4.5);
    EXPECT_EQ(log.Take("Reward granted"), 0);
    driver.Wait(1);
    EXPECT_EQ(log.Take("Reward granted"), 1);
    driver.Tap("House Advert/buttonClose");

    driver.Tap("buttonAppOpen");
    EXPECT_TRUE(cardIsUp());
    driver.Tap("House Advert/buttonClose");
    EXPECT_EQ(log.Take("App-open advert done"), 1);
    EXPECT_FALSE(cardIsUp());

    driver.Wait(30);
    driver.Tap("buttonHideBanner");
    EXPECT_NE(bottomLeft(), withBanner);
    driver.Tap("buttonReloadBanner");
    driver.Wait(0.5);
    EXPECT_EQ(bottomLeft(), withBanner);
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Rungs
