/*
 * Parks inactive objects in a queue per name and hands them out again, oldest first.
 */
#include "foundation/pattern/pooling_object.h"

namespace Rungs::KelpBase::Base::DesignPattern {

void PoolingObject::OnAddPooling(const Ref<SceneObject>& object) {
    const std::string name = object->Name();
    if (!dicPoolingObject.contains(name)) return Destroy(object);
    object->SetActive(false);
    dicPoolingObject[name].push_back(object);
}

Ref<SceneObject> PoolingObject::GetPooling(const Ref<SceneObject>& object) {
    // This lookup creates the queue if the name is new, and `OnAddPooling` keeps only objects
    // whose name has one.
    std::deque<Ref<SceneObject>>& spares = dicPoolingObject[object->Name()];
    while (!spares.empty()) {
        const Ref<SceneObject> spare = spares.front();
        spares.pop_front();
        // A spare may have been destroyed while it waited.
        if (!spare) continue;
        spare->SetActive(true);
        return spare;
    }
    return {};
}

}  // namespace Rungs::KelpBase::Base::DesignPattern
