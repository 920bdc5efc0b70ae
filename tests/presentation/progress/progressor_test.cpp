/*
 * Checks which events a progress bar raises, in what order, and how its animated value follows the
 * real one. Make builds a bar with one scripted view and writes the calls into `heard` as a short
 * text, so a test can compare a whole sequence at once. Small letters stand for the real value and
 * progress, capitals for the animated ones. The animated pair follows at once, glides over frames
 * or is set by hand, depending on the mode.
 */
#include "presentation/progress/progressor.h"

#include <gtest/gtest.h>

#include "base/text/format.h"
#include "engine/essentials.h"
#include "presentation/progress/register.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::UI::ProgressSystem {
namespace {

struct ScriptedView : ProgressTarget {
    void UpdateTarget(const Progressor&) override { onUpdate(); }
    Callback<> onUpdate;
};

class ProgressorTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterProgressSystem(types); }

    /// Writes each event into `heard` as a letter and its number, and each update of the views as "view".
    void Make(const std::string& fields = "{}") {
        bar = InstantiateJson("{\"Progressor\": " + fields + "}")->GetComponent<Progressor>();
        view = Spawn<ScriptedView>();
        bar->AddProgressTarget(view);
        RunFrames();
        // Attaching a view updates it and the first frame may raise events, so recording starts
        // from a clean string and a bar at rest.
        heard.clear();
        view->onUpdate = [this] { heard += "view "; };
        const auto note = [this](const char* letter) {
            return [this, letter](float number) { heard += FormatInvariant("{0}{1:0.##} ", letter, number); };
        };
        bar->onValueChanged.AddListener(note("v"));
        bar->onProgressChanged.AddListener(note("p"));
        bar->onAnimateValueChanged.AddListener(note("V"));
        bar->onAnimateProgressChanged.AddListener(note("P"));
    }

    Ref<Progressor> bar;
    Ref<ScriptedView> view;
    std::string heard;
};

// The order is fixed: views first, then value and progress, then the animated pair. A setter that
// changes nothing is silent, except SetMaxValue, which reports the progress even for the same
// maximum.
TEST_F(ProgressorTest, EachSetterReportsWhatItChanged) {
    const char* instant = R"({"maxValue": 10, "value": 2, "animateValue": 2})";
    const char* custom = R"({"maxValue": 10, "value": 2, "animateValue": 2, "animateValueMode": "Custom"})";
    const struct {
        const char* name;
        const char* fields;
        void (Progressor::*set)(float);
        float number;
        const char* heard;
    } cases[] = {{"value", instant, &Progressor::SetValue, 3, "view v3 p0.3 V3 P0.3 "},
                 {"same value", instant, &Progressor::SetValue, 2, ""},
                 {"clamped", custom, &Progressor::SetValue, 99, "view v10 p1 "},
                 {"silent", instant, &Progressor::SetProgressSilent, 0.5f, "view "},
                 {"animate value", custom, &Progressor::SetAnimateProgress, 0.5f, "view V5 P0.5 "},
                 {"inverse", custom, &Progressor::SetInverseProgress, -1, "view v10 p1 "},
                 {"both", custom, &Progressor::SetValueAndAnimateValue, 4, "view v4 p0.4 V4 P0.4 "},
                 {"editor", instant, &Progressor::SetValue_Editor, 4, "view v4 p0.4 "},
                 {"minimum, instant", instant, &Progressor::SetMinValue, 5, "view v5 p0 P0 "},
                 {"minimum, custom", custom, &Progressor::SetMinValue, 5, "view v5 p0 V5 P0 "},
                 {"same minimum", instant, &Progressor::SetMinValue, 0, ""},
                 {"same maximum", instant, &Progressor::SetMaxValue, 10, "view p0.2 P0.2 "},
                 {"minimum past the maximum", instant, &Progressor::SetMinValue, 20, "view v20 p0 P0 "},
                 {"whole numbers", R"({"maxValue": 10.9, "wholeNumbers": true})", &Progressor::SetValue, 3.7f,
                  "view v3 p0.3 V3 P0.3 "}};
    for (const auto& [name, fields, set, number, expected] : cases) {
        Make(fields);
        ((*bar).*set)(number);
        EXPECT_EQ(heard, expected) << name;
    }
}

TEST_F(ProgressorTest, ASmoothBarGlidesInGameTimeWhileItIsEnabled) {
    Make(R"({"animateValueMode": "Smooth"})");
    bar->SetProgress(1);
    // Only the real value jumps. The animated one waits for frames, so no capital letters appear
    // yet.
    EXPECT_EQ(heard, "view v1 p1 ");
    // The glide covers 2 per second of game time: 0.2 in each step of 0.1 seconds, or 0.1 at half
    // speed. While hidden or in custom mode it stands still, then goes on from where it stopped
    // towards 0.9. The last step needs only 0.05 and must stop at 0.65 without overshooting.
    const struct {
        const char* name;
        std::function<void()> act;
        float progress;
    } steps[] = {
        {"gliding", [] {}, 0.2f},
        {"half speed", [] { Time::SetScale(0.5f); }, 0.3f},
        {"hidden", [&] { bar->Object().SetActive(false), bar->SetProgress(0.9f), Time::SetScale(1); }, 0.3f},
        {"shown", [&] { bar->Object().SetActive(true); }, 0.5f},
        {"custom", [&] { bar->SetAnimateValueMode(AnimateValueMode::Custom); }, 0.5f},
        {"smooth again", [&] { bar->SetAnimateValueMode(AnimateValueMode::Smooth); }, 0.7f},
        {"turned back", [&] { bar->SetProgress(0.65f); }, 0.65f}};
    for (const auto& [name, act, progress] : steps) {
        act();
        RunSeconds(0.1);
        EXPECT_NEAR(bar->AnimateProgress(), progress, 1e-4) << name;
    }
    heard.clear();
    // A bar that has reached its goal must not go on updating views or raising events.
    RunFrames(2);
    EXPECT_EQ(heard, "");
}

TEST_F(ProgressorTest, AThrowingViewEndsThePassAndAThrowingListenerItsPair) {
    Make();
    const Ref<ScriptedView> broken = Spawn<ScriptedView>();
    broken->onUpdate = [] { throw Error("broken view"); };
    EXPECT_FALSE(bar->AddProgressTarget(view));
    EXPECT_TRUE(bar->RemoveProgressTarget(view));
    // Attaching updates the view and so passes its exception on, but the view stays attached.
    // Adding `view` again afterwards puts it behind the broken one, which is why it had to be
    // removed first.
    EXPECT_THROW(bar->AddProgressTarget(broken), Error);
    EXPECT_TRUE(bar->AddProgressTarget(view));
    bar->onValueChanged.AddListener([](float) { throw Error("broken listener"); });
    heard.clear();

    bar->SetValue(1);
    // The broken view ends the pass over the views, so "view" is missing. The broken listener
    // comes after the one that writes v1 and also stops p1, but the animated pair is raised
    // separately and still arrives. Both exceptions are logged instead of leaving SetValue.
    EXPECT_EQ(heard, "v1 V1 P1 ");
    EXPECT_EQ(log.Take("broken"), 2);
}

TEST_F(ProgressorTest, AnUnknownModeIsLogged) {
    Make();
    // The cast makes a number that no enum member has. Setting it and then changing the value must
    // not throw, and leaves one entry of each message in the log.
    bar->SetAnimateValueMode(static_cast<AnimateValueMode>(7));
    bar->SetValue(1);
    EXPECT_EQ(log.Take("Not code for AnimateValueMode: 7"), 1);
    EXPECT_EQ(log.Take("Chưa code cho animate value này: 7"), 1);
}

}  // namespace
}  // namespace Rungs::Brask::UI::ProgressSystem
