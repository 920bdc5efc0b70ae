/*
 * Calls the recurring hooks in execution order and takes objects apart in stages. A new component
 * waits in `starting` until `RunFirstFrameHooks` starts it and enters it in the list of each
 * recurring hook its kind has. Destruction marks the subtree as dying, puts it to sleep, notifies
 * its components, ends their lives and moves the memory to the graveyard, which
 * `FinishDestruction` empties. The lists hold references that turn false when a life ends, so dead
 * entries are skipped and dropped later.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "base/core/error.h"
#include "engine/core/engine.h"

namespace Rungs {
namespace {

int OrderOf(const Ref<Component>& component) {
    return component->ExecutionOrder();
}

void DropDestroyed(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

std::vector<Ref<Component>> InExecutionOrder(std::vector<Ref<Component>> components) {
    // Must come before the sort, which dereferences each entry.
    DropDestroyed(components);
    std::ranges::stable_sort(components, {}, OrderOf);
    return components;
}

void InsertInOrder(std::vector<Ref<Component>>& components, Component& component) {
    const int order = component.ExecutionOrder();
    // Searches from the back, past dead entries and higher orders. An equal order stops it, so a
    // new 0 among 0, 0, 5 lands just before the 5.
    auto place = components.end();
    while (place != components.begin() && (!place[-1] || OrderOf(place[-1]) > order)) --place;
    components.insert(place, &component);
}

}  // namespace

World::World() : root(SceneObject::Holder(true)) {}

void World::RunFirstFrameHooks() {
    // A first-frame hook may make components. They gather in the emptied `starting` and get their
    // turn in the same call.
    while (!starting.empty()) {
        for (const Ref<Component>& component : InExecutionOrder(std::exchange(starting, {}))) {
            // An earlier hook may have destroyed or stopped this one. The stage test keeps a
            // component that was listed twice from starting twice.
            if (component && component->running && component->stage == Component::Stage::Created)
                Start(*component);
        }
    }
}

void World::Start(Component& component) {
    // Set first, so that whatever the hook calls finds the component started.
    component.stage = Component::Stage::Started;
    if (component.kind->hasFixedStep) InsertInOrder(fixedStepping, component);
    if (component.kind->hasFrame) InsertInOrder(framed, component);
    if (component.kind->hasLateFrame) InsertInOrder(lateFramed, component);
    component.RunHook(&Component::OnFirstFrame);
}

void World::Run(Components& components, void (Component::*hook)()) {
    // The list grows only in the first-frame stage, so no hook can disturb this walk.
    for (const Ref<Component>& component : components) {
        if (component && component->running) component->RunHook(hook);
    }
    // Waits until the walk is over, as erasing would disturb it.
    DropDestroyed(components);
}

void World::NotifyPause(bool paused) {
    // The search leaves out inactive objects. Unlike `Run`, this does not ask whether the
    // component is running.
    for (const Ref<Component>& component : InExecutionOrder(FindComponents<Component>())) {
        if (component) component->RunHook(&Component::OnPause, paused);
    }
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : InExecutionOrder(FindComponents<Component>())) {
        if (component) component->RunHook(&Component::OnQuit);
    }
}

void World::ReplaceScene(SceneObject& scene) {
    DestroyRoots(false);
    for (auto& object : std::exchange(scene.children, {})) root->Adopt(std::move(object));
    // One refresh from the root, after every object has moved in, lets the first hook find the
    // whole scene in place.
    root->RefreshActivity();
    RequestRedraw();
}

void World::DestroyEverything() {
    DestroyRoots(true);
    // What the last hooks made goes too, and what its own hooks make never wakes.
    root->activeInScene = false;
    DestroyRoots(true);
    FinishDestruction();
}

void World::DestroyRoots(bool keptToo) {
    // Destruction changes the root's list, so the objects are noted first. One that an earlier
    // object's hooks destroy stays in memory, and `DestroyNow` skips it.
    std::vector<SceneObject*> leaving;
    for (const auto& object : root->children) {
        if (keptToo || !object->kept) leaving.push_back(object.get());
    }
    for (SceneObject* object : leaving) DestroyNow(*object);
}

void World::DestroyNow(SceneObject& object) {
    if (object.dying) return;
    // Comes before the refresh, which reads `dying` to switch the subtree off. It also stops hooks
    // from moving these objects or placing others under them by `SetParent`.
    MarkDying(object);
    object.RefreshActivity();
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(true)) {
        if (component) component->NotifyDestroyed();
    }
    // Lives end only after every component is notified, so those hooks can still reach one another
    // through references.
    EndLives(object);
    SceneObject& parent = *object.parent;
    Bury(object.Detach());
    parent.NotifyChildrenChanged();
}

void World::DestroyNow(Component& component) {
    SceneObject& object = component.Object();
    if (&component == object.transform) throw InvalidOperationError("A transform goes only with its object");
    if (std::exchange(component.dying, true)) return;
    component.StopAllRoutines();
    component.NotifyDestroyed();
    component.EndLife();
    // Looked up only now, because the hooks above may have changed the list.
    const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    object.components.erase(place);
}

void World::MarkDying(SceneObject& object) {
    object.dying = true;
    for (const auto& component : object.components) component->dying = true;
    for (const auto& child : object.children) MarkDying(*child);
}

void World::EndLives(SceneObject& object) {
    object.EndLife();
    for (const auto& component : object.components) component->EndLife();
    for (const auto& child : object.children) EndLives(*child);
}

void World::FinishDestruction() {
    // Hooks and destructors may doom or bury more, so this repeats until all three lists are
    // empty.
    while (!doomedComponents.empty() || !doomedObjects.empty() || !graveyard.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            // Destroying a transform by itself throws, so each component is handled inside
            // `Guarded`.
            Guarded([&] { DestroyImmediate(component); });
        }
        for (const auto& object : std::exchange(doomedObjects, {})) DestroyImmediate(object);
        // Swapped out first, so a destructor that buries something adds to the new list, not the
        // one being freed.
        const auto remains = std::exchange(graveyard, {});
    }
}

SceneObject& SceneRoot() {
    return Engine::Current().GetWorld().Root();
}

void Destroy(const Ref<SceneObject>& object) {
    // Queued unchecked: `DestroyImmediate` tests the reference when its turn comes, so queuing an
    // object twice does no harm.
    Engine::Current().GetWorld().DestroyLater(object);
}

void Destroy(const Ref<Component>& component) {
    Engine::Current().GetWorld().DestroyLater(component);
}

void DestroyImmediate(const Ref<SceneObject>& object) {
    if (object) Engine::Current().GetWorld().DestroyNow(*object);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component) Engine::Current().GetWorld().DestroyNow(*component);
}

}  // namespace Rungs
