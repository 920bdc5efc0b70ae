/*
 * Taps two buttons of the widgets demo and checks that each plays one click and causes no error.
 */
#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

TEST(WidgetsDemo, ATapSoundsOnceWithEitherEffect) {
    const TempFolder data;
    Driver driver({.device = {.dataFolder = data.Get()}, .demo = "widgets"});
    for (const char* key : {"buttonThree", "buttonTen"}) {
        driver.Tap(key);
        driver.Wait(0.5);
        // Exactly one element, so a doubled sound fails as well.
        EXPECT_THAT(driver.TakeSounds(), testing::ElementsAre("click")) << key;
    }
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Rungs
