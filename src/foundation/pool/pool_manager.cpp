/*
 * Keeps the pools and two tables of delayed actions in one Registry slot, which the static methods
 * and the component's hooks share. Entries come in through AddActionDelay and leave when OnFrame
 * finds them due, when they are cancelled, or when everything is disposed. A scene load prunes the
 * pools but leaves the delays alone.
 */
#include "foundation/pool/pool_manager.h"

#include "base/collections/ordered_map.h"
#include "engine/assets/scenes.h"
#include "engine/core/time.h"
#include "foundation/singleton/registered_instance.h"

namespace Rungs::Brask::PoolSystem {
namespace {

using Delays = OrderedMap<Ref<Referable>, ActionDelayData>;

struct Registry {
    Delays& DelaysOn(bool realTime) { return realTime ? dictActionDelayRealtime : dictActionDelayTimeScale; }

    std::unordered_map<PoolKey, std::shared_ptr<IPoolMaintainable>, PoolKey::Hash> dictPool;
    Delays dictActionDelayTimeScale, dictActionDelayRealtime;
};

void RunDueActions(bool realTime) {
    Delays& delays = Slot<Registry>().DelaysOn(realTime);
    if (delays.empty()) return;
    const double now = Time::Reading(realTime);
    // An entry started at 10 with a delay of 2 is due once the clock reads 12, since 2 <= 12 - 10.
    const auto isDue = [now](const ActionDelayData& data) { return data.delay <= now - data.timeStart; };

    // Keys are collected first because an action may add or remove delays, which would disturb a
    // walk over the table itself.
    std::vector<Ref<Referable>> needInvoked;
    for (const auto& [key, data] : delays) {
        if (isDue(data)) needInvoked.push_back(key);
    }
    for (const Ref<Referable>& key : needInvoked) {
        // An earlier action may have cancelled or renewed this one.
        const ActionDelayData* data = delays.Find(key);
        if (!data || !isDue(*data)) continue;
        // The action is copied because Remove ends the entry that data points to. Removing before
        // the call lets the action add the same key again without a duplicate error, and an action
        // that throws is not run again.
        const Callback<> action = data->action;
        delays.Remove(key);
        action();
    }
}

}  // namespace

void PoolManager::AddActionDelay(const Ref<Referable>& key, ActionDelayData actionDelayData,
                                 bool ignoreTimeScale) {
    Slot<Registry>().DelaysOn(ignoreTimeScale).Add(key, std::move(actionDelayData));
}

void PoolManager::RemoveActionDelay(const Ref<Referable>& key) {
    Registry& registry = Slot<Registry>();
    registry.dictActionDelayTimeScale.Remove(key);
    registry.dictActionDelayRealtime.Remove(key);
}

void PoolManager::DisposeAllPool() {
    Registry& registry = Slot<Registry>();
    for (const auto& [id, pool] : registry.dictPool) pool->Dispose();
    registry = {};
}

void PoolManager::AutoInit() {
    Log::Info("Pool Manager -> Auto Init");
    SceneObject::Create("Pool Manager")->AddComponent<PoolManager>();
}

void PoolManager::OnCreate() {
    Ref<PoolManager>& instance = RegisteredInstance<PoolManager>::Get();
    // Returning here keeps a second manager from replacing the registered one or subscribing to
    // scene loads.
    if (instance) return Destroy(&Object());
    instance = this;
    Object().KeepAcrossLoads();
    Scenes::OnLoaded().Add({this, &PoolManager::OnSceneLoaded});
}

void PoolManager::OnFrame() {
    RunDueActions(false);
    // This runs second, so a real-time delay that a scaled action has just added can still fire
    // this frame if it is already due.
    RunDueActions(true);
}

std::shared_ptr<IPoolMaintainable> PoolManager::Find(const PoolKey& id) {
    if (id.IsNull()) throw ArgumentError("Pool id cannot null");
    const auto& pools = Slot<Registry>().dictPool;
    const auto found = pools.find(id.Normalized());
    return found != pools.end() ? found->second : nullptr;
}

void PoolManager::Register(const std::shared_ptr<PoolBase>& pool) {
    // emplace would silently keep an existing entry, so CreatePool looks the id up before it gets
    // here.
    Slot<Registry>().dictPool.emplace(pool->id(), pool);
}

void PoolManager::OnSceneLoaded(const std::string& /*scene*/) {
    auto& pools = Slot<Registry>().dictPool;
    const std::size_t removed =
        std::erase_if(pools, [](const auto& entry) { return entry.second->IsModelNull(); });
    // Pools without a model are already gone, so just the survivors are searched for null objects.
    for (const auto& [id, pool] : pools) pool->CheckAndRemoveAllNullObject();
    if (removed > 0) Log::Info("PoolManager remove pool has model null: " + std::to_string(removed));
}

}  // namespace Rungs::Brask::PoolSystem
