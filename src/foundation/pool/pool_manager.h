#pragma once

#include "base/core/error.h"
#include "foundation/pool/pool.h"

namespace Rungs::Brask::PoolSystem {

/// A pending put-in. `timeStart` is a reading of the clock that it waits on.
struct ActionDelayData {
    double timeStart = 0;
    float delay = 0;
    Callback<> action;
};

/// Pools by id, where texts that differ only in case are one id. The component, which a start-up hook
/// creates, runs the delayed put-ins and tidies the pools after each scene load. Main thread only.
///
/// A null id, a missing model, an id that is taken or unknown, and a pool of another class all throw.
class PoolManager final : public Component {
public:
    template <class TComp>
    using PoolPtr = std::shared_ptr<Pool<TComp>>;

    /// Null when the id is not registered.
    template <class TComp = SceneObject>
    static PoolPtr<TComp> GetPool(const PoolKey& id) {
        const std::shared_ptr<IPoolMaintainable> found = Find(id);
        PoolPtr<TComp> pool = std::dynamic_pointer_cast<Pool<TComp>>(found);
        if (found && !pool) throw InvalidOperationError("PoolStorage type not correct");
        return pool;
    }

    template <class TComp>
    static PoolPtr<TComp> CreatePool(const PoolKey& id, const Ref<TComp>& model) {
        const bool taken = Find(id) != nullptr;
        if (!model) throw ArgumentError("Pool model cannot null");
        if (taken) throw DuplicateKeyError("Storage already exists!");
        PoolPtr<TComp> pool = Pool<TComp>::CreateInstance(id.Normalized(), model);
        Register(pool);
        return pool;
    }

    /// The model is ignored when the pool exists.
    template <class TComp>
    static PoolPtr<TComp> GetOrCreatePool(const PoolKey& id, const Ref<TComp>& model) {
        PoolPtr<TComp> pool = GetPool<TComp>(id);
        return pool ? pool : CreatePool(id, model);
    }

    /// From `GetOrCreatePool`.
    template <class TComp>
    static Ref<TComp> GetOut(const PoolKey& poolId, const Ref<TComp>& poolModel, PoolPtr<TComp>& pool) {
        pool = GetOrCreatePool(poolId, poolModel);
        return pool->GetOut();
    }
    template <class TComp>
    static Ref<TComp> GetOut(const PoolKey& poolId, const Ref<TComp>& poolModel) {
        return GetOrCreatePool(poolId, poolModel)->GetOut();
    }

    template <class TComp>
    static PoolPtr<TComp> PutIn(const PoolKey& poolId, const Ref<TComp>& obj) {
        PoolPtr<TComp> pool = GetPool<TComp>(poolId);
        if (!pool) throw KeyNotFoundError("Cannot find this pool to PutIn: " + poolId.ToString());
        pool->PutIn(obj);
        return pool;
    }

    /// The same operations with the model as its own id.
    template <class TComp>
    static PoolPtr<TComp> CreatePool(const Ref<TComp>& idAndModel) {
        return CreatePool(idAndModel, idAndModel);
    }
    template <class TComp>
    static PoolPtr<TComp> GetOrCreatePool(const Ref<TComp>& idAndModel) {
        return GetOrCreatePool(idAndModel, idAndModel);
    }
    template <class TComp>
    static Ref<TComp> GetOut(const Ref<TComp>& poolIdAndModel, PoolPtr<TComp>& pool) {
        return GetOut(poolIdAndModel, poolIdAndModel, pool);
    }
    template <class TComp>
    static Ref<TComp> GetOut(const Ref<TComp>& poolIdAndModel) {
        return GetOut(poolIdAndModel, poolIdAndModel);
    }

    /// A key has at most one entry on each clock: a second throws `DuplicateKeyError`.
    static void AddActionDelay(const Ref<Referable>& key, ActionDelayData actionDelayData,
                               bool ignoreTimeScale);
    /// From both clocks.
    static void RemoveActionDelay(const Ref<Referable>& key);

    /// Disposes and forgets every pool, and drops the delayed put-ins.
    static void DisposeAllPool();

    static void AutoInit();

    /// A second manager destroys its own object.
    void OnCreate() override;
    void OnFrame() override;

private:
    static std::shared_ptr<IPoolMaintainable> Find(const PoolKey& id);
    static void Register(const std::shared_ptr<PoolBase>& pool);
    void OnSceneLoaded(const std::string& scene);
};

}  // namespace Rungs::Brask::PoolSystem
