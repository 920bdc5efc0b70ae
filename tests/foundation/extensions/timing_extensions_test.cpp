/*
 * Checks helpers whose results depend on time: waits for an animation state, layer weight tweens,
 * timers, mixer volumes and calendar days. The tests start something, advance the engine with
 * RunSeconds or RunFrames, and look at what has happened by then. Expected values sit just before
 * or after a known moment, so changing a duration means recalculating the waits around it.
 */
#include "engine/assets/template.h"
#include "foundation/extensions/animator_extension.h"
#include "foundation/extensions/audio_mixer_extension.h"
#include "foundation/extensions/date_time_extension.h"
#include "foundation/extensions/routine_extension.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using TimingExtensionsTest = EngineTest;

TEST_F(TimingExtensionsTest, AnAnimationReportsItsEndOnlyOnceItsTransitionIsOver) {
    using namespace AnimatorExtension;
    WriteAsset("Door.json", R"({"$type": "AnimationGraph", "triggers": ["open"], "layers": [{
        "states": [{"name": "Shut"}, {"name": "Open"}], "transitions": [{"to": "Open", "trigger": "open", "duration": 1.5}]}]})");
    AnimationPlayer& door =
        *InstantiateJson(R"({"AnimationPlayer": {"graph": "Door"}})")->GetComponent<AnimationPlayer>();
    door.SetTrigger("open");
    std::vector<float> timesLeft;
    // The transition ends after about 1.5 seconds, and that time counts towards the need. The
    // first wait has max(0, 1 - 1.5) = 0 seconds left, the second 2 - 1.5 = 0.5.
    for (const float need : {1.0f, 2.0f})
        OnFinishAnimation(door, door, "Open", need, 0.5f, [&](float left) { timesLeft.push_back(left); });
    RunSeconds(1.4);
    EXPECT_FALSE(IsAnimationFinished(door, "Open", 0.5f));
    RunSeconds(0.2);
    EXPECT_TRUE(IsAnimationFinished(door, "Base.Open", 0.5f));
    ASSERT_EQ(timesLeft.size(), 2u);
    EXPECT_EQ(timesLeft[0], 0);
    EXPECT_NEAR(timesLeft[1], 0.5, 0.05);

    int calls = 0;
    // IsAnimationFinished accepts the name with its layer, but this wait does not. The state is
    // already finished here, yet the callback still comes with a later frame, so calls stays 0
    // until one has run.
    for (const char* name : {"Open", "Base.Open"}) OnFinishAnimation(door, door, name, 1, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1) << "only the short name counts";
}

TEST_F(TimingExtensionsTest, TriggersAreTakenBackAndLayerWeightsTweened) {
    using namespace AnimatorExtension;
    WriteAsset("Door.json", R"({"$type": "AnimationGraph", "triggers": ["knock", "open"], "layers": [
        {"states": [{"name": "Shut"}, {"name": "Open"}], "transitions": [{"to": "Open", "trigger": "open"}]},
        {"name": "Glow", "weight": 0.5, "states": [{"name": "Lit"}]}]})");
    AnimationPlayer& door =
        *InstantiateJson(R"({"AnimationPlayer": {"graph": "Door"}})")->GetComponent<AnimationPlayer>();
    door.SetTrigger("open");
    // No frame may run between setting and resetting, or the trigger would already have opened the
    // door.
    ResetAllTrigger(door);
    DoLayerWeight(door, 1, 1, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_EQ(door.CurrentState().name, "Shut");
    EXPECT_NEAR(door.LayerWeight(1), 0.75, 0.02);

    // Brings the first tween past its one second, so that it no longer writes the weight when the
    // next one starts. That one runs from 0.2 to 0 and is at 0.1 halfway.
    RunSeconds(0.6);
    DoLayerWeight(door, 1, 0.2f, 0, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(door.LayerWeight(1), 0.1, 0.02);
}

TEST_F(TimingExtensionsTest, TimersKeepTheirOwnClock) {
    Component& host = SceneObject::Create()->GetTransform();
    std::string fired;
    const auto start = [&](char name, float time, bool realTime) {
        return BehaviourExtension::StartTimer(
            host, time, [&fired, name] { fired += name; }, realTime);
    };
    // With the scale at 0 only real time passes: 'r' fires after 2 seconds and 'g' does not. A
    // time of 0 fires inside StartTimer, while -1 fires later, even though the game stands still.
    Time::SetScale(0);
    start('g', 2, false);
    start('r', 2, true);
    start('n', -1, false);
    start('0', 0, false);
    RoutineExtension::StopIfNotNull(start('s', 1, true), host);
    EXPECT_EQ(fired, "0");
    RunSeconds(3);
    EXPECT_EQ(fired, "0nr");
}

TEST_F(TimingExtensionsTest, VolumesRunOverThirtyDecibels) {
    AudioMixer mixer;
    const Ref<AudioMixerGroup> group = mixer.groups.emplace_back(Assets::Create<AudioMixerGroup>());
    group->exposedAs = "Music";
    // Volumes from 0 to 1 span -30 to 0 dB, so 0.5 gives -15. Larger ones are cut to 0 dB, and
    // zero or less drops straight to -80, which reads back as 0.
    const struct {
        float volume, decibels, readBack;
    } cases[] = {{0.5f, -15, 0.5f}, {2, 0, 1}, {0, -80, 0}, {-1, -80, 0}};
    for (const auto& [volume, decibels, readBack] : cases) {
        AudioMixerExtension::SetVolume(mixer, "Music", volume);
        EXPECT_EQ(group->volumeDb, decibels) << volume;
        EXPECT_EQ(AudioMixerExtension::GetVolume(mixer, "Music"), readBack) << volume;
    }
    // Reading does not cut at the top: (6 + 30) / 30 = 1.2.
    group->volumeDb = 6;
    EXPECT_FLOAT_EQ(AudioMixerExtension::GetVolume(mixer, "Music"), 1.2f);
}

TEST_F(TimingExtensionsTest, DaysAndWeeksGoByTheCalendar) {
    using namespace DateTimeExtension;
    // The test clock stands on 5 March 2026, and text dates are read with the day first.
    EXPECT_TRUE(IsToday("05-03-2026"));
    EXPECT_FALSE(IsToday(DateTime(2026, 3, 4, 23)));
    EXPECT_THROW(IsToday("2026-03-05"), FormatError);

    // The start is midnight of the latest wanted weekday, the day itself included. From Wednesday,
    // Saturday lies (3 - 6 + 7) % 7 = 4 days back, on 6 June.
    const DateTime wednesday(2026, 6, 10, 15);
    EXPECT_EQ(GetStartOfWeek(wednesday, DayOfWeek::Monday), DateTime(2026, 6, 8));
    EXPECT_EQ(GetStartOfWeek(wednesday, DayOfWeek::Wednesday), DateTime(2026, 6, 10));
    EXPECT_EQ(GetStartOfWeek(wednesday, DayOfWeek::Saturday), DateTime(2026, 6, 6));
}

}  // namespace
}  // namespace Rungs
