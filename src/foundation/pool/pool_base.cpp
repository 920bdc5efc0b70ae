/*
 * Tracks each copy of a model in one of two lists, in use or free, with a map from identity to
 * list position. `Take` and `Return` move entries between the lists, and `ReturnLater` has
 * `PoolManager` call `Return` after a delay. Instances destroyed elsewhere stay listed until one
 * of these methods or a clean-up comes across them.
 */
#include "foundation/pool/pool_base.h"

#include "engine/core/time.h"
#include "foundation/pool/pool_manager.h"

namespace Rungs::Brask::PoolSystem {

PoolBase::PoolBase(PoolKey id, Item model) : model(std::move(model)), key(std::move(id)) {
    if (!this->model) throw ArgumentError("Model of pool cannot null");
}

PoolBase::Item PoolBase::Take(bool active) {
    if (isDisposed) {
        Log::Error("Cannot get out because pool has been disposed");
        return {};
    }
    while (!listNotUsing.empty() && !listNotUsing.front().item) Forget(listNotUsing.begin());
    if (listNotUsing.empty()) return AddCopy(true, active);

    Item item = listNotUsing.front().item;
    // Moved before activation, so that an instance which puts itself back on being enabled is
    // found in use.
    Move(listNotUsing.begin(), true);
    // First, so that a put-in which the instance asks for when it is enabled stands.
    PoolManager::RemoveActionDelay(item);
    ObjectOf(*item).SetActive(active);
    return item;
}

void PoolBase::Return(const Item& item) {
    const auto known = listAll.find(item.Identity());
    if (isDisposed || known == listAll.end()) {
        Log::Error(isDisposed ? "Cannot put in because pool has been disposed -> destroy obj"
                              : "Cannot put in because object not in list of pool -> destroy object");
        return DestroyItem(item);
    }
    // A second put-in of a free instance does nothing.
    if (!known->second->inUse) return;
    // The identity outlives the object, so a destroyed instance is still found above and its entry
    // can go.
    if (!item) return Forget(known->second);
    Move(known->second, false);
    ObjectOf(*item).SetActive(false);
    PoolManager::RemoveActionDelay(item);
}

void PoolBase::ReturnLater(const Item& item, float delay, bool ignoreTimeScale) {
    if (isDisposed) return Return(item);
    // `lock` gives an empty pointer for a pool that no `shared_ptr` owns, where `shared_from_this`
    // would throw.
    const Callback<> putIn(this, [this, keptAlive = weak_from_this().lock(), item] { Return(item); });
    PoolManager::AddActionDelay(item, {Time::Reading(ignoreTimeScale), delay, putIn}, ignoreTimeScale);
}

void PoolBase::Prewarm(int number) {
    if (isDisposed) return Log::Error("Cannot prewarm because pool has been disposed");
    // Instances in use count too: with 3 in use and 2 free, asking for 8 adds 3.
    for (int known = CountAll(); known < number; ++known) AddCopy(false, false);
}

void PoolBase::RemoveAll(bool destroy) {
    for (Instances* list : {&listUsing, &listNotUsing}) {
        if (destroy) {
            for (const Instance& instance : *list) DestroyItem(instance.item);
        }
        list->clear();
    }
    listAll.clear();
}

void PoolBase::CheckAndRemoveAllNullObject() {
    ForgetDestroyed(listUsing, "Pool(listUsing) remove all null object count: ");
    ForgetDestroyed(listNotUsing, "Pool(listNotUsing) remove all null object count: ");
}

void PoolBase::Dispose() {
    // Set first, so that a put-in arriving during the destruction cannot alter the lists being
    // walked.
    isDisposed = true;
    RemoveAll(true);
}

PoolBase::Item PoolBase::AddCopy(bool inUse, bool active) {
    Item copy = CopyModel(parentWhenInstantiate);
    SceneObject& object = ObjectOf(*copy);
    Instances& list = ListOf(inUse);
    listAll.emplace(copy.Identity(), list.insert(list.end(), {copy, inUse}));
    object.SetActive(active);
    return copy;
}

void PoolBase::Move(Instances::iterator instance, bool inUse) {
    // Splicing relinks the node without copying it, so the iterator kept in `listAll` stays valid.
    // The flag changes afterwards because it names the source list.
    ListOf(inUse).splice(ListOf(inUse).end(), ListOf(instance->inUse), instance);
    instance->inUse = inUse;
}

void PoolBase::Forget(Instances::iterator instance) {
    // The map entry goes first, since its key is read from the node erased next.
    listAll.erase(instance->item.Identity());
    ListOf(instance->inUse).erase(instance);
}

void PoolBase::ForgetDestroyed(Instances& list, const std::string& report) {
    const std::size_t before = list.size();
    for (auto next = list.begin(); next != list.end();) {
        // `next` steps on before `Forget` erases the node it stood on.
        if (const auto instance = next++; !instance->item) Forget(instance);
    }
    if (const std::size_t removed = before - list.size()) {
        Log::Info(report + std::to_string(removed));
    }
}

void PoolBase::DestroyItem(const Item& item) const {
    if (item) Destroy(&ObjectOf(*item));
}

}  // namespace Rungs::Brask::PoolSystem
