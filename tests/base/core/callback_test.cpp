/*
 * Checks the pieces that let objects refer to and call each other: Ref, which notices when its
 * target is destroyed, and CallbackList, whose listeners can belong to such a target. Enum names
 * and the conversion of Euler angles are tested here too.
 */
#include "base/core/callback.h"

#include <gtest/gtest.h>

#include "base/core/enum_names.h"
#include "base/core/error.h"
#include "base/math/vector.h"

namespace Rungs {
namespace {

struct Counter : Referable {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, ThrowsOnceItsTargetIsGoneButKeepsItsIdentity) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    // A Ref to the base type must still equal the original after the target is gone, yet differ
    // from a Ref that never had one.
    const Ref<Referable> same = ref;
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref.operator->(), NullReferenceError);
    EXPECT_TRUE(ref == same);
    EXPECT_FALSE(ref == Ref<Counter>());
}

TEST(CallbackList, RemovesByObjectAndMethod) {
    Counter first, second;
    CallbackList<int> list;
    list.Add({&first, &Counter::Add});
    list.Add({&second, &Counter::Add});
    list.Add({&second, &Counter::Subtract});
    list.Remove({&second, &Counter::Add});
    list.Invoke(3);
    EXPECT_EQ(first.total, 3);
    EXPECT_EQ(second.total, -3);
}

// The first listener destroys the list in the middle of Invoke. The one it adds must not run in
// this round, the second is skipped because its owner is gone, and the third still runs, which
// leaves "last".
TEST(CallbackList, AListenerMayDestroyTheListAndTheOwnersOfLaterListeners) {
    auto list = std::make_unique<CallbackList<>>();
    auto owner = std::make_unique<Counter>();
    std::string calls;
    list->Add([&] {
        list->Add([&] { calls += "added "; });
        list.reset();
        owner.reset();
    });
    list->Add({owner.get(), [&] { calls += "owned "; }});
    list->Add([&] { calls += "last"; });
    list->Invoke();
    EXPECT_EQ(calls, "last");
}

TEST(EnumName, GoesBothWaysAndFallsBackToTheNumber) {
    // Tin2 follows -1 and so has the value 0. The number 7 has no name: it prints as "7", but
    // parsing accepts names only.
    enum class Metal { None = -1, Tin2, Gold = 80 };
    EXPECT_EQ(EnumName(Metal::None), "None");
    EXPECT_EQ(EnumName(Metal::Tin2), "Tin2");
    EXPECT_EQ(EnumName(Metal{7}), "7");
    EXPECT_EQ(ParseEnum<Metal>("Gold"), Metal::Gold);
    EXPECT_EQ(ParseEnum<Metal>("7"), std::nullopt);
}

TEST(EulerAngles, SurviveTheRoundTrip) {
    // Many triples describe the same rotation, so these demand a particular choice: a turn of 180
    // about y must not come back as half turns about x and z. At 90 about x the other two axes
    // coincide, and z must come back as 0.
    for (const Vec3& angles : {Vec3(0, 0, 350), Vec3(0, 180, 0), Vec3(30, 200, 100), Vec3(90, 40, 0)}) {
        const Vec3 back = ToEuler(FromEuler(angles));
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(back[axis], angles[axis], 0.1) << angles.y;
    }
}

}  // namespace
}  // namespace Rungs
