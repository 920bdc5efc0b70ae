/*
 * Tests the component that hosts a graph: when it is ticked, what disabling or destroying it does,
 * and how graphs and script behaviours come through saving and loading. Machine creates the host
 * from JSON and fills its graph before the first frame, in which the graph starts unless told
 * otherwise. RunFrames then drives the ticks, and the states' trace or the notes of a Witness tell
 * what was called and in which order.
 */
#include "fsm/driver/state_machine.h"

#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "fsm/driver/fsm_center.h"
#include "fsm/states/component_script_state.h"
#include "tests/fsm/fsm_test.h"

namespace Rungs::Brask::FsmSystem {
namespace {

// Notes the calls it gets, in order. It has no note for pauses or exits, so seen is silent about
// them.
struct Witness : StateBehaviour {
    void OnAddToState() override { seen += "add "; }
    void OnStateAwake() override { seen += "awake "; }
    void OnStateEnter() override { seen += "enter "; }
    void OnGraphResume() override { seen += "resume "; }
    void OnRemoveFromState() override { seen += "remove "; }
    void Note(const std::string& text) { seen += text + " "; }
    std::string seen;
};

class StateMachines : public FsmTest {
protected:
    void Register(TypeRegistry& types) override {
        FsmTest::Register(types);
        types.Add<Witness>("Witness").Method("Note", &Witness::Note);
    }

    Ref<StateMachine> Machine(const std::string& fields = "{}") {
        const auto machine =
            InstantiateJson(R"({"StateMachine": )" + fields + "}")->GetComponent<StateMachine>();
        Build(*machine->Graph());
        return machine;
    }
};

TEST_F(StateMachines, AStateIsFirstUpdatedInTheFrameAfterItsEntry) {
    const auto machine = Machine();
    machine->GetState<ActionState>("a")->RegisterOnStateUpdate([&] { machine->SwitchState("b"); });
    // In the second frame the update of a switches to b at once. b has to wait for the third
    // frame, while p, entered in the first, ticks in both.
    for (const char* expected : {"+a +p ", "a -a +b p ", "b p "}) {
        RunFrames();
        EXPECT_EQ(Taken(), expected);
    }
}

TEST_F(StateMachines, TheDriverIsMadeAtStartUpAndKeepsCountingAcrossSceneLoads) {
    const Ref<SceneObject> center = FindObject("Fsm Center");
    ASSERT_TRUE(center && center->GetComponent<FsmCenter>());
    RunFrames(3);
    WriteAsset("Scenes/Other.json", R"({"children": []})");
    Scenes::LoadAsync("Other");
    RunFrames();
    Machine();
    RunFrames(2);
    EXPECT_EQ(FindObject("Fsm Center"), center);
    // Six frames have run, 3 + 1 + 2, and the count is one behind them. Had it started over with
    // the new scene, it would be lower.
    EXPECT_EQ(FsmCenter::FrameCount(), 5);
    // Unlike in the very first frame, the counter moves on after the first-frame hooks that started the
    // graph.
    EXPECT_EQ(Taken(), "+a +p a p a p ");
}

TEST_F(StateMachines, EachPhaseTicksByItsOwnFlagAndCounter) {
    // The first fixed step is in the second frame, and five frames hold four.
    const std::pair<std::string, const char*> cases[] = {
        {R"("useUpdate": false)", ""},
        {R"("useLateUpdate": true)", "u l u l u l u l "},
        {R"("useUpdate": false, "useFixedUpdate": true)", "f f f "},
        {R"("useFixedUpdate": true, "useLateFixedUpdate": true)", "u f g u f g u f g u "}};
    for (const auto& [flags, expected] : cases) {
        Restart();
        std::string ticks;
        Machine("{" + flags + "}")
            ->GetState<ActionState>("a")
            ->RegisterOnStateUpdate([&] { ticks += "u "; })
            .RegisterOnStateLateUpdate([&] { ticks += "l "; })
            .RegisterOnStateFixedUpdate([&] { ticks += "f "; })
            .RegisterOnStateLateFixedUpdate([&] { ticks += "g "; });
        RunFrames(5);
        EXPECT_EQ(ticks, expected) << flags;
    }
}

TEST_F(StateMachines, FollowTheirPolicyWhenDisabled) {
    // With None only the destruction shows. With PauseGraph the destruction first disables the
    // machine, hence the second pause, and then stops the graph. With StopGraph it ends the run
    // that enabling began.
    const std::pair<std::string, const char*> cases[] = {
        {"None", "-a -p "}, {"PauseGraph", "a| p| a> p> a| p| -a -p "}, {"StopGraph", "-a -p +a +p -a -p "}};
    for (const auto& [policy, expected] : cases) {
        const auto machine = Machine(R"({"actionWhenDisable": ")" + policy + "\"}");
        RunFrames();
        Taken();
        machine->SetEnabled(false);
        RunFrames(2);
        machine->SetEnabled(true);
        DestroyImmediate(machine);
        EXPECT_EQ(Taken(), expected) << policy;
    }
}

TEST_F(StateMachines, ATickMayDestroyItsHostAndMakeAnother) {
    const auto machine = Machine(R"({"actionWhenDisable": "None"})");
    // Destroys the object whose tick is running. The dead graph's p gets no update, and the new
    // states, entered at once through StartGraph, wait for the next frame. The new machine lacks
    // this listener, so it happens once.
    machine->GetState<ActionState>("a")->RegisterOnStateUpdate([&] {
        DestroyImmediate(&machine->Object());
        Machine()->StartGraph();
    });
    RunFrames(3);
    EXPECT_EQ(Taken(), "+a +p a -a -p +a +p a p ");
}

TEST_F(StateMachines, AGraphBuiltInCodeSurvivesSavingWithItsClassesAndListeners) {
    const auto original = InstantiateJson(R"({"StateMachine": {}, "Witness": {}})");
    FsmGraph& built = *original->GetComponent<StateMachine>()->Graph();
    built.AddNormalState<ComponentScriptState>("first")->listBehaviour = {original->GetComponent<Witness>()};
    built.AddNormalState<EngineEventStateLite>("second")->onStateEnter.AddStoredListener(
        original, "Note", std::string("second"));
    built.AddAnyState("any");
    built.AddTransition("any", "finished", "second");
    built.SetEntryState("first");

    // Saved before the first frame, so the copy has yet to start its graph. If its references
    // still led to the original, the witness looked at below would have noted nothing.
    const auto loaded = InstantiateJson(ObjectToJson(*original));
    RunFrames();
    const auto witness = loaded->GetComponent<Witness>();
    witness->SetTriggerFinished();
    witness->SetTriggerFinished();
    EXPECT_EQ(witness->seen, "add awake enter second ");
}

TEST_F(StateMachines, FaultyStoredEntriesAreLoggedAndSkipped) {
    // Here b repeats the id 1, the sub state machine repeats the name a, "lost" comes from a state
    // 9 that does not exist, and the second x has the origin and name of the first.
    const auto machine = InstantiateJson(R"({"StateMachine": {"firstStartGraphWhen": "Created", "graph": {
        "entryStateId": 1,
        "listNormalState": [{"$type": "ActionState", "id": 1, "name": "a"}, {"$type": "ScriptState", "id": 1, "name": "b"}],
        "listParallelState": [null, {"$type": "SubStateMachine", "id": 2, "name": "a"}],
        "listTransition": [{"id": 1, "originId": 9, "name": "lost"}, {"id": 2, "originId": 1, "name": "x"},
                           {"id": 3, "originId": 1, "name": "x"}]}}})")
                             ->GetComponent<StateMachine>();
    RunFrames(2);
    for (const char* message :
         {"duplicate id", "null state", "duplicate name", "originId: 1 - lost", "Duplicated"}) {
        EXPECT_EQ(log.Take(message), 1) << message;
    }
    EXPECT_EQ(machine->Graph()->CurrentStateName(), "a");
    // The rejected parallel state had the id 2 in the JSON, yet the id is still free.
    EXPECT_EQ(machine->Graph()->AddAnyState("new")->Id(), 2);
}

TEST_F(StateMachines, ABehaviourThatComesAfterItsMachineMissesNoCallback) {
    // The machine comes first and starts at once, when the behaviour it lists does not exist yet.
    // The Witness must be given add, awake and enter once it arrives, without a frame in between.
    const auto object = InstantiateJson(R"({
        "StateMachine": {"firstStartGraphWhen": "Created", "graph": {"entryStateId": 1, "listNormalState": [
            {"$type": "ComponentScriptState", "id": 1, "name": "a", "listBehaviour": ["."]}]}},
        "Witness": {}})");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<Witness>()->seen, "add awake enter resume ");
}

TEST_F(StateMachines, ABehaviourBelongsToOneStateAndAwakensOnce) {
    FsmGraph graph;
    const auto first = graph.AddNormalState<ComponentScriptState>("first");
    const auto second = graph.AddNormalState<ComponentScriptState>("second");
    const auto witness = Spawn<Witness>();
    first->AddBehaviour(witness);
    // Writing to the list directly goes around AddBehaviour, so the faulty entries have to be
    // caught later, when the graph runs.
    first->listBehaviour.push_back(witness);
    second->listBehaviour = {nullptr, witness};
    graph.SetEntryState(first);
    graph.StartGraph();
    graph.SwitchState(second);
    EXPECT_EQ(log.Take("State 'first': Can't add behaviour again"), 1);
    EXPECT_EQ(log.Take("State 'second': Can't add behaviour because it belongs to another state"), 1);
    EXPECT_FALSE(second->GetBehaviour<Witness>());

    first->RemoveBehaviour(witness);
    second->AddBehaviour(witness);
    // A disabled behaviour can still switch the graph, here from second to itself, but is not told
    // of the new entry. Its move to second brought no second "awake" either.
    witness->SetEnabled(false);
    witness->SwitchState(second);
    EXPECT_EQ(witness->seen, "add awake enter remove add ");
    EXPECT_EQ(graph.PrevState(), second);
}

}  // namespace
}  // namespace Rungs::Brask::FsmSystem
