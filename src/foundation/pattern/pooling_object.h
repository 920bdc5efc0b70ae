#pragma once

#include <deque>
#include <unordered_map>

#include "foundation/pattern/singletons.h"

namespace Rungs::KelpBase::Base::DesignPattern {

/// Spare objects by name: the forerunner of `PoolManager`. It never creates one. Main thread only.
class PoolingObject final : public Singleton<PoolingObject> {
public:
    /// Deactivates and keeps the object, or destroys it if nobody has asked for that name yet.
    void OnAddPooling(const Ref<SceneObject>& object);
    /// The oldest spare that is named like `object`, activated; empty when there is none.
    Ref<SceneObject> GetPooling(const Ref<SceneObject>& object);
    Ref<SceneObject> OnGetPool(const Ref<SceneObject>& objGet) { return GetPooling(objGet); }
    /// Forgets the spares without destroying them.
    void OnRemoveAllPool() { dicPoolingObject.clear(); }

private:
    std::unordered_map<std::string, std::deque<Ref<SceneObject>>> dicPoolingObject;
};

}  // namespace Rungs::KelpBase::Base::DesignPattern
