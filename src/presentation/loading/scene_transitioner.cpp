/*
 * Runs a loading screen from the opening of its window to the closing. A request stores the
 * scene's name and opens the window; the window's opened event, or the request itself if the
 * window is open already, starts the `Load` routine. `Load` may wait for an advert first, then
 * loads the scene with its activation held, fills the bar and closes the window once the least
 * duration is over. If the caller holds the activation back, `SetAllowSceneActivation` lets the
 * scene in and closes the window instead. An instance's listeners and the shared ones are told of
 * the load's stages through `Raise`.
 */
#include "presentation/loading/scene_transitioner.h"

#include "engine/assets/scenes.h"
#include "engine/essentials.h"
#include "engine/ui/image.h"
#include "presentation/loading/scene_transitioner_setting.h"
#include "presentation/lookup/brask_assets.h"
#include "presentation/lookup/register_instance.h"
#include "presentation/progress/progressor.h"
#include "services/ads/ad_mgr.h"

namespace Rungs::Brask::SceneTransitionerSystem {
namespace {

using WindowSystem::WindowEventData;

constexpr float kFirstAdvertWait = 3.5f;
/// The share of the bar that the wait for an advert fills.
constexpr float kAdvertShare = 0.6f;
/// What a load reports once only its activation is left.
constexpr float kBuilt = 0.9f;

/// Gives a new scene time to lay itself out before it is uncovered.
Routine LetSceneSettle() {
    for (int frame = 0; frame < 10; ++frame) co_await EndOfFrame();
}

Ref<SceneTransitioner> DefaultTemplate() {
    const auto setting = SceneTransitionerSetting::Instance();
    if (setting && setting->defaultTemplate) return setting->defaultTemplate;
    Log::Info(
        "<color=red>You are using Scene Transitioner Sample. Create a default in the menu Brask/Scene "
        "Transitioner/Setting</color>");
    return RequireTemplateUnder<SceneTransitioner>("Brask/SceneTransitionerSample", "loading screen");
}

}  // namespace

// `Value` is deduced from the two lists alone, so the argument only has to convert to it. Each
// list is guarded by itself, so a listener that throws does not keep the later lists from being
// called or the one-time lists from being cleared.
template <class Value>
void SceneTransitioner::Raise(const EventList<Value>& own, CallbackList<Value> TransitionCallbacks::*list,
                              std::type_identity_t<Value> value) {
    Guarded([&] { own.Invoke(value); });
    (instanceEventOnce.*list).InvokeGuarded(value);
    (instanceEventOnce.*list).Clear();
    (Event().*list).InvokeGuarded(value);
    (EventOnce().*list).InvokeGuarded(value);
    (EventOnce().*list).Clear();
}

Ref<SceneTransitioner> SceneTransitioner::Default() {
    Ref<SceneTransitioner>& instance = RegisteredInstance<SceneTransitioner>::Get();
    if (!instance) instance = Instantiate(DefaultTemplate());
    instance->InitIfNot();
    return instance;
}

bool SceneTransitioner::HasDefault() {
    return static_cast<bool>(RegisteredInstance<SceneTransitioner>::Get());
}

SceneTransitionerSharedEvent& SceneTransitioner::Event() {
    return Slot<SceneTransitionerSharedEvent>();
}

SceneTransitionerEventOnce& SceneTransitioner::EventOnce() {
    return Slot<SceneTransitionerEventOnce>();
}

void SceneTransitioner::OnCreate() {
    const std::string_view duplicate =
        "<color=red>Chỉ được có 1 SceneTransitioner Default tồn tại ---> Xóa</color>";
    // A refused duplicate leaves before it is kept across loads or listens to its window. An
    // instance that is not the default skips the registration.
    if (isDefault && !RegisterInstance(*this, duplicate)) return;
    Object().KeepAcrossLoads();
    InitIfNot();
}

void SceneTransitioner::InitIfNot() {
    // Runs once, as listeners added twice would start every load twice. The stored duration has to
    // be saved before a request resets `minDuration` to it.
    if (std::exchange(inited, true)) return;
    defaultMinDuration = minDuration;
    WindowSystem::WindowEvents& events = window->GetWindowEvents();
    events.OnOpen().AddListener({this, &SceneTransitioner::OnWindowOpen});
    events.OnOpened().AddListener({this, &SceneTransitioner::OnWindowOpened});
    events.OnClosed().AddListener({this, &SceneTransitioner::OnWindowClosed});
}

void SceneTransitioner::OnWindowOpen(const WindowEventData&) {
    if (progressor) {
        // Both values go back, or the bar would still count as full from the load before.
        progressor->SetProgress(0);
        progressor->SetAnimateProgress(0);
    }
    Event().onTransitionStart.Emit(std::string(sceneToLoad));
}

void SceneTransitioner::OnWindowOpened(const WindowEventData&) {
    // Only the first opening gives an advert wait; later ones pass none.
    const bool isFirstOpening = !std::exchange(isStart, true);
    StartLoad(isFirstOpening ? std::optional(kFirstAdvertWait) : std::nullopt);
}

void SceneTransitioner::OnWindowClosed(const WindowEventData&) {
    // The name is copied because a listener may request another scene, which overwrites
    // `sceneToLoad`. Listeners run before the object is destroyed.
    Raise(instanceEvent.onTransitionEnd, &TransitionCallbacks::onTransitionEnd, std::string(sceneToLoad));
    if (!isDefault) Destroy(&Object());
}

void SceneTransitioner::LoadSceneAsync(const std::string& sceneName, bool allowActivation) {
    Request(sceneName, allowActivation, std::nullopt);
}

void SceneTransitioner::LoadSceneAsyncStart(const std::string& sceneName, float timeWait) {
    Request(sceneName, true, timeWait);
}

void SceneTransitioner::Request(const std::string& sceneName, bool allowActivation,
                                std::optional<float> advertWait) {
    // Another object's creation hook may ask before this one's has run.
    InitIfNot();
    sceneToLoad = sceneName;
    allowSceneActivation = allowActivation;
    // With the window closed, `advertWait` is not passed on: `OnWindowOpened` decides about the
    // advert when it starts the load.
    if (window->IsOpened()) {
        StartLoad(advertWait);
    } else {
        window->Open();
    }
    SetParameterToDefault();
}

void SceneTransitioner::StartLoad(std::optional<float> advertWait) {
    if (!sceneToLoad.empty()) StartRoutine(Load(sceneToLoad, allowSceneActivation, advertWait));
}

// The parameters are taken by value because the routine outlives its caller, and a later request
// may change the members meanwhile.
Routine SceneTransitioner::Load(std::string sceneName, bool allowActivation,
                                std::optional<float> advertWait) {
    Raise(instanceEvent.onLoadStart, &TransitionCallbacks::onLoadStart, sceneName);
    const double startedAt = Time::RealNow();
    if (advertWait) co_await ShowAppOpenAdvert(*advertWait);

    SetWaitingObjectsActive(true);
    // The local pointer keeps this routine on its own load even if a later one replaces
    // `asyncOperation`.
    const std::shared_ptr<SceneLoad> load = asyncOperation = Scenes::LoadAsync(sceneName);
    load->SetAllowActivation(false);
    while (load->Progress() < kBuilt && !load->HasFailed()) {
        // The advert wait may have filled the bar up to 0.6 already, so after one a progress of
        // 0.3 is not shown, which would move the bar back, but 0.7 is.
        if (!advertWait || load->Progress() > kAdvertShare) ShowProgress(load->Progress());
        co_await EndOfFrame();
    }
    if (load->HasFailed()) {
        // Cleared only if it is still this load, not that of a later request. The window then
        // closes without `onLoadDone` being raised.
        if (asyncOperation == load) asyncOperation = nullptr;
        window->Close();
        co_return;
    }

    ShowProgress(kBuilt);
    if (allowActivation) load->SetAllowActivation(true);
    ShowProgress(1);
    while (!IsBarFull() || !load->IsDone()) co_await NextFrame();
    co_await LetSceneSettle();
    // The advert and the settling frames count towards the duration: if 0.4 of 1 second has gone
    // by, 0.6 is left. `minDuration` is read only here, so a value set after the request still
    // applies.
    if (const double left = minDuration - (Time::RealNow() - startedAt); left > 0) co_await RealSeconds(left);

    Raise(instanceEvent.onLoadDone, &TransitionCallbacks::onLoadDone, sceneName);
    if (allowActivation) {
        window->Close();
    } else {
        // The window stays open here until `ActivateAndClose` closes it.
        SetWaitingObjectsActive(false);
    }
}

Routine SceneTransitioner::ShowAppOpenAdvert(float longestWait) {
    const auto isReady = [] { return AdMgr::Instance().IsAppOpenAdsReady(); };
    for (float waited = 0; !isReady() && waited < longestWait;) {
        co_await NextFrame();
        waited += Time::GameDelta();
        // Halfway through the wait, 1.75 of 3.5 seconds, the bar is at 0.5 * 0.6 = 0.3. A wait of
        // 0 never gets here, so there is no division by zero.
        ShowProgress(std::min(waited / longestWait, 1.0f) * kAdvertShare);
    }
    if (!isReady()) co_return;

    // Shared with the callback, which may be called after this routine has ended.
    const auto hidden = std::make_shared<bool>(false);
    const Ref<AdMgr> adverts = &AdMgr::Instance();
    adverts->OnShowOpenAds([hidden] { *hidden = true; });
    while (!*hidden && adverts) co_await NextFrame();
}

void SceneTransitioner::SetAllowSceneActivation() {
    // Emptying `asyncOperation` makes a second call for the same load do nothing.
    if (asyncOperation) StartRoutine(ActivateAndClose(std::exchange(asyncOperation, nullptr)));
}

// Waits only for the settling frames, not for the bar or `minDuration`.
Routine SceneTransitioner::ActivateAndClose(std::shared_ptr<SceneLoad> load) {
    load->SetAllowActivation(true);
    co_await LetSceneSettle();
    window->Close();
}

void SceneTransitioner::ShowProgress(float progress) {
    if (progressor) progressor->SetProgress(progress);
    // Listeners hear of the progress even when there is no bar.
    Raise(instanceEvent.onProgressChanged, &TransitionCallbacks::onProgressChanged, progress);
}

bool SceneTransitioner::IsBarFull() const {
    // A bar that is gone or hidden will never move again.
    return !progressor || !progressor->IsActiveAndEnabled() || progressor->AnimateProgress() >= 1;
}

void SceneTransitioner::SetWaitingObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : listDeactiveWhenWaitSceneActivation) {
        if (object) object->SetActive(active);
    }
}

void SceneTransitioner::SetMainBackground(Ref<Sprite> sprite) {
    mainBackground->SetSprite(std::move(sprite));
}

// `instanceEventOnce` is left out, so its listeners are added only in code.
void SceneTransitioner::Fields(FieldList& fields) {
    fields("isDefault", isDefault);
    fields("window", window);
    fields("progressor", progressor);
    fields("mainBackground", mainBackground);
    fields("minDuration", minDuration);
    fields("listDeactiveWhenWaitSceneActivation", listDeactiveWhenWaitSceneActivation);
    fields("instanceEvent", instanceEvent);
}

void SceneTransitionerEvent::Fields(FieldList& fields) {
    fields("onLoadStart", onLoadStart);
    fields("onLoadDone", onLoadDone);
    fields("onTransitionEnd", onTransitionEnd);
    fields("onProgressChanged", onProgressChanged);
}

}  // namespace Rungs::Brask::SceneTransitionerSystem
