/*
 * Drives an animation player and reads the result from one number, the x position of a child
 * called Arm. Start builds the graph from JSON, gives the arm a resting x of 20 and hands the
 * graph to the player, so a test must call it before it uses player, arm or X. The button test
 * goes another way and loads its graph as an asset.
 */
#include "engine/animation/animation_player.h"

#include "engine/essentials.h"
#include "engine/ui/controls/button.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

// Keys hold a time and a value, and may add two slopes: Slide rises by 5 a second, from 0 to 10 in
// two seconds. The move to Far names no source state, so it can start from Idle. Gauge has weight
// 0 and does not show until a test raises it.
constexpr const char* kGraph = R"({
    "triggers": ["go"], "floats": ["level"],
    "layers": [
        {"states": [
            {"name": "Idle"},
            {"name": "Slide", "tracks": [{"path": "Arm", "property": "X", "keys": [[0, 0, 5, 5], [2, 10, 5, 5]]}]},
            {"name": "Swing", "loop": true, "tracks": [{"path": "Arm", "property": "X", "keys": [[0, 0], [1, 8]]}]},
            {"name": "Far", "tracks": [{"path": "Arm", "property": "X", "keys": [[0, 100]]}]},
            {"name": "Home", "tracks": [{"path": "Arm", "property": "X", "keys": [[0, 0]]}]}],
         "transitions": [{"to": "Far", "trigger": "go", "duration": 1}, {"from": "Far", "to": "Home", "exitTime": 2}]},
        {"name": "Gauge", "weight": 0, "states": [
            {"name": "Level", "timeParameter": "level", "tracks": [{"path": "Arm", "property": "X", "keys": [[0, 0], [3, 40]]}]}]}]
})";

class AnimationPlayerTest : public EngineTest {
protected:
    void Start(std::string_view json = kGraph) {
        const Ref<AnimationGraph> graph = Assets::Create<AnimationGraph>();
        FillFromJson(*graph, json, "graph");
        player = Spawn<AnimationPlayer>();
        arm = SceneObject::Create("Arm", &player->GetTransform());
        arm->GetTransform().SetLocalPosition({20, 0, 0});
        player->SetGraph(graph);
    }
    float X() const { return arm->GetTransform().LocalPosition().x; }

    Ref<AnimationPlayer> player;
    Ref<SceneObject> arm;
};

TEST_F(AnimationPlayerTest, SamplesAStateAndHoldsItAtSpeedZero) {
    Start();
    player->SetSpeed(0);
    // Times are fractions of a state's length. Slide at 0.4 is 0.8 s in, and 0.8 * 5 = 4; at 3 it
    // stays on its last key. Swing loops, so 2.5 is halfway through. Idle has no track and must
    // bring back the resting 20 instead of keeping the last pose.
    const struct {
        const char* state;
        float time, x;
    } cases[] = {{"Slide", 0.4f, 4}, {"Base.Slide", 3, 10}, {"Swing", 2.5f, 4}, {"Idle", 0, 20}};
    for (const auto& [state, time, x] : cases) {
        player->Sample(state, time);
        EXPECT_NEAR(X(), x, 1e-4) << state;
        RunSeconds(0.1);
        EXPECT_NEAR(X(), x, 1e-4) << state;
        EXPECT_TRUE(player->CurrentState().IsName(state)) << state;
        EXPECT_EQ(player->CurrentState().normalizedTime, time) << state;
    }
}

TEST_F(AnimationPlayerTest, RunsOnlyWhileEnabled) {
    Start();
    player->Play("Slide");
    RunSeconds(0.5);
    player->SetEnabled(false);
    RunSeconds(0.5);
    player->SetEnabled(true);
    RunSeconds(0.5);
    // Half a second on each side of the gap makes 1 s at 5 a second.
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(AnimationPlayerTest, ATriggerFadesIntoItsStateAndAnExitTimeLeavesIt) {
    Start();
    player->SetTrigger("go");
    player->ResetTrigger("go");
    player->Update(0);
    EXPECT_EQ(player->CurrentState().name, "Idle");

    player->SetTrigger("go");
    player->Update(0);
    EXPECT_FALSE(player->IsTriggerSet("go"));
    player->Update(0.25f);
    EXPECT_TRUE(player->IsInTransition());
    // A quarter of the one-second fade from 20 to 100: 20 + 0.25 * 80 = 40.
    EXPECT_FLOAT_EQ(X(), 40);
    player->Update(1);
    EXPECT_FALSE(player->IsInTransition());
    EXPECT_EQ(X(), 100);
    // Far has now run for 0.25 + 1 + 1 = 2.25, past its exit time of 2.
    player->Update(1);
    EXPECT_EQ(player->CurrentState().name, "Home");
}

TEST_F(AnimationPlayerTest, ALayerDrivenByAParameterBlendsByItsWeight) {
    Start();
    player->SetFloat("level", 1);
    player->SetLayerWeight(1, 0.25f);
    RunSeconds(0.1);
    // Level 1 puts Gauge at its end, 40, which mixes with the resting 20 by weight: 0.75 * 20 +
    // 0.25 * 40 = 25.
    EXPECT_FLOAT_EQ(X(), 25);
    // From here on the track has no target, and the player must run on without it.
    Destroy(arm);
    player->SetFloat("level", 0.5f);
    RunSeconds(0.1);
    player->Update(0);
}

TEST_F(AnimationPlayerTest, AButtonShowsOnlyItsLatestStateThroughItsTriggers) {
    WriteAsset("Key.json", R"({"triggers": ["Normal", "Disabled"], "layers": [{
        "states": [{"name": "Up"}, {"name": "Off", "tracks": [{"property": "Alpha", "keys": [[0, 0.5]]}]}],
        "transitions": [{"to": "Off", "trigger": "Disabled"}, {"to": "Up", "trigger": "Normal"}]}]})");
    const Ref<SceneObject> key = InstantiateJson(
        R"({"UiRect": {}, "Image": {}, "Button": {"transition": "Animation"}, "AnimationPlayer": {"graph": "Key"}})");
    for (const bool interactable : {false, true}) {
        key->GetComponent<Button>()->SetInteractable(interactable);
        // Several frames give a leftover trigger time to act: a Normal still set beside Disabled
        // would lead from Off back to Up.
        RunFrames(3);
        EXPECT_EQ(key->GetComponent<Image>()->Alpha(), interactable ? 1 : 0.5f);
    }
}

TEST_F(AnimationPlayerTest, NamesWhatItCannotFind) {
    Start(
        R"({"layers": [{"states": [{"name": "A", "tracks": [{"path": "Leg"}, {"path": "Arm", "property": "Fill"}]}]}]})");
    player->Play("B");
    player->SetFloat("level", 1);
    RunSeconds(0.1);
    for (const char* name : {"Leg", "Fill", "\"B\"", "level"}) EXPECT_EQ(log.Take(name), 1) << name;
    EXPECT_THROW(player->LayerWeight(1), IndexError);

    // In turn: a layer without states, a move to an unknown state, an undeclared trigger and a key
    // of three numbers.
    for (const char* json :
         {R"({"layers": [{}]})", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})",
          R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "t"}]}]})",
          R"({"layers": [{"states": [{"tracks": [{"keys": [[1, 2, 3]]}]}]}]})"}) {
        EXPECT_THROW(Start(json), AssetError) << json;
    }
}

}  // namespace
}  // namespace Rungs
