/*
 * Compares two families of singletons, and the observer and pool built on the older one.
 * PersistentSingleton creates an instance when none is found and normally survives scene loads,
 * while the older kind only searches. What happens to a second instance depends on whose creation
 * hook runs first, so the order of objects in the scenes matters.
 */
#include "foundation/pattern/observer.h"
#include "foundation/pattern/pooling_object.h"
#include "foundation/singleton/persistent_singleton.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

namespace Older = KelpBase::Base::DesignPattern;

struct Service : PersistentSingleton<Service> {
    // Runs only for an instance that lives to its first frame, so the log shows how many really
    // started.
    void OnFirstFrame() override { Log::Info("service started"); }
};

struct OwnHook : PersistentSingleton<OwnHook> {
    // Hides the base class hook. Without it the instance is not kept across loads, unlike Service.
    void OnCreate() override {}
};

struct Local : Older::SingletonBehaviour<Local> {};

/// Asks for the singletons before the objects after it have been created.
struct EarlyBird : Component {
    void OnCreate() override {
        Service::Instance();
        Older::Observer::Instance();
    }
};

class Singletons : public FoundationTest {
    // Replaces the fixture's own registration, so the foundation types have to be added here again
    // before those named in the scenes.
    void Register(TypeRegistry& types) override {
        RegisterFoundation(types);
        types.Add<Service>("Service");
        types.Add<EarlyBird>("EarlyBird");
    }
};

TEST_F(Singletons, TheFirstIsKeptAndALaterOneRemovesOnlyItselfBeforeItStarts) {
    LoadScene(R"({"name": "First", "Service": {}})");
    LoadScene(R"({"name": "Second", "Service": {}})");
    RunFrames();
    EXPECT_EQ(Service::Instance().Object().Name(), "First");
    // Only the component is removed; the object and whatever else it carries stay.
    EXPECT_FALSE(FindObject("Second")->GetComponent<Service>());
    EXPECT_EQ(log.Take("service started"), 1);
}

TEST_F(Singletons, OneIsCreatedWhenNoneIsActiveAndAgainAfterItsDestruction) {
    // The search passes over inactive objects, so Instance creates a new one.
    LoadScene(R"({"name": "Hidden", "active": false, "Service": {}})");
    const Ref<Service> created = &Service::Instance();
    const Ref<OwnHook> unkept = &OwnHook::Instance();
    EXPECT_EQ(created->Object().Name(), "");
    LoadScene();
    EXPECT_EQ(created, &Service::Instance());
    EXPECT_FALSE(unkept);
    DestroyImmediate(created);
    EXPECT_TRUE(Service::Instance().Object().IsKeptAcrossLoads());
}

TEST_F(Singletons, OneFoundBeforeItsHookIsNotKeptAndTheOlderKindDestroysItself) {
    // Bird must come first. Its hook asks for both singletons before New and Old have run theirs,
    // so New is found by the search and misses being kept, and Old takes itself for a duplicate.
    LoadScene(
        R"({"name": "Bird", "EarlyBird": {}}, {"name": "New", "Service": {}}, {"name": "Old", "Observer": {}})");
    RunFrames();
    EXPECT_EQ(Service::Instance().Object().Name(), "New");
    EXPECT_FALSE(Service::Instance().Object().IsKeptAcrossLoads());
    EXPECT_FALSE(FindObject("Old"));
}

TEST_F(Singletons, TheOlderKindsOnlySearch) {
    EXPECT_FALSE(Older::Observer::Instance() || Local::Instance());
    EXPECT_EQ(log.Take(LogKind::Warning, "Local == null."), 1);
    const Ref<Local> local = Spawn<Local>();
    EXPECT_EQ(Local::Instance(), local);

    LoadScene(R"({"name": "First", "Observer": {}})");
    LoadScene(R"({"name": "Second", "Observer": {}})");
    RunFrames();
    EXPECT_EQ(Older::Observer::Instance()->Object().Name(), "First");
    // The older kind destroys the whole object of a duplicate, not just the component.
    EXPECT_FALSE(FindObject("Second"));
}

TEST_F(Singletons, TheObserverCallsEachCallbackOnceAndDropsErrors) {
    const Ref<Older::Observer> observer = Spawn<Older::Observer>();
    int calls = 0;
    // One named callback is used throughout, so that the second add is recognised as a repeat and
    // the removal finds it. The error thrown before it must not stop it from being called.
    const Older::CallBackObsever counting = [&](const Older::ObserverParam&) { ++calls; };
    observer->AddObserver("topic", [](const Older::ObserverParam&) { throw Error("boom"); });
    observer->AddObserver("topic", counting);
    observer->AddObserver("topic", counting);
    observer->Notify("topic", {});
    observer->Notify("other", {});
    observer->RemoveObserver("topic", counting);
    observer->Notify("topic", {});
    EXPECT_EQ(calls, 1);
}

TEST_F(Singletons, TheOlderPoolKeepsOnlyNamesThatWereAskedFor) {
    Older::PoolingObject& pools = Older::PoolingObject::Instance();
    const auto stray = SceneObject::Create("Coin"), lost = SceneObject::Create("Coin"),
               spare = SceneObject::Create("Coin");
    pools.OnAddPooling(stray);
    // Nothing is free yet, but asking makes the name known. stray came before that and is
    // destroyed, while lost and spare, of the same name, are kept.
    EXPECT_FALSE(pools.GetPooling(spare));
    pools.OnAddPooling(lost);
    pools.OnAddPooling(spare);
    Destroy(lost);
    RunFrames();
    EXPECT_FALSE(stray || spare->IsActive());
    // Passes over the destroyed lost and switches spare on again.
    EXPECT_EQ(pools.OnGetPool(spare), spare);
    EXPECT_TRUE(spare->IsActive());
}

}  // namespace
}  // namespace Rungs
