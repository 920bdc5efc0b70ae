/*
 * Drives the two reward demos and checks that the effects arrive at the right sums, one on the
 * money label and one in the log.
 */
#include <gmock/gmock.h>

#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

TEST(RewardDemos, EachClickOnTheMoneyLabelCountsFiftyCoinsIn) {
    const TempFolder data;
    Driver driver({.device = {.dataFolder = data.Get()}, .demo = "money-label"});
    driver.Tap("buttonPlusCoin");
    // Half a second in, the gain of 50 shows but the total has not moved; a second later it is
    // $50.
    driver.Wait(0.5);
    EXPECT_EQ(driver.Text("textAmount"), "$0");
    EXPECT_EQ(driver.Text("Short"), "50");
    driver.Wait(1);
    EXPECT_EQ(driver.Text("textAmount"), "$50");
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

TEST(RewardDemos, BothFlyEffectsDeliverTheWholeTotal) {
    const TempFolder data;
    LogWatch log;
    Driver driver({.device = {.dataFolder = data.Get()}, .demo = "fly-effect"});
    driver.Tap("buttonCollect");
    driver.Tap("buttonCollectGems");
    driver.Wait(1.5);
    // Two buttons were tapped, so each effect must report its total once.
    EXPECT_EQ(log.Take("Total: 3500"), 2);
}

}  // namespace
}  // namespace Rungs
