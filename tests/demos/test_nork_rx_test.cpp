/*
 * Runs the reactive demo object on a simulated platform, feeds it clicks, keys and a changed
 * value, and then checks when its log lines appear as time passes.
 */
#include "demos/rx/test_nork_rx.h"

#include "rx/register.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::RxSystem::Examples {
namespace {

class RxDemonstration : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterRx(types); }

    void Press(const std::string& key) {
        // Press and release go in together, and the frames run afterwards let the demo react
        // before the next key.
        GetPlatform().Inject(KeyEvent{key, true});
        GetPlatform().Inject(KeyEvent{key, false});
        RunFrames();
    }
};

TEST_F(RxDemonstration, AnswersItsKeysAndButtonsInTheLog) {
    const Ref<TestNorkRx> demonstration = Spawn<TestNorkRx>();
    for (const int button : {0, 1}) GetPlatform().Inject(PointerEvent{PointerAction::Press, {}, 0, button});
    for (const char* key : {"2", "2", "3", "3"}) Press(key);
    demonstration->hp.SetValue(2.5f);
    demonstration->LogDelay();

    // The waits add up, and each pair brackets a delay: "Delay" is absent at 0.8 seconds and there
    // at 1.1, "Wait TimeOut" comes between 2.8 and 3.2, "Wt finished" between 4.8 and 5.2. Rows
    // with a wait of 0 check the same moment as the row before.
    const struct {
        double wait;
        const char* line;
        int count;
    } timeline[] = {{0, "Nothing in your eyes", 1},
                    {0, "OnTimeout", 1},
                    {0, "On Hp Changed: 2.5", 1},
                    {0, "Start TestWaitTokenTimeout", 2},
                    {0, "Call Run Action Delay", 1},
                    {0.8, "Delay", 0},
                    {0.3, "Delay", 1},
                    {1.7, "Wait TimeOut", 0},
                    {0.4, "Wait TimeOut", 2},
                    {0, "Log Delay", 1},
                    {1.6, "Wt finished", 0},
                    {0.4, "Wt finished", 2}};
    for (const auto& [wait, line, count] : timeline) {
        RunSeconds(wait);
        EXPECT_EQ(log.Take(line), count) << line;
    }
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem::Examples
