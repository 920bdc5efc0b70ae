#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/loading/scene_transitioner_events.h"
#include "presentation/window/window.h"

namespace Rungs {
class Image;
class SceneLoad;
class Sprite;
}  // namespace Rungs

namespace Rungs::Brask::UI::ProgressSystem {
class Progressor;
}

namespace Rungs::Brask::SceneTransitionerSystem {

/// The loading screen: opens its window, loads a scene behind it while the bar fills, and closes again.
///
/// The load that follows an instance's first opening waits up to 3.5 seconds for an app-open advert. A scene
/// that cannot be loaded is a logged error, and the window closes on the old one. An instance outlives scene
/// loads; unless it is the default one, it destroys itself once it has closed. Main thread only.
class SceneTransitioner final : public Component {
public:
    /// Made on first use from the setting's template, else the sample. Throws `AssetError` without either.
    static Ref<SceneTransitioner> Default();
    static bool HasDefault();

    void LoadSceneAsync(const std::string& sceneName) { LoadSceneAsync(sceneName, true); }
    /// Without `allowSceneActivation` the new scene is held back until `SetAllowSceneActivation`.
    void LoadSceneAsync(const std::string& sceneName, bool allowSceneActivation);
    /// If the window is open already, first waits up to `timeWait` game seconds for an app-open advert.
    void LoadSceneAsyncStart(const std::string& sceneName, float timeWait);
    /// Lets the latest load's scene in, and closes the window shortly after. Once for each load.
    void SetAllowSceneActivation();

    /// Real seconds from the start of a load to the closing. Every request resets it, so set it after that.
    void SetMinDuration(float seconds) { minDuration = seconds; }
    void SetParameterToDefault() { minDuration = defaultMinDuration; }
    void SetMainBackground(Ref<Sprite> sprite);

    Ref<WindowSystem::Window> GetWindow() const { return window; }
    /// May be empty.
    const Ref<UI::ProgressSystem::Progressor>& GetProgressor() const { return progressor; }

    /// Listeners are called in the order of these four; what they throw is logged.
    SceneTransitionerEvent& InstanceEvent() { return instanceEvent; }
    SceneTransitionerEventOnce& InstanceEventOnce() { return instanceEventOnce; }
    static SceneTransitionerSharedEvent& Event();
    static SceneTransitionerEventOnce& EventOnce();

    void OnCreate() override;
    void Fields(FieldList& fields) override;

private:
    void InitIfNot();
    void OnWindowOpen(const WindowSystem::WindowEventData&);
    void OnWindowOpened(const WindowSystem::WindowEventData&);
    void OnWindowClosed(const WindowSystem::WindowEventData&);

    /// `advertWait` is none for a load that shows no advert, not even one that is ready.
    void Request(const std::string& sceneName, bool allowActivation, std::optional<float> advertWait);
    void StartLoad(std::optional<float> advertWait);
    Routine Load(std::string sceneName, bool allowActivation, std::optional<float> advertWait);
    Routine ShowAppOpenAdvert(float longestWait);
    Routine ActivateAndClose(std::shared_ptr<SceneLoad> load);
    void ShowProgress(float progress);
    bool IsBarFull() const;
    void SetWaitingObjectsActive(bool active);

    template <class Value>
    void Raise(const EventList<Value>& own, CallbackList<Value> TransitionCallbacks::*list,
               std::type_identity_t<Value> value);

    bool isDefault = false;
    Ref<WindowSystem::Window> window;
    Ref<UI::ProgressSystem::Progressor> progressor;
    Ref<Image> mainBackground;
    float minDuration = 1;
    /// Activated when a load starts, and deactivated at the end of one whose activation was held.
    std::vector<Ref<SceneObject>> listDeactiveWhenWaitSceneActivation;
    SceneTransitionerEvent instanceEvent;
    SceneTransitionerEventOnce instanceEventOnce;

    std::shared_ptr<SceneLoad> asyncOperation;
    std::string sceneToLoad;
    bool allowSceneActivation = true;
    float defaultMinDuration = 1;
    bool inited = false;
    /// Whether the window has been open before.
    bool isStart = false;
};

}  // namespace Rungs::Brask::SceneTransitionerSystem
