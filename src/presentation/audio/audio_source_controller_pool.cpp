/*
 * Keeps a stack of idle controllers for reuse. `GetFromPool` pops and resets the one returned
 * last, or builds a new object with a source and a controller, and `PutInPool` pushes one and
 * deactivates it. An entry may have gone, be in use again or be there twice, so entries are
 * checked when they are taken out.
 */
#include "presentation/audio/audio_source_controller_pool.h"

#include "engine/essentials.h"

namespace Rungs::Brask::AudioSystem::AudioSourceControllerPool {
namespace {

struct Pool {
    std::vector<Ref<AudioSourceController>> listAudioSourceController;
    double lastTimeUpdate = 0;
};

std::vector<Ref<AudioSourceController>>& Entries() {
    return Slot<Pool>().listAudioSourceController;
}

}  // namespace

Ref<AudioSourceController> GetFromPool() {
    while (!Entries().empty()) {
        const Ref<AudioSourceController> controller = Entries().back();
        Entries().pop_back();
        // If a controller was entered twice and is playing since its first entry was handed out,
        // its second entry is dropped here. So is one that `PlayFromStart` set going while it lay
        // in the pool.
        if (!controller || controller->InUse()) continue;
        AudioSystemUtility::ResetAudioSource(*controller->GetAudioSource());
        // The source plays on being activated, and must not sound its last clip again.
        controller->SetAudioClip({});
        controller->Object().SetActive(true);
        return controller;
    }

    const Ref<SceneObject> object = SceneObject::Create();
    const Ref<AudioSource> source = object->AddComponent<AudioSource>();
    const Ref<AudioSourceController> controller = object->AddComponent<AudioSourceController>();
    // A controller made in code has no source until now, and its methods use the source without a
    // check.
    AudioSourceController::SetAudioSource(*controller, source);
    return controller;
}

void PutInPool(const Ref<AudioSourceController>& controller) {
    if (!controller || controller->InUse()) return;
    Entries().push_back(controller);
    controller->Object().SetActive(false);
}

void RemoveFromPool(const Ref<AudioSourceController>& controller) {
    if (const auto found = std::ranges::find(Entries(), controller); found != Entries().end())
        Entries().erase(found);
}

void ClearPoolIfMaximum() {
    auto& entries = Entries();
    // Goes from the back, so that erasing does not shift the entries still to be visited. Of 23
    // idle entries those at 22, 21 and 20 go. Entries in use are passed over, so more than
    // `maxPool` may be left. The index is signed, as it has to reach -1.
    for (auto index = std::ssize(entries) - 1; index >= 0 && entries.size() > maxPool; --index) {
        const Ref<AudioSourceController> controller = entries[index];
        if (controller && controller->InUse()) continue;
        entries.erase(entries.begin() + index);
        // At once, or a second entry of it could still be handed out in this frame.
        if (controller) DestroyImmediate(Ref<SceneObject>(&controller->Object()));
    }
}

void Update() {
    double& lastTimeUpdate = Slot<Pool>().lastTimeUpdate;
    // The last time starts at 0, so the first trim waits until real time reaches 10 s.
    if (Time::Real() - lastTimeUpdate < updateInterval) return;
    lastTimeUpdate = Time::Real();
    ClearPoolIfMaximum();
}

}  // namespace Rungs::Brask::AudioSystem::AudioSourceControllerPool
