#pragma once

#include "engine/assets/template.h"
#include "foundation/pool/pool_base.h"

namespace Rungs::Brask::PoolSystem {

/// Reusable copies of a model: `Pool<>` of a scene object, `Pool<TComp>` of a component, whose whole object
/// is then what is copied, activated and destroyed. Handing out and taking back take constant time.
template <class TComp = SceneObject>
class Pool final : public PoolBase {
public:
    /// A delayed put-in keeps a shared pool alive, and ends with one that is a plain member.
    Pool(PoolKey id, const Ref<TComp>& model) : PoolBase(std::move(id), model) {}
    static std::shared_ptr<Pool> CreateInstance(PoolKey id, const Ref<TComp>& model) {
        return std::make_shared<Pool>(std::move(id), model);
    }

    Ref<TComp> Model() const { return Typed(model); }

    /// The instance that has been free longest, or a new copy. Empty, with an error, once disposed.
    Ref<TComp> GetOut(std::same_as<bool> auto active) { return Typed(Take(active)); }
    Ref<TComp> GetOut() { return GetOut(true); }

    /// The same, then placed. Positions and rotations are in the world, and a new parent does not alter them.
    Ref<TComp> GetOut(const Ref<Transform>& parent) { return WithParent(GetOut(), parent); }
    Ref<TComp> GetOut(Vec3 position) {
        const Ref<TComp> item = GetOut();
        if (item) item->GetTransform().SetPosition(position);
        return item;
    }
    Ref<TComp> GetOut(Vec3 position, Quat rotation) {
        const Ref<TComp> item = GetOut(position);
        if (item) item->GetTransform().SetRotation(rotation);
        return item;
    }
    Ref<TComp> GetOut(Vec3 position, Quat rotation, const Ref<Transform>& parent) {
        return WithParent(GetOut(position, rotation), parent);
    }

    /// Deactivates the instance and cancels its delayed put-ins. One that is not this pool's is destroyed,
    /// with an error.
    void PutIn(const Ref<TComp>& obj) { Return(obj); }
    /// Throws `DuplicateKeyError` if the instance already waits on that clock.
    void PutIn(const Ref<TComp>& obj, float delay, bool ignoreTimeScale) {
        ReturnLater(obj, delay, ignoreTimeScale);
    }

private:
    static Ref<TComp> Typed(const Item& item) { return static_cast<TComp*>(item.Get()); }

    static Ref<TComp> WithParent(Ref<TComp> item, const Ref<Transform>& parent) {
        if (item) item->GetTransform().SetParent(parent);
        return item;
    }

    SceneObject& ObjectOf(Referable& item) const override {
        if constexpr (std::is_same_v<TComp, SceneObject>) {
            return static_cast<SceneObject&>(item);
        } else {
            return static_cast<TComp&>(item).Object();
        }
    }

    Item CopyModel(const Ref<Transform>& parent) const override { return Instantiate(Model(), parent); }
};

}  // namespace Rungs::Brask::PoolSystem
