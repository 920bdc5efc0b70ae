/*
 * Runs the outer loop with injected pause, resume and quit events and a simulated clock, and
 * checks which hooks run and how much time the frames take.
 */
#include "engine/device/main_loop.h"

#include "engine/device/screen.h"
#include "platform/headless/headless_display.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using MainLoopTest = EngineTest;

struct Diary : Component {
    void OnFrame() override { text += "frame "; }
    void OnPause(bool paused) override { text += paused ? "pause " : "resume "; }
    void OnQuit() override { text += "quit"; }

    std::string text;
};

TEST_F(MainLoopTest, RunsNoFramesWhilePausedAndPausesBeforeItQuits) {
    const Ref<Diary> diary = Spawn<Diary>();
    GetPlatform().Inject(LifeCycleEvent::Pause);
    for (int i = 0; i < 5; ++i) RunTurn(GetEngine());
    GetPlatform().Inject(LifeCycleEvent::Resume);
    // Two turns bring the resume and a single frame. Quitting then sends a pause first and runs no
    // further frame.
    for (int i = 0; i < 2; ++i) RunTurn(GetEngine());
    GetPlatform().Inject(LifeCycleEvent::Quit);
    RunMainLoop(GetEngine());
    EXPECT_EQ(diary->text, "pause resume frame pause quit");
}

TEST_F(MainLoopTest, SleepsAwayWhatIsLeftOfEachFrame) {
    // Sixty frames each. No target and -1 both follow the 120 Hz display: 60 / 120 = 0.5 s. A
    // target of 30 takes 2 s, work included. Work of 0.05 s is longer than 1/60 s, so nothing is
    // left to sleep: 60 * 0.05 = 3 s.
    const struct {
        std::optional<int> target;
        double work, total;
    } cases[] = {{std::nullopt, 0, 0.5}, {30, 0.01, 2}, {-1, 0.001, 0.5}, {60, 0.05, 3}};
    for (const auto& row : cases) {
        Restart();
        GetPlatform().FakeDisplay().SetRefreshRate(120);
        Screen::SetTargetFrameRate(row.target);
        GetEngine().On(Phase::Draw).Add([&] {
            GetPlatform().GetClock().Advance(row.work);
            if (Time::FrameNumber() == 60) GetPlatform().Inject(LifeCycleEvent::Quit);
        });
        RunMainLoop(GetEngine());
        EXPECT_NEAR(GetPlatform().GetClock().Seconds(), row.total, 1e-6) << row.work;
    }
}

}  // namespace
}  // namespace Rungs
