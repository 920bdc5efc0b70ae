/*
 * Checks tweens that move, scale and turn a box over simulated time, alone, in sequences and as a
 * preset component. Tests start a tween, run some seconds and compare the transform, the handle
 * and the notes left by callbacks. A handle reads false once its tween has completed, and calls on
 * it then do nothing. All tests share one box, so those that loop over cases reset it and kill
 * what still runs before the next case.
 */
#include <gmock/gmock.h>

#include "engine/essentials.h"
#include "engine/tween/preset_tween.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = &SceneObject::Create("Box")->GetTransform();
    }
    float X() const { return box->LocalPosition().x; }
    Tween MoveTo(float x, float seconds) {
        return Tweens::LocalPosition(box, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    // The text is captured by value, so the callback can outlive the argument. It writes to the
    // fixture's notes, whose order the tests compare.
    Callback<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<Transform> box;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutFromTheValueAtItsFirstStepAndCompletesOnce) {
    const Tween tween =
        Tweens::LocalPosition(box, {0.7f, 0, 0}, 1).OnComplete(Note("done")).OnKill(Note("killed"));
    // The box moves after the tween was made but before its first step, so the way starts at -0.3.
    // The default ease has covered 0.75 of it at half time: -0.3 + 0.75 * 1 = 0.45.
    box->SetLocalPosition({-0.3f, 0, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 0.45, 1e-4);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_FALSE(tween);
    // On a finished tween both calls are without effect: there is no second "done", and completing
    // does not count as a kill.
    tween.Complete();
    tween.Kill();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, DelaysLoopsAndCurvesShapeTheWay) {
    const struct {
        const char* name;
        std::function<Tween()> start;
        float seconds, x;
        bool running;
    } cases[] = {
        {"delay", [&] { return MoveTo(10, 1).SetDelay(1); }, 1.5f, 5, true},
        {"restart", [&] { return MoveTo(10, 1).SetLoops(3); }, 1.25f, 2.5f, true},
        {"on the way back", [&] { return MoveTo(10, 1).SetLoops(2, LoopMode::ThereAndBack); }, 1.25f, 7.5f,
         true},
        {"back again", [&] { return MoveTo(10, 1).SetLoops(2, LoopMode::ThereAndBack); }, 2, 0, false},
        {"for ever", [&] { return MoveTo(10, 1).SetLoops(kLoopForever); }, 4.5f, 5, true},
        {"no duration", [&] { return MoveTo(10, 0); }, 0.05f, 10, false},
        {"overshoot",
         [&] {
             // The curve is 2 long and is stretched over the tween's one second, so 0.5 seconds
             // reads it at time 1, where it gives 1.2 and so 12.
             return MoveTo(10, 1).SetEase(Curve({{0, 0}, {1, 1.2f}, {2, 1}}));
         },
         0.5f, 12, true},
        {"sequence", [&] { return Sequence().Append(MoveTo(10, 1)).AppendInterval(1).Append(MoveTo(0, 1)); },
         2.25f, 7.5f, true},
        {"sequence again", [&] { return Sequence().Append(MoveTo(10, 1)).Append(MoveTo(30, 1)).SetLoops(2); },
         2.5f, 5, true},
        {"sequence back",
         [&] {
             // One pass takes 2 seconds, so 3.75 is 1.75 into the way back. That mirrors 0.25
             // seconds of the first part and gives 2.5.
             return Sequence()
                 .Append(MoveTo(10, 1))
                 .Append(MoveTo(30, 1))
                 .SetLoops(2, LoopMode::ThereAndBack);
         },
         3.75f, 2.5f, true}};
    for (const auto& [name, start, seconds, x, running] : cases) {
        box->SetLocalPosition({0, 0, 0});
        const Tween tween = start();
        RunSeconds(seconds);
        EXPECT_NEAR(X(), x, 1e-3) << name;
        EXPECT_EQ(static_cast<bool>(tween), running) << name;
        // The endless and unfinished tweens would otherwise go on moving the box in the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameStandsStill) {
    Time::SetScale(0);
    MoveTo(10, 1);
    // Real time is set on the sequence and carries over to the part inside it.
    Sequence().Append(Tweens::Scale(box, 2, 1)).SetRealTime();
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldToCountTheDegrees) {
    const struct {
        float to;
        Tweens::Turn turn;
        float afterAQuarter;
    } cases[] = {{-356, Tweens::Turn::Shortest, 1},
                 {-356, Tweens::Turn::Beyond360, 271},
                 {800, Tweens::Turn::Beyond360, 200}};
    // The short way from 0 to -356 is 4 degrees forward, a quarter of which is 1. Counted in full,
    // a quarter is -89, which reads back as 271, and 800 gives 200.
    for (const auto& [to, turn, afterAQuarter] : cases) {
        box->SetLocalEulerAngles({0, 0, 0});
        Tweens::Rotation(box, {0, 0, to}, 1, turn).SetEase(Ease::Linear);
        RunSeconds(0.25);
        EXPECT_NEAR(box->LocalEulerAngles().z, afterAQuarter, 0.01) << to;
        Tweens::KillAll(box);
    }
}

TEST_F(TweenTest, CompletingASequenceRunsEveryPartInOrder) {
    const Tween sequence = Sequence()
                               .AppendCallback(Note("first"))
                               .Append(MoveTo(10, 1).OnComplete(Note("moved")))
                               .Join(Tweens::Scale(box, 3, 2).SetEase(Ease::Linear))
                               .AppendCallback(Note("last"))
                               .OnComplete(Note("done"));
    RunSeconds(0.5);
    // Join starts together with the move, so after 0.5 of its 2 seconds the scale is 1 + 2 * 0.25
    // = 1.5.
    EXPECT_NEAR(box->LocalScale().x, 1.5, 1e-4);
    sequence.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("first", "moved", "last", "done"));
    // A part that loops for ever is refused, since nothing appended after it could get its turn.
    EXPECT_THROW(Sequence().Append(MoveTo(1, 1).SetLoops(kLoopForever)), ArgumentError);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceOrStartAnotherTween) {
    // The handle is declared first so that the callback can reach it by reference; it is assigned
    // before the first step runs.
    Tween sequence;
    sequence = Sequence()
                   .AppendCallback([&] {
                       sequence.Kill();
                       for (int i = 0; i < 100; ++i) Tweens::Scale(box, 2, 0.1f);
                   })
                   .Append(MoveTo(10, 0))
                   .OnComplete(Note("done"));
    RunSeconds(0.5);
    // The move has no duration and would be due in the same step, yet it must not happen once the
    // sequence is killed.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale().x, 2);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetOrOwner) {
    const Ref<SceneObject> other = SceneObject::Create();
    // The cases are a running tween, a paused one, a sequence that has not yet reached the part
    // using the box, and a tween of another object bound to the box.
    const Tween tweens[] = {MoveTo(1, 1), MoveTo(1, 1), Sequence().AppendInterval(5).Append(MoveTo(1, 1)),
                            Tweens::Scale(&other->GetTransform(), 2, 1).BindTo(box)};
    for (const Tween& tween : tweens) tween.OnComplete(Note("done")).OnKill(Note("killed"));
    tweens[1].Pause();
    Destroy(Ref(&box->Object()));
    RunSeconds(0.1);
    EXPECT_THAT(notes, ElementsAre("killed", "killed", "killed", "killed"));
}

TEST_F(TweenTest, WhatThrowsIsLoggedWithItsObjectAndStopsNothingElse) {
    Tweens::Value(box, 0, 1, 1, [](float) { throw Error("setter"); });
    Tweens::Scale(box, 2, 0.1f).OnComplete([] { throw Error("callback"); });
    MoveTo(10, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 10);
    // The setter would be called in each frame, so a single entry shows that its tween stops after
    // the first error.
    EXPECT_EQ(log.Take("setter"), 1);
    EXPECT_EQ(log.Take("Box"), 1);
}

TEST_F(TweenTest, APresetPausesRestsWhileHiddenAndPlaysAgainAfterAKill) {
    const Ref<SceneObject> mark = InstantiateJson(R"({"Transform": {"position": [2, 0, 0]},
        "PresetTween": {"property": "X", "to": 12, "duration": 1, "ease": "Linear"}})");
    const Ref<PresetTween> preset = mark->GetComponent<PresetTween>();
    const struct {
        const char* name;
        std::function<void()> act;
        float x;
    } steps[] = {{"not played", [] {}, 2},
                 {"played", [&] { preset->Play(); }, 4},
                 {"hidden", [&] { mark->SetActive(false); }, 4},
                 {"shown", [&] { mark->SetActive(true); }, 6},
                 {"paused", [&] { preset->Pause(); }, 6},
                 {"still paused", [&] { mark->SetActive(false), mark->SetActive(true); }, 6},
                 {"resumed", [&] { preset->Play(); }, 8},
                 {"killed", [&] { preset->Kill(); }, 8},
                 {"played again", [&] { preset->Play(); }, 4}};
    // The steps build on one another, and 0.2 seconds of play are worth 2 units. Showing the
    // object again does not lift a pause. Playing after a kill starts from the original 2 and not
    // from 8, which is why the last step expects 4.
    for (const auto& [name, act, x] : steps) {
        act();
        RunSeconds(0.2);
        EXPECT_NEAR(mark->GetTransform().LocalPosition().x, x, 1e-3) << name;
    }
}

}  // namespace
}  // namespace Rungs
