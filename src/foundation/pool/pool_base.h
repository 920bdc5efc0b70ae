#pragma once

#include <list>
#include <unordered_map>

#include "engine/core/scene_object.h"
#include "foundation/pool/pool_key.h"

namespace Rungs::Brask::PoolSystem {

/// What the manager needs of every pool.
class IPoolMaintainable {
public:
    virtual ~IPoolMaintainable() = default;
    virtual bool IsModelNull() const = 0;
    /// Forgets the instances that have been destroyed, and logs how many.
    virtual void CheckAndRemoveAllNullObject() = 0;
    /// Destroys every instance. Any later use of the pool logs an error.
    virtual void Dispose() = 0;
};

/// The bookkeeping of a `Pool`, whose items are objects or components. Main thread only.
class PoolBase : public IPoolMaintainable, public Referable, public std::enable_shared_from_this<PoolBase> {
public:
    const PoolKey& id() const { return key; }
    int CountUsing() const { return static_cast<int>(listUsing.size()); }
    int CountNotUsing() const { return static_cast<int>(listNotUsing.size()); }
    int CountAll() const { return CountUsing() + CountNotUsing(); }

    /// The parent of copies made from now on; empty is the scene's root.
    void SetParentWhenInstantiate(const Ref<Transform>& parent) { parentWhenInstantiate = parent; }
    /// Makes free instances until the pool knows at least `number`.
    void Prewarm(int number);
    /// Forgets every instance, destroying them if asked to.
    void RemoveAll(bool destroy);

    bool IsModelNull() const override { return !model; }
    void CheckAndRemoveAllNullObject() override;
    void Dispose() override;

protected:
    using Item = Ref<Referable>;

    /// Throws `ArgumentError` without a live model.
    PoolBase(PoolKey id, Item model);

    Item Take(bool active);
    void Return(const Item& item);
    void ReturnLater(const Item& item, float delay, bool ignoreTimeScale);

    /// The item itself, or the object that it is on.
    virtual SceneObject& ObjectOf(Referable& item) const = 0;
    virtual Item CopyModel(const Ref<Transform>& parent) const = 0;

    const Item model;

private:
    struct Instance {
        Item item;
        bool inUse;
    };
    using Instances = std::list<Instance>;

    Instances& ListOf(bool inUse) { return inUse ? listUsing : listNotUsing; }
    Item AddCopy(bool inUse, bool active);
    void Move(Instances::iterator instance, bool inUse);
    void Forget(Instances::iterator instance);
    void ForgetDestroyed(Instances& list, const std::string& report);
    void DestroyItem(const Item& item) const;

    PoolKey key;
    Ref<Transform> parentWhenInstantiate;
    /// By the item's identity. Each instance is in exactly one of the two lists, oldest move first.
    std::unordered_map<const void*, Instances::iterator> listAll;
    Instances listNotUsing, listUsing;
    bool isDisposed = false;
};

}  // namespace Rungs::Brask::PoolSystem
