/*
 * Speaks to the driver as a tool would, with a line of text in and a line of JSON out, on the
 * audio demo in a temporary data folder. The tests check that answers report only what is new,
 * that coordinates mean the same to looking, tapping and picturing, and that saved settings
 * outlive a restart. Bad commands and arguments must be refused, the commands without running a
 * frame.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/register.h"
#include "base/files/file_system.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/ui/controls/slider.h"
#include "platform/display.h"
#include "platform/image_codec.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/protocol.h"

namespace Rungs {
namespace {

using Json = nlohmann::json;

struct DriverTest : testing::Test {
    // The old driver is destroyed before the new one is built. Both use the same data folder, so a
    // second `Start` in a test is the next run of the same player.
    void Start(const std::string& size = "540x960") {
        driver.reset();
        driver.emplace(ParseDriverArguments(
            std::vector<std::string>{"--data", data.Get(), "--demo", "audio", "--size", size}));
    }

    Json Say(const std::string& command) { return Json::parse(Answer(*driver, command)); }

    // Begins with a space, so that points can be joined straight onto a command: "tap" and (10,
    // 20) give "tap 10.000000 20.000000".
    static std::string Words(Vec2 point) {
        return " " + std::to_string(point.x) + " " + std::to_string(point.y);
    }

    TempFolder data;
    std::optional<Driver> driver;
};

TEST_F(DriverTest, EachAnswerTellsWhatHappenedSinceTheLast) {
    Start();
    Log::Error("something broke");
    EXPECT_EQ(Say("key 0")["errors"], Json::array({"something broke"}));
    // The error was handed over with the first answer, and so was the first sound, which is why
    // one sound is listed here and not two.
    EXPECT_EQ(Say("key 0")["sounds"], Json::array({"right_answer"}));
    Say("pause");
    Say("wait 60");
    Say("resume");
    // Nothing is left to report at the end, and the time includes the 60 seconds waited while
    // paused.
    EXPECT_EQ(
        Say("quit"),
        Json::parse(R"({"ok": true, "time": 60.1, "scene": "Demos/audio", "errors": [], "sounds": []})"));
}

TEST_F(DriverTest, LookTapAndShotAgreeInAnyWindow) {
    // 540 by 960 is 9:16; the second window is wider than that and the third narrower.
    for (const PixelSize size : {PixelSize{540, 960}, {1000, 600}, {200, 900}}) {
        SCOPED_TRACE(size.width);
        Start(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Asks for another resolution in mid-run. The picture below must still have the size of
        // the window.
        Screen::SetResolution(300, 1000);
        Say("wait 0.1");

        // An item need not have a text, so the search falls back to an empty one instead of
        // throwing.
        const Json items = Say("look")["items"];
        const auto label = std::ranges::find(items, "Interface click",
                                             [](const Json& item) { return item.value("text", ""); });
        ASSERT_NE(label, items.end());
        EXPECT_EQ((*label)["tappable"], true);
        const Json& rect = (*label)["rect"];
        const Vec2 centre = Rect{rect[0], rect[1], rect[2], rect[3]}.Center();

        const auto shot = [&] {
            Say("shot " + (data.Get() / "a shot.png").string());
            return DecodePng(FileSystem::Disk().Read(data.Get() / "a shot.png").value());
        };
        const Pixels shown = shot();
        ASSERT_EQ(shown.Size(), size);
        // Only a window that the portrait area does not fill has bands, and its top left corner
        // then lies in one.
        if (PortraitArea(size) != PixelRect{0, 0, size.width, size.height}) {
            EXPECT_EQ(shown.At(0, 0), kBandColor) << "as the game's window shows them";
        }
        // The point comes from `look` and is used unchanged, so the click proves that both count
        // pixels alike.
        EXPECT_EQ(Say("tap" + Words(centre))["sounds"], Json::array({"click"}));
        FindObject("Stage/Body/Keys/buttonClick")->SetActive(false);
        FindObject("Stage/Body/Keys/toggleControls")->SetActive(false);
        Say("wait 0.1");
        // With the key hidden, the pixel at the same point must differ, which ties the picture to
        // these coordinates as well.
        EXPECT_NE(shot().At(centre.x, centre.y), shown.At(centre.x, centre.y));
    }
}

TEST_F(DriverTest, WhatADragSavedIsThereOnTheNextRun) {
    Start();
    driver->Tap("toggleControls");
    const Vec2 centre = driver->Find("rowMusic/slider").value().rect.Center();
    // The drag ends at the middle of the slider, so about 0.5 should be saved. It starts 90 to the
    // right, so that the value comes from the movement.
    Say("drag" + Words(centre + Vec2(90, 0)) + Words(centre) + " 0.2");

    Start();
    driver->Tap("toggleControls");
    EXPECT_EQ(driver->Text("rowMusic"), "Music");
    EXPECT_NEAR(FindComponent<Slider>()->Value(), 0.5, 0.02);
    EXPECT_THROW(driver->Tap("rowMusic/toggleControls", 1), KeyNotFoundError);
}

TEST_F(DriverTest, RefusesBadCommandsAndRunsNoFrameForThem) {
    Start();
    for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "tap 1",
                                "tap a b", "drag 1 1 2 2 -1", "key", "key NoSuchKey", "shot",
                                "shot /no/such/folder/a.png", "quit now", "\xff"}) {
        // `Say` parses the answer, so even the lone byte 0xFF must be met with valid JSON.
        const Json answer = Say(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer.value("message", ""), "") << command;
        // Checked after each command on one driver, so a single frame run for any of them would
        // show from there on.
        EXPECT_EQ(answer["time"], 0) << command;
    }
}

TEST(DriverArguments, AreReadOrRefused) {
    using Arguments = std::vector<std::string>;
    const DriverOptions options = ParseDriverArguments(Arguments{
        "--data", "/d", "--now", "2027-01-02T03:04:05", "--seed", "9", "--adverts", "none", "--locale", "C"});
    EXPECT_EQ(options.device.now, DateTime(2027, 1, 2, 3, 4, 5));
    EXPECT_EQ(options.device.seed, 9u);
    EXPECT_EQ(options.device.locale, "C");
    EXPECT_FALSE(options.game.houseAdverts);

    // Each pair follows a good `--data`, so the pair itself must be what is refused.
    const std::pair<const char*, const char*> refused[] = {{"--data", ""},       {"--size", "0x9"},
                                                           {"--size", "9,9"},    {"--now", "noon"},
                                                           {"--adverts", "all"}, {"--fast", "1"}};
    for (const auto& [name, value] : refused)
        EXPECT_THROW(ParseDriverArguments(Arguments{"--data", "/d", name, value}), ArgumentError)
            << name << value;
}

}  // namespace
}  // namespace Rungs
