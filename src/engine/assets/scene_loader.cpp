#include "engine/assets/scene_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/object_builder.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace Rungs {
namespace {

std::unique_ptr<SceneObject> Build(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    auto objects = ObjectBuilder::NewHolder();
    ObjectBuilder(path + ".json").BuildScene(Engine::Current().GetAssets().Document(path), *objects);
    return objects;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::Request(std::string name) {
    pending.push_back({std::move(name), std::make_shared<SceneLoad>()});
    return pending.back().load;
}

void SceneLoader::Advance() {
    // What the new scene's own hooks request waits for the next frame.
    std::list<Pending> due = std::exchange(pending, {});
    for (auto& [name, load, objects] : due) {
        try {
            if (!objects) objects = Build(name);
        } catch (const Error& error) {
            Log::Error("Cannot load the scene \"" + name + "\": " + error.what());
            load->stage = SceneLoad::Stage::Failed;
            continue;
        }
        load->stage = load->allowActivation ? SceneLoad::Stage::Active : SceneLoad::Stage::Built;
        if (load->IsDone()) Activate(name, *objects);
    }
    // A held load that nobody has a handle to can never be let in.
    due.remove_if([](const Pending& entry) { return entry.load->IsDone() || entry.load.use_count() == 1; });
    pending.splice(pending.begin(), due);
}

void SceneLoader::LoadNow(std::string_view name) {
    Activate(std::string(name), *Build(name));
}

void SceneLoader::Activate(const std::string& name, SceneObject& objects) {
    activeName = name;
    Engine::Current().GetWorld().ReplaceScene(objects);
    onLoaded.InvokeGuarded(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    return Engine::Current().GetSceneLoader().Request(std::move(name));
}

const std::string& Scenes::ActiveName() {
    return Engine::Current().GetSceneLoader().activeName;
}

CallbackList<const std::string&>& Scenes::OnLoaded() {
    return Engine::Current().GetSceneLoader().onLoaded;
}

}  // namespace Rungs
