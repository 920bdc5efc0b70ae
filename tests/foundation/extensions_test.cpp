/*
 * Runs the helpers for object trees, facing, weighted picks, shuffles and callback lists. The tree
 * tests share one small hierarchy with an inactive branch, and its names differ in their last
 * character, so a search result can be compared as a short string. Random results are checked by
 * tolerance or by properties that hold for any order, not by exact sequences.
 */
#include <numeric>

#include "foundation/extensions/component_extension.h"
#include "foundation/extensions/engine_action_extension.h"
#include "foundation/extensions/list_extension.h"
#include "foundation/extensions/random_extension.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/extensions/transform_extension.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

using namespace TransformExtension;

class Extensions : public FoundationTest {
protected:
    // item4 is active itself but sits under the inactive item3, which separates an object's own
    // switch from the state of its branch. Changing the order of the children changes the expected
    // strings.
    static Transform& Tree() {
        return InstantiateJson(R"({"name": "root", "children": [
            {"name": "box", "children": [{"name": "item1", "children": [{"name": "item2"}]}]},
            {"name": "item3", "active": false, "children": [{"name": "item4"}]},
            {"name": "item5"}]})")
            ->GetTransform();
    }

    // Keeps the order of the result and turns box into "x" and item3 into "3". The references must
    // be live and the names not empty.
    static std::string Names(const std::vector<Ref<SceneObject>>& objects) {
        std::string names;
        for (const auto& object : objects) names += object->Name().back();
        return names;
    }
};

TEST_F(Extensions, PrefixSearchesGoDepthFirstAndSkipInactiveBranches) {
    const Transform& tree = Tree();
    std::vector<Ref<SceneObject>> found;
    // Results are appended to the list, not replaced: 125 without the inactive branch, then 12345
    // with it.
    FindAllChildRecursive_StartWithName(tree, "item", false, found);
    FindAllChildRecursive_StartWithName(tree, "item", true, found);
    EXPECT_EQ(Names(found), "12512345");
    // Only direct children are looked at, so item1 inside box is missing.
    EXPECT_EQ(Names(FindAllChild_StartWithName(tree, "item", true)), "35");
    EXPECT_EQ(Names({FindChild_StartWithName(tree, "item", false), FindChild_StartWithName(tree, "", false),
                     FindChildRecursive_StartWithName(tree, "item", true)}),
              "5x1");
    EXPECT_FALSE(FindChildRecursive_StartWithName(tree, "item4", false));
}

TEST_F(Extensions, ChildrenAreSwitchedCountedAndDestroyed) {
    const Transform& tree = Tree();
    for (const auto& [number, active] : {std::pair{2, 1}, {9, 0}, {0, 0}, {-1, 0}}) {
        // Needed in each round, because the tree starts with item3 off and the previous round
        // leaves children switched off.
        SetActiveAllChild(tree, true);
        // The number limits how many children are switched: 2 of 3 leaves one active. A number
        // above the count, zero or a negative one switches them all.
        SetActiveChild(tree, false, number);
        EXPECT_EQ(CountChildActiveSelf(tree), active) << number;
    }
    // Neither the tree's own transform nor deeper ones count, but inactive children do, as the
    // last round has left them.
    EXPECT_EQ(ComponentExtension::GetComponentsInChildrenFirstLayer<Transform>(tree).size(), 3u);
    SceneObjectExtension::SetLayerRecursive(tree.Object(), 4);
    EXPECT_EQ(tree.Object().Find("box/item1/item2")->Layer(), 4);

    // This destruction waits for the end of the frame, so the three children are still counted;
    // the immediate variant empties the tree at once.
    DestroyAllChild(tree);
    EXPECT_EQ(tree.ChildCount(), 3);
    RunFrames();
    const Transform& other = Tree();
    DestroyAllChildImmediate(other);
    EXPECT_EQ(tree.ChildCount() + other.ChildCount(), 0);
}

TEST_F(Extensions, FacingIsTurnedInThePlane) {
    const auto near = [](Vec3 axis, float x, float y) { return std::hypot(axis.x - x, axis.y - y) < 1e-4f; };
    Transform &hero = Tree(), &target = Tree();
    // From the origin, (3, 4) gives right = (0.6, 0.8). FlipY mirrors it to (0.6, -0.8), whose up
    // is (0.8, 0.6); a second FlipY restores it, and FlipX gives (-0.6, 0.8).
    RightLookAt2D(hero, {3, 4});
    FlipY(hero);
    EXPECT_TRUE(near(hero.Up(), 0.8f, 0.6f));
    FlipY(hero);
    FlipX(hero);
    EXPECT_TRUE(near(hero.Right(), -0.6f, 0.8f));
    // Looking left keeps the hero upright: up is (-0.6, 0.8), where a plain turn in the plane
    // would give (0.6, -0.8).
    RightLookAt2D(hero, {-4, -3});
    EXPECT_TRUE(near(hero.Right(), -0.8f, -0.6f) && near(hero.Up(), -0.6f, 0.8f));

    EXPECT_TRUE(IsXLookAt(hero, target));
    target.SetPosition({5, 0, 0});
    EXPECT_FALSE(IsXLookAt(hero, target));
    SetXLookAt(hero, target.Object());
    EXPECT_TRUE(IsXLookAt(hero, target.Object()));
}

TEST_F(Extensions, PicksFollowTheirPercentages) {
    using RandomExtension::RandomFromBangTiLe;
    // The values are percentages and need not add up to 100. These make 70, so the remaining 30
    // percent yield the default key -1. Over 10,000 picks the spread is about 50, which makes 200
    // a wide tolerance.
    const OrderedMap<int, float> table{{1, 10}, {2, 0}, {3, 60}};
    std::map<int, int> picks;
    for (int i = 0; i < 10'000; ++i) ++picks[RandomFromBangTiLe(table)];
    for (const auto& [key, count] : {std::pair{1, 1000}, {3, 6000}, {-1, 3000}}) {
        EXPECT_NEAR(picks[key], count, 200) << key;
    }
    EXPECT_EQ(picks[2], 0);

    using Nested = OrderedMap<std::string, OrderedMap<std::string, float>>;
    // In a nested table the chance is read from "ti_le", and 101 percent cannot miss. A row
    // without that entry throws.
    EXPECT_EQ(RandomFromBangTiLe(Nested{{"a", {{"ti_le", 101.0f}}}}), "a");
    EXPECT_THROW(RandomFromBangTiLe(Nested{{"a", {}}}), KeyNotFoundError);
    EXPECT_EQ(RandomFromBangTiLe(OrderedMap<char, float>(), '?'), '?');
}

TEST_F(Extensions, AShuffleKeepsEveryItem) {
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    List::RandomIndex(shuffled);
    // A uniform shuffle returns 20 items in their old order once in 20!, about 2.4e18 times.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

TEST_F(Extensions, TryInvokeGoesOnAfterAFailure) {
    CallbackList<int> action;
    int sum = 0;
    action.Add([](int) { throw Error("boom"); });
    // An int is no Error, so it has no message and is logged as an unknown exception. The
    // callbacks behind it must still run.
    action.Add([](int) { throw 7; });
    action.Add([&](int value) { sum += value; });
    Brask::Extensions::EngineActionExtension::TryInvoke(action, 3);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(log.Take(LogKind::Error, "boom"), 1);
    EXPECT_EQ(log.Take(LogKind::Error, "Unknown exception"), 1);
}

}  // namespace
}  // namespace Rungs
