/*
 * Records which component hooks run, and in what order, while scenes load, frames pass and objects
 * are disabled or destroyed. Probe appends its object's name and the hook's name to the Trace kept
 * in a Slot. Taken returns that text and empties it, so each comparison covers only what happened
 * since the last call. A test can also set meddle to act from inside a hook.
 */
#include "engine/assets/scenes.h"
#include "engine/core/world.h"
#include "engine/essentials.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

struct Trace {
    std::string text;
    /// Runs inside every traced hook.
    std::function<void(Component&, std::string_view hook)> meddle;
};

class Probe : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(std::string_view hook) {
        Trace& trace = Slot<Trace>();
        trace.text += Object().Name() + std::string(hook) + " ";
        // Has to stay the last step, since meddle may destroy this very component. The text is
        // added first so that the hook is recorded even then.
        if (trace.meddle) trace.meddle(*this, hook);
    }
};

struct EarlyProbe : Probe {
    // Puts b. ahead of a. in every stage, although the scene lists it second.
    int ExecutionOrder() const override { return -1; }
};

class Lifecycle : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        types.Add<Probe>("Probe");
        types.Add<EarlyProbe>("EarlyProbe");
        types.AddStartupHook([] { Slot<Trace>().text += "startup "; });
    }
    void SetUp() override {
        WriteAsset("Scenes/A.json",
                   R"({"children": [{"name": "a.", "Probe": {}}, {"name": "b.", "EarlyProbe": {}}]})");
        WriteAsset("Scenes/Empty.json", "{}");
        Restart();
        // Drops what the restart itself recorded, such as "startup ".
        Taken();
    }
    static std::string Taken() { return std::exchange(Slot<Trace>().text, {}); }
};

TEST_F(Lifecycle, HooksRunInStagesAndByExecutionOrder) {
    Restart("A");
    EXPECT_EQ(Taken(), "b.create b.enable a.create a.enable startup ");
    RunFrames(2);
    // The first frame has no fixed step; in the second it comes before the ordinary one.
    EXPECT_EQ(Taken(),
              "b.first a.first b.frame a.frame b.late a.late b.fixed a.fixed b.frame a.frame b.late a.late ");
    GetEngine().Quit();
    EXPECT_EQ(Taken(), "b.pause a.pause b.quit a.quit ");
}

TEST_F(Lifecycle, CreationWaitsForActivityAndDestructionForTheEndOfTheFrame) {
    const auto parent = SceneObject::Create();
    parent->SetActive(false);
    // The parent is inactive, so no hook runs yet, not even create.
    const auto probe = SceneObject::Create("", &parent->GetTransform())->AddComponent<Probe>();
    RunFrames();
    EXPECT_EQ(Taken(), "");
    parent->SetActive(true);
    probe->SetEnabled(false);
    Destroy(parent);
    // Destroy takes effect at the end of the frame, so the probe is still valid here.
    EXPECT_TRUE(probe);
    RunFrames();
    // The probe was disabled by hand, so its destruction brings no second disable. It never
    // reached a frame while enabled, so "first" is missing too.
    EXPECT_EQ(Taken(), "create enable disable destroy ");
    EXPECT_THROW(probe->SetEnabled(true), NullReferenceError);
}

TEST_F(Lifecycle, AnyHookMayPullTheFloorFromUnderItself) {
    const std::function<void(Component&)> deeds[] = {
        [](Component& self) { DestroyImmediate(&self); },
        [](Component& self) { DestroyImmediate(&self.Object()); },
        [](Component& self) { DestroyImmediate(self.Object().Parent()); },
        [](Component& self) { self.Object().SetActive(false); },
        [](Component&) { Scenes::LoadAsync("Empty"); },
        [](Component&) { throw Error("tantrum"); },
    };
    // Tries each of the six deeds in each of the eight hooks, 48 runs in all. Loading the empty
    // scene afterwards clears away whatever the deed has left.
    for (const std::string hook :
         {"create", "enable", "first", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const auto& deed : deeds) {
            Slot<Trace>().meddle = [&](Component& self, std::string_view now) {
                if (now == hook) deed(self);
            };
            InstantiateJson(R"({"name": "Top", "children": [{"name": "Child", "Probe": {}}]})");
            // One frame would not do, as the first has no fixed step in which the deed could run.
            RunFrames(3);
            Scenes::LoadAsync("Empty");
            RunFrames(2);
            const std::string trace = Taken();
            EXPECT_NE(trace.find("destroy"), std::string::npos) << trace;
            // The first and the last match are the same, so destroy ran exactly once, even where
            // the deed itself destroyed the probe.
            EXPECT_EQ(trace.find("destroy"), trace.rfind("destroy")) << trace;
            EXPECT_FALSE(FindObject("Top"));
        }
        // What a hook throws is logged with the path of its object, and the frames go on.
        EXPECT_GT(log.Take("tantrum (in Top/Child)"), 0) << hook;
    }
    // The last closure refers to loop variables that no longer exist, so no later hook may call
    // it.
    Slot<Trace>().meddle = {};
}

TEST_F(Lifecycle, DisablingComesBeforeDestructionAlsoWhenASiblingsHookDestroys) {
    const auto top =
        InstantiateJson(R"({"children": [{"name": "a.", "Probe": {}}, {"name": "b.", "Probe": {}}]})");
    // The hooks of b. call this as well, while b. is already being destroyed; the trace shows that
    // none of them runs twice.
    Slot<Trace>().meddle = [b = top->Find("b.")](Component&, std::string_view) { DestroyImmediate(b); };
    Taken();
    top->SetActive(false);
    EXPECT_EQ(Taken(), "a.disable b.disable b.destroy ");
}

TEST_F(Lifecycle, AHeldLoadWaitsAndSparesKeptObjects) {
    const auto kept = SceneObject::Create(), lost = SceneObject::Create();
    kept->KeepAcrossLoads();
    Scenes::OnLoaded().Add([](const std::string& name) { Slot<Trace>().text += "loaded " + name; });
    const auto load = Scenes::LoadAsync("A");
    load->SetAllowActivation(false);
    RunFrames(5);
    // A held load stops at 0.9, and the old scene stays until activation is allowed.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(lost);
    EXPECT_EQ(Taken(), "");

    load->SetAllowActivation(true);
    RunFrames();
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_EQ(Taken(), "b.create b.enable a.create a.enable loaded A");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(Lifecycle, ABrokenSceneLeavesTheRunningOneAlone) {
    WriteAsset("Scenes/Broken.json",
               R"({"children": [{"Probe": {}}, {"name": "Bad", "Probe": {"size": 1}}]})");
    const auto survivor = SceneObject::Create();
    const auto load = Scenes::LoadAsync("Broken");
    RunFrames();
    EXPECT_TRUE(load->HasFailed());
    EXPECT_EQ(log.Take("Scenes/Broken.json: Bad > Probe: unknown field \"size\""), 1);
    EXPECT_TRUE(survivor);
    // The first child is valid, yet its probe was not created: the fault in the second stops the
    // load before any hook runs.
    EXPECT_EQ(Taken(), "");
}

TEST_F(Lifecycle, ALongFrameIsCappedInGameTimeOnly) {
    GetPlatform().GetClock().Advance(10);
    GetEngine().RunFrame();
    // Of the 10 s that the frame took, game time accepts a third of a second.
    EXPECT_NEAR(Time::Game(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::Real(), 10, 1e-6);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndRefusesACircle) {
    const auto parent =
        InstantiateJson(R"({"Transform": {"position": [10, 0], "rotation": 90, "scale": 2}})");
    Transform& child = InstantiateJson(R"({"Transform": {"position": [10, 4]}})")->GetTransform();
    child.SetParent(&parent->GetTransform());
    // The offset (0, 4) turned back by 90 degrees is (4, 0), and divided by the scale of 2 it is
    // (2, 0). The local angle becomes 0 - 90, which reads as 270.
    EXPECT_NEAR(child.LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(child.Position().y, 4, 1e-4);
    EXPECT_NEAR(child.LocalEulerAngles().z, 270, 1e-2);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    EXPECT_THROW(parent->SetParent(&child.Object()), InvalidOperationError);
}

}  // namespace
}  // namespace Rungs
