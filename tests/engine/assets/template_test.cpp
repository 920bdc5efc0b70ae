/*
 * Builds objects from JSON templates, copies and saves them, and checks that fields, references
 * and event targets still work in the results. Register makes the types known by name, and SetUp
 * writes a palette and a pair of lamps in which the outer lamp refers to its child Bulb.
 * ExpectWorkingPair inspects such a pair and then fires its event, which changes the bulb, so
 * copies have to be taken before that check.
 */
#include "engine/core/world.h"
#include "engine/essentials.h"
#include "engine/stored/event_list.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

enum class Glow { Dim, Bright };

struct Palette : DataAsset {
    void Fields(FieldList& fields) override { fields("ink", ink); }
    Color ink;
};

struct Effect : Storable {};

struct Flicker : Effect {
    void Fields(FieldList& fields) override { fields("rate", rate); }
    float rate = 0;
};

struct Lamp : Component {
    void Fields(FieldList& fields) override {
        fields("watts", watts);
        fields("glow", glow);
        fields("partner", partner);
        fields("palette", palette);
        fields("effects", effects);
        fields("onDimmed", onDimmed);
    }
    // Reads through the partner during creation, so the recorded number shows whether fields and
    // references were filled in before this hook ran.
    void OnCreate() override { partnerWattsAtCreation = partner ? partner->watts : 0; }
    void SetWatts(int value) { watts = value; }

    int watts = 0, partnerWattsAtCreation = 0;
    Glow glow = Glow::Dim;
    Ref<Lamp> partner;
    Ref<Palette> palette;
    // Held through the base type. The "$type" in the JSON picks the class to build, and a copy
    // must still hold a Flicker, not a bare Effect.
    std::vector<std::shared_ptr<Effect>> effects;
    EventList<int> onDimmed;
};

class Templates : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        types.Add<Lamp>("Lamp").Method("SetWatts", &Lamp::SetWatts);
        types.Add<Palette>("Palette");
        types.Add<Flicker>("Flicker");
    }
    void SetUp() override {
        WriteAsset("Test/Colours/Warm.json", R"({"$type": "Palette", "ink": "#F00"})");
        WriteAsset("Test/Pair.json", R"({
            // Two lamps, of which the first drives the second.
            "Lamp": {"watts": 40, "glow": "Bright", "partner": "Bulb", "palette": "Test/Colours/Warm",
                     "effects": [{"$type": "Flicker", "rate": 2.5}],
                     "onDimmed": [{"target": "Bulb", "method": "SetWatts"},
                                  {"target": "Bulb", "method": "SetActive", "argument": false}]},
            "children": [{"name": "Bulb", "Lamp": {"watts": 5}}]})");
        // Comes last so that the asset files exist before the base class sets up.
        EngineTest::SetUp();
    }

    static void ExpectWorkingPair(const Ref<SceneObject>& pair, int bulbWatts) {
        const auto lamp = pair->GetComponent<Lamp>();
        EXPECT_EQ(lamp->glow, Glow::Bright);
        EXPECT_EQ(lamp->palette->ink, (Color{1, 0, 0, 1}));
        EXPECT_EQ(dynamic_cast<Flicker&>(*lamp->effects.at(0)).rate, 2.5f);
        // The partner must be the bulb inside this very pair, not the one in the pair it was
        // copied from.
        EXPECT_EQ(lamp->partner->Object().Parent(), pair.Get());
        EXPECT_EQ(lamp->partnerWattsAtCreation, bulbWatts);
        // SetWatts has no argument in the JSON and receives the 1; SetActive has a fixed false and
        // gets that instead.
        lamp->onDimmed.Invoke(1);
        EXPECT_EQ(lamp->partner->watts, 1);
        EXPECT_FALSE(lamp->partner->Object().IsActive());
    }
};

TEST_F(Templates, CopiesAndSavedTextKeepEveryFieldAndInnerReference) {
    const auto original = Instantiate(Assets::Require<Template>("Test/Pair"));
    // Changed after creation: the original's lamp still remembers 5, while lamps created from the
    // changed state see 9.
    original->Find("Bulb")->GetComponent<Lamp>()->watts = 9;
    ExpectWorkingPair(Instantiate(original), 9);
    ExpectWorkingPair(InstantiateJson(ObjectToJson(*original)), 9);
    // Checked last, because the check leaves the bulb at 1 watt and inactive, and later copies
    // would take that over.
    ExpectWorkingPair(original, 5);
}

TEST_F(Templates, EachIncludeGetsItsOwnOverridesAndReferences) {
    // The "@" makes the partner refer to the template itself, not to an object in this tree.
    const auto room = InstantiateJson(R"({"Lamp": {"partner": "@Test/Pair"}, "children": [
        {"include": "Test/Pair"},
        {"name": "Strong", "include": "Test/Pair", "overrides": {"Bulb": {"Lamp": {"watts": 99}}}}]})");
    ExpectWorkingPair(room->Find("Pair"), 5);
    ExpectWorkingPair(room->Find("Strong"), 99);

    const auto dormant = InstantiateJson(ObjectToJson(*room))->GetComponent<Lamp>()->partner;
    // The partner is still the template's lamp after the trip through text. It has not run
    // OnCreate, hence 0. Instantiating that component copies its whole object, child included, and
    // gives a live pair.
    EXPECT_EQ(dormant->partnerWattsAtCreation, 0);
    ExpectWorkingPair(&Instantiate(dormant)->Object(), 5);
}

TEST_F(Templates, ErrorsNameTheFileAndThePlaceAndLeaveNothingBehind) {
    // The misspelt names are deliberate. 5000000000 does not fit a 32-bit int, two children called
    // A make the reference ambiguous, a null effect passes while the Palette at index 1 is no
    // Effect, and the last text is saved as Test/Bad and so includes itself.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{\n\"name\" 1}", "line 2"},
        {R"({"children": [{"name": "A", "Lump": {}}]})", "A: unknown component \"Lump\""},
        {R"({"chlidren": []})", "unknown field \"chlidren\""},
        {R"({"Lamp": {"watts": 1.5}})", "Lamp > watts: expected a whole number"},
        {R"({"Lamp": {"watts": 5000000000}})", "out of range"},
        {R"({"Lamp": {"glow": "Loud"}})", "unknown value \"Loud\""},
        {R"({"Lamp": {"partner": "Nobody"}})", "no object at \"Nobody\""},
        {R"({"Lamp": {"partner": "A"}, "children": [{"name": "A"}, {"name": "A"}]})", "more than one"},
        {R"({"Lamp": {"palette": "../Warm"}})", "leaves the asset folder"},
        {R"({"Lamp": {"effects": [null, {"$type": "Palette"}]}})", "effects[1]: this type does not belong"},
        {R"({"Lamp": {"onDimmed": [{"target": ".", "method": "Explode"}]}})", "no method \"Explode\""},
        {R"({"include": "Test/Pair", "overrides": {"Blub": {}}})", "no child \"Blub\""},
        {R"({"include": "Test/Pair", "children": 3})", "expected a list"},
        {R"({"include": "Test/Bad"})", "include itself"},
    };
    for (const auto& [json, message] : cases) {
        WriteAsset("Test/Bad.json", json);
        Restart();
        // Counted after the restart and compared after the failure, so that objects left over from
        // a half-built template would show.
        const int objects = SceneRoot().ChildCount();
        try {
            Instantiate(Assets::Load<Template>("Test/Bad"));
            ADD_FAILURE() << json;
        } catch (const AssetError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.starts_with("Test/Bad.json: ") && text.find(message) != text.npos) << text;
        }
        EXPECT_EQ(SceneRoot().ChildCount(), objects);
    }
}

TEST_F(Templates, AssetsAreFoundByPathAndByTypeAndReloadAfterDestruction) {
    const auto palettes = Assets::LoadAll<Palette>("Test");
    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_EQ(palettes[0], Assets::Load<Palette>("Test/Colours/Warm"));
    // Only Pair counts as a template; the "$type" in Warm makes that file a Palette.
    EXPECT_EQ(Assets::LoadAll<Template>("Test").size(), 1u);

    WriteAsset("Test/Foreign.json", R"({"$type": "Unregistered"})");
    // A file of an unregistered type is passed over and does not spoil the search for the others.
    EXPECT_EQ(Assets::LoadAll<Palette>("Test"), palettes);
    // A missing asset gives an empty reference, whereas an absolute path throws.
    EXPECT_FALSE(Assets::Load<Palette>("Test/Missing"));
    EXPECT_THROW(Assets::Load<TextAsset>("/etc/passwd"), ArgumentError);

    Assets::Destroy(palettes[0]);
    EXPECT_FALSE(palettes[0]);
    // The destroyed palette must not be handed out again, so this load has to make a new one.
    EXPECT_TRUE(Assets::Load<Palette>("Test/Colours/Warm"));
}

}  // namespace
}  // namespace Rungs
