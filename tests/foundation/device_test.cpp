/*
 * Checks vibration, the Play services query, the choice of frame rate and the visibility test
 * against a simulated device. Calls to the platform end up in a recording bridge, and CallsOf
 * picks out the arguments of those with a given name, in the order they were made. Answers and
 * device properties are set on the fakes before the code under test asks for them.
 */
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "foundation/device/frame_rate_optimizer.h"
#include "foundation/device/vibration.h"
#include "foundation/format/extension.h"
#include "platform/device/recording_bridge.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_display.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

using testing::ElementsAre;
using Arguments = std::vector<PlatformValue>;

class Device : public FoundationTest {
protected:
    std::vector<Arguments> CallsOf(std::string_view name) {
        std::vector<Arguments> found;
        for (const PlatformCall& call : GetPlatform().FakeBridge().Calls()) {
            if (call.name == name) found.push_back(call.arguments);
        }
        return found;
    }
};

TEST_F(Device, TheVibratorIsLookedUpOnceAndGetsSixtyFourBitTimes) {
    Vibration::VibratePeek();
    Vibration::VibratePop();
    Vibration::VibrateNope();
    EXPECT_THAT(CallsOf("vibrate"), ElementsAre(Arguments{std::int64_t{25}}, Arguments{std::int64_t{15}},
                                                Arguments{std::vector<std::int64_t>{0, 5, 5, 5}, -1}));
    // Three vibrations have been made by now, yet the service was fetched once, so it is kept
    // between calls.
    EXPECT_THAT(CallsOf("getSystemService"), ElementsAre(Arguments{std::string("vibrator")}));

    GetPlatform().FakeBridge().SetResult("hasVibrator", true);
    EXPECT_TRUE(Vibration::HasVibrator());
}

TEST_F(Device, OnlyAPhoneIsAskedForItsServicesAndOnlyOnce) {
    GetPlatform().FakeBridge().SetResult("isGooglePlayServicesAvailable", 2);
    // The bridge would answer 2, which counts as not available, so true here means that it was not
    // asked at all.
    EXPECT_TRUE(Extension::IsPlayServicesAvailable());
    GetPlatform().FakeDevice().system = SystemKind::Android;
    // The second call runs only because the first returns false; together they leave a single
    // recorded query.
    EXPECT_FALSE(Extension::IsPlayServicesAvailable() || Extension::IsPlayServicesAvailable());
    EXPECT_EQ(CallsOf("isGooglePlayServicesAvailable").size(), 1u);
}

TEST_F(Device, TheFrameRateSuitsTheDisplay) {
    // Rates snap to fixed steps, not to the nearest one: 63 goes down to 60 but 64 goes up to 75.
    // The zero must come last, since it leaves the previous target of 244 in place and logs a
    // message.
    const std::pair<int, int> cases[] = {{60, 60},   {63, 60},   {64, 75},   {24, 30}, {143, 140},
                                         {145, 144}, {243, 240}, {244, 244}, {0, 244}};
    for (const auto& [hertz, rate] : cases) {
        GetPlatform().FakeDisplay().SetRefreshRate(hertz);
        Brask::Utilities::FrameRateOptimizer::Optimize();
        EXPECT_EQ(Screen::TargetFrameRate(), rate) << hertz;
    }
    EXPECT_EQ(log.Take("Refresh Rate is zero, please wait a frame to get refresh rate"), 1);
}

TEST_F(Device, APointIsVisibleInsideTheViewAndAheadOfTheCamera) {
    // Half the height is 5, so in the 9 by 16 window half the width is about 2.8: an x of -2 is
    // inside and -3 is not.
    Spawn<Camera>()->SetOrthographicSize(5);
    EXPECT_TRUE(Extension::isVisible({-2, 4.9f, 1}));
    for (const Vec3& point : {Vec3(0, 5.1f, 1), Vec3(-3, 0, 1), Vec3(0, 0, -1)}) {
        EXPECT_FALSE(Extension::isVisible(point)) << point.x << ' ' << point.y;
    }
}

}  // namespace
}  // namespace Rungs
