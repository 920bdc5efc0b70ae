/*
 * Opens each demo in the catalogue in turn, runs it for two seconds and quits, expecting no errors
 * and no missing glyphs.
 */
#include "demos/catalogue.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

TEST(Demonstrations, EachOpensRunsAndQuitsWithoutAnError) {
    // Without this an empty catalogue would pass, as the loop would check nothing.
    ASSERT_THAT(DemoNames(), testing::Not(testing::IsEmpty()));
    for (const std::string& name : DemoNames()) {
        SCOPED_TRACE(name);
        const TempFolder data;
        Driver driver({.device = {.dataFolder = data.Get()}, .demo = name});
        driver.Wait(2);
        for (const ScreenItem& item : driver.Look()) EXPECT_EQ(item.missingGlyphs, 0) << item.path;
        driver.Quit();
        EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Rungs
