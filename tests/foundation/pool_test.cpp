/*
 * Exercises object pools directly and through PoolManager, which finds them by id or by model. An
 * instance moves between a list in use and a list of free ones: GetOut takes it out, PutIn returns
 * it, at once or after a delay. The tests follow it through destruction, disposal and scene loads,
 * any of which can leave dead references in those lists. The fixture's pool "Coins" is registered
 * before each test, so ids and counts build on it.
 */
#include "foundation/pool/pool_manager.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs::Brask::PoolSystem {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Passes its enabling on to the test, which can then call back into the pool while GetOut is still
// activating the instance.
struct Spark : Component {
    void OnEnable() override { onEnable(this); }
    Callback<Spark*> onEnable;
};

class Pools : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        model = SceneObject::Create("Coin");
        pool = PoolManager::CreatePool("Coins", model);
    }

    Ref<SceneObject> model;
    // Holding the pool here keeps it usable for calls after PoolManager has disposed of it.
    std::shared_ptr<Pool<>> pool;
};

TEST_F(Pools, HandsOutTheLongestFreeLiveInstanceBeforeMakingAnother) {
    const auto a = pool->GetOut(), b = pool->GetOut(), c = pool->GetOut();
    // The second return of c is ignored and does not move it behind a.
    for (const auto& instance : {b, c, a, c}) pool->PutIn(instance);
    EXPECT_FALSE(a->IsActive());
    // b is first in line but dead, so the next GetOut skips it and hands out c.
    DestroyImmediate(b);
    EXPECT_EQ(pool->GetOut(), c);
    EXPECT_EQ(pool->GetOut(false), a);
    EXPECT_TRUE(c->IsActive() && !a->IsActive());
    EXPECT_EQ(pool->CountAll(), 2);

    // Prewarm fills up to a total, not by a number: with two instances in use, 5 adds three, and 1
    // adds none. The destroyed a then counts neither as used nor as free.
    pool->Prewarm(5);
    pool->Prewarm(1);
    DestroyImmediate(a);
    pool->PutIn(a);
    EXPECT_EQ(pool->CountUsing(), 1);
    EXPECT_EQ(pool->CountNotUsing(), 3);
}

TEST_F(Pools, PlacesInstancesInTheWorld) {
    const Ref<Transform> parent = &SceneObject::Create("Purse")->GetTransform();
    parent->SetPosition({10, 0, 0});
    const Transform& placed = pool->GetOut({1, 2, 0}, FromEuler({0, 0, 90}), parent)->GetTransform();
    // The position passed to GetOut is in world space: 1 - 10 = -9 relative to the parent.
    EXPECT_EQ(placed.LocalPosition(), Vec3(-9, 2, 0));
    EXPECT_NEAR(placed.Right().y, 1, 1e-5);
    pool->SetParentWhenInstantiate(parent);
    // The first instance is still out, so this one is new and starts at the position of its
    // parent.
    EXPECT_EQ(pool->GetOut()->GetTransform().Position(), Vec3(10, 0, 0));
}

TEST_F(Pools, MisuseIsLoggedAndTheInstanceDestroyed) {
    const auto foreign = SceneObject::Create(), late = SceneObject::Create(), own = pool->GetOut();
    pool->PutIn(foreign);
    // Disposing also destroys own, which is still in use.
    PoolManager::DisposeAllPool();
    // The 5 seconds do not apply to a disposed pool; late is gone after the next frames.
    pool->PutIn(late, 5, true);
    pool->Prewarm(1);
    EXPECT_FALSE(pool->GetOut(Vec3(1)));
    RunFrames();
    EXPECT_FALSE(foreign || late || own || PoolManager::GetPool("coins"));
    for (const char* line :
         {"Cannot put in because object not in list of pool -> destroy object",
          "Cannot put in because pool has been disposed -> destroy obj",
          "Cannot prewarm because pool has been disposed", "Cannot get out because pool has been disposed"}) {
        EXPECT_EQ(log.Take(LogKind::Error, line), 1) << line;
    }
}

TEST_F(Pools, DelayedPutInsFollowTheirClockAndAreCancelledByUse) {
    Time::SetScale(0);
    const auto real = pool->GetOut(), frozen = pool->GetOut(), reused = pool->GetOut();
    pool->PutIn(real, 1, true);
    pool->PutIn(frozen, 1, false);
    // An instance can have only one pending return. The second request throws and leaves the first
    // in place.
    EXPECT_THROW(pool->PutIn(real, 2, true), DuplicateKeyError);
    pool->PutIn(reused, 0.5f, true);
    // Returning at once cancels the pending return, so the next request is no duplicate. GetOut
    // cancels that one in turn, which is why reused is still active at the end.
    pool->PutIn(reused);
    pool->PutIn(reused, 0.5f, true);
    EXPECT_EQ(pool->GetOut(), reused);
    RunSeconds(0.9);
    EXPECT_EQ(pool->CountNotUsing(), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(!real->IsActive() && frozen->IsActive() && reused->IsActive());
}

TEST_F(Pools, ADelayedPutInKeepsASharedPoolAliveAndEndsWithAPlainOne) {
    // A delay of 0 still waits for a frame. Otherwise ofGone would have been switched off before
    // its pool was destroyed.
    const auto putInLater = [](Pool<>& from) {
        const Ref<SceneObject> instance = from.GetOut();
        from.PutIn(instance, 0, false);
        return instance;
    };
    Pool<> plain("plain", model);
    const auto ofPlain = putInLater(plain);
    // The temporary pointer dies with this statement, so only the pending return keeps the pool
    // alive until it is done.
    const auto ofShared = putInLater(*Pool<>::CreateInstance("shared", model));
    // This pool is not held by a shared pointer, so its pending return dies with it and the
    // instance stays active.
    const auto ofGone = putInLater(*std::make_unique<Pool<>>("gone", model));
    RunFrames();
    EXPECT_TRUE(!ofPlain->IsActive() && !ofShared->IsActive() && ofGone->IsActive());
}

TEST_F(Pools, AComponentMayAskForItsOwnReturnWhenItIsEnabled) {
    const Ref<Spark> sparkModel = Spawn<Spark>();
    std::shared_ptr<Pool<Spark>> sparks;
    const Ref<Spark> spark = PoolManager::GetOut(sparkModel, sparks);
    // Set before the next GetOut, whose activation then requests the return from inside OnEnable.
    // GetOut must still deliver the instance, which goes back a frame later.
    spark->onEnable = [&](Spark* self) { sparks->PutIn(self, 0, false); };
    EXPECT_EQ(PoolManager::PutIn(sparkModel, spark), sparks);
    EXPECT_EQ(PoolManager::GetOut(sparkModel), spark);
    RunFrames();
    EXPECT_FALSE(spark->Object().IsActive());
}

TEST_F(Pools, IdsIgnoreCaseAndMistakesThrow) {
    enum class Kind { Coin };
    // The missing model does not matter here, because the id already exists in another case.
    EXPECT_EQ(PoolManager::GetOrCreatePool("COINS", Ref<SceneObject>()), pool);
    // Kind::Coin has the value 0 but is a different id from the int 0, so the type is part of the
    // id.
    EXPECT_NE(PoolManager::CreatePool(Kind::Coin, model), PoolManager::CreatePool(0, model));
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { PoolManager::GetPool(nullptr); }, "Pool id cannot null"},
        {[] { PoolManager::GetPool<Spark>("coins"); }, "PoolStorage type not correct"},
        {[] { PoolManager::CreatePool("coins", Ref<SceneObject>()); }, "Pool model cannot null"},
        {[] { Pool<>::CreateInstance("gems", nullptr); }, "Model of pool cannot null"},
        {[&] { PoolManager::CreatePool("coins", model); }, "Storage already exists!"},
        {[&] { PoolManager::PutIn("Gems", model); }, "Cannot find this pool to PutIn: Gems"}};
    for (const auto& [call, message] : cases) EXPECT_THAT(call, ThrowsMessage<Error>(StrEq(message)));
}

TEST_F(Pools, ASceneLoadDropsPoolsWithoutAModelAndCleansTheOthers) {
    PoolManager::CreatePool("doomed", SceneObject::Create());
    // The model survives the load but its instances do not: of three prewarmed, one is in use and
    // two are free, as the log counts them. The doomed pool loses its model and is removed itself.
    model->KeepAcrossLoads();
    pool->Prewarm(3);
    pool->GetOut();
    LoadScene(R"({"name": "Second", "PoolManager": {}})");
    RunFrames();
    EXPECT_EQ(log.Take("Pool(listUsing) remove all null object count: 1"), 1);
    EXPECT_EQ(log.Take("Pool(listNotUsing) remove all null object count: 2"), 1);
    EXPECT_EQ(log.Take("PoolManager remove pool has model null: 1"), 1);
    EXPECT_EQ(pool->CountAll(), 0);
    // A manager already exists, so the one in the new scene removes its whole object.
    EXPECT_FALSE(PoolManager::GetPool("doomed") || FindObject("Second"));
}

}  // namespace
}  // namespace Rungs::Brask::PoolSystem
