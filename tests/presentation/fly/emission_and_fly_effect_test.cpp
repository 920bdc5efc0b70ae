/*
 * Flies coin cells from one place to another and checks what they carry, where they land, what is
 * heard and when the caller is told. Play splits a total among cells, which burst out, fly and
 * report their share on arrival; a final callback follows the last one. The fixture records
 * arrivals and finishes while RunSeconds moves time on. Later tests disturb the flight with a
 * throwing listener, a hidden screen and a destroyed scene.
 */
#include <gmock/gmock.h>

#include "data/register.h"
#include "engine/audio/audio.h"
#include "engine/essentials.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/audio/register.h"
#include "presentation/fly/game_item_emission_and_fly_effect_ui.h"
#include "presentation/fly/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::UI {
namespace {

using testing::ElementsAre;
using Values = std::vector<std::int64_t>;

class FlyEffectTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterSave(types);
        RegisterData(types);
        RegisterAudioSystem(types);
        RegisterFlyEffects(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        Instantiate(Assets::Require<Template>("Audio/AudioManager"));
        // The effect is shifted and scaled by 2 so that mixing up local and world positions shows
        // in the results.
        screen = InstantiateJson(R"({"UiRect": {}, "Canvas": {}, "children": [
            {"name": "From", "UiRect": {"y": -500}},
            {"name": "To", "UiRect": {"position": [300, 700]}, "TextLabel": {}},
            {"name": "Effect", "include": "Effects/CoinFly", "UiRect": {"x": 50, "scale": 2}}]})");
        from = &screen->Find("From")->GetTransform();
        to = &screen->Find("To")->GetTransform();
        effect = screen->GetComponentInChildren<EmissionAndFlyEffectUI>();
    }

    // Clears the records first, so a test can play several times and count each run by itself.
    void Play(std::int64_t total, int maxCell) {
        arrived.clear();
        finishes = 0;
        effect->Play(
            from, to, total, maxCell, [this](std::int64_t value) { arrived.push_back(value); },
            [this] { ++finishes; });
    }
    int CellCount() const { return effect->Object().ChildCount(); }

    Ref<SceneObject> screen;
    Ref<Transform> from, to;
    Ref<EmissionAndFlyEffectUI> effect;
    Values arrived;
    int finishes = 0;
};

TEST_F(FlyEffectTest, SharesTheTotalAmongItsCellsWithTheRestInTheLast) {
    Values uneven(14, 233);
    uneven.push_back(238);
    const struct {
        std::int64_t total;
        int maxCell;
        // 3500 / 15 is 233 with 5 left over, so fourteen cells carry 233 and the last 238. A total
        // of 7 makes seven cells of 1, since no cell flies empty. Totals or cell limits of zero,
        // and negative totals, make no cells but still finish.
        Values values;
    } cases[] = {{3500, 15, uneven},
                 {7, 15, Values(7, 1)},
                 {INT64_MAX, 2, {INT64_MAX / 2, INT64_MAX / 2 + 1}},
                 {0, 15, {}},
                 {5, 0, {}},
                 {-5, 15, {}}};
    for (const auto& [total, maxCell, values] : cases) {
        Play(total, maxCell);
        EXPECT_EQ(CellCount(), std::ssize(values)) << total;
        RunSeconds(1.15);
        // Cells are still in the air after 1.15 seconds, so a finish by now is right only where
        // there are none.
        EXPECT_EQ(finishes, values.empty() ? 1 : 0) << total;
        RunSeconds(0.1);
        EXPECT_EQ(arrived, values) << total;
        EXPECT_EQ(finishes, 1) << total;
        EXPECT_EQ(CellCount(), 0) << total;
    }
}

TEST_F(FlyEffectTest, ACellBurstsFromItsSourceAndLandsOnADestinationSeenByAnotherCamera) {
    const Ref<SceneObject> other = InstantiateJson(R"({"children": [{"name": "Eye", "Camera": {}},
        {"UiRect": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "Eye"},
         "children": [{"name": "Purse", "UiRect": {"position": [300, 700]}}]}]})");
    RunFrames();
    // Both destinations have the same layout position on their canvases, but the purse is seen
    // through a camera. The cell must land where the purse appears on screen, which is this spot.
    const Vec3 sameSpot = to->Position();
    const Ref<Transform> purse = &other->Child(1).Child(0).GetTransform();
    Vec3 landed;
    // A total of 1 makes a single cell, so child 0 is the one in flight. Its position is read in
    // the callback, while the cell still exists.
    effect->Play(from, purse, 1, [&](std::int64_t) { landed = effect->GetTransform().Child(0).Position(); });
    const Transform& cell = effect->GetTransform().Child(0);
    const Vec3 start = cell.LocalPosition();
    EXPECT_NEAR(cell.Position().x, 0, 0.1);
    EXPECT_NEAR(cell.Position().y, -500, 0.1);

    RunSeconds(0.5);
    // Measured in local units, as the effect's scale would double the distance in the world.
    const Vec3 burst = cell.LocalPosition() - start;
    EXPECT_THAT(std::hypot(burst.x, burst.y), testing::AllOf(testing::Ge(50), testing::Le(200)));
    RunSeconds(0.5);
    EXPECT_NEAR(landed.x, sameSpot.x, 0.1);
    EXPECT_NEAR(landed.y, sameSpot.y, 0.1);
}

TEST_F(FlyEffectTest, ArrivalsCloseTogetherMakeOneSound) {
    std::vector<std::string> sounds;
    Audio::OnClipStarted().Add([&](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    // Two arrivals 0.05 seconds apart share one landing sound; at 0.1 apart each has its own.
    for (const float apart : {0.05f, 0.1f}) {
        effect->totalDelayFlyBetweenCell = apart;
        Play(2, 2);
        RunSeconds(1.5);
    }
    EXPECT_THAT(sounds, ElementsAre("coin_burst", "coin_land", "coin_burst", "coin_land", "coin_land"));
}

TEST_F(FlyEffectTest, CountsALabelUpEvenIfTheListenerThrows) {
    const Ref<TextLabel> label = to->GetComponent<TextLabel>();
    std::vector<std::string> shown;
    // Three cells share 50 as 16, 16 and 18, so the label climbs from 100 to 116, 132 and 150. It
    // is updated before the listener runs, and a throw stops neither the later cells nor the end.
    effect->defaultMaxCell = 3;
    effect->Play(
        from, to, 50, label, 100,
        [&](std::int64_t) {
            shown.push_back(label->Text());
            throw Error("listener");
        },
        [&] { shown.push_back("end " + label->Text()); });
    // Hiding the screen must not halt the count.
    screen->SetActive(false);
    RunSeconds(1.5);
    EXPECT_THAT(shown, ElementsAre("116", "132", "150", "end 150"));
    EXPECT_EQ(log.Take("listener"), 3);
}

TEST_F(FlyEffectTest, TheCellsOfAnItemShowItsIcon) {
    const auto items = screen->AddComponent<GameItemEmissionAndFlyEffectUI>();
    // Sharing the container puts the item's cells under the first effect, which is why the icon is
    // looked for there.
    items->cellContainer = effect->cellContainer;
    items->cellTemplate = effect->cellTemplate;
    items->Play("gem", from, to, 1);
    EXPECT_EQ(effect->GetComponentInChildren<Image>()->GetSprite()->Name(), "gem");
}

TEST_F(FlyEffectTest, APlayWhoseSceneIsGoneStillEnds) {
    Play(100, 15);
    RunSeconds(0.55);
    // The cells are lost in mid-flight and report nothing, but the finish must still come, once,
    // or a caller waiting for it would hang.
    Destroy(screen);
    RunFrames(3);
    EXPECT_THAT(arrived, testing::IsEmpty());
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Rungs::Brask::UI
