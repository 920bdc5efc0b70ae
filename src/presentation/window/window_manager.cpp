/*
 * Keeps a registry from lower-cased names to windows, and opens, closes and counts windows through
 * it. Opening goes through a lookup that makes what is missing, while closing uses the same lookup
 * with making turned off. An opening put off to the next scene is stored as a single callback in
 * the registry. The scene listener that the manager adds on creation runs that callback and clears
 * it.
 */
#include "presentation/window/window_manager.h"

#include <algorithm>

#include "base/text/culture.h"
#include "engine/assets/scenes.h"
#include "engine/essentials.h"
#include "presentation/lookup/register_instance.h"
#include "rx/runner/nork_rx.h"

namespace Rungs::Brask::WindowSystem {
namespace {

// Kept outside the manager component, so the static operations that use it need no manager object.
struct WindowRegistry {
    std::map<std::string, Ref<Window>> dictWindowInstance;
    bool isInitialized = false;
    Callback<> onSceneLoadedActionOnce;
};

WindowRegistry& Registry() {
    return Slot<WindowRegistry>();
}

/// Keys name files, so they must not depend on the player's culture: Turkish lowers "I" to a dotless "ı".
std::string KeyOf(std::string_view name) {
    return Culture::Invariant().ToLower(name);
}

// Uses find, since indexing would add an empty entry for each name asked about. An entry can still
// hold an empty reference, which callers treat like a missing one.
Ref<Window> Registered(const std::string& key) {
    const auto found = Registry().dictWindowInstance.find(key);
    return found == Registry().dictWindowInstance.end() ? nullptr : found->second;
}

Ref<Window> GetWindow_Core(std::string_view name, bool create) {
    const std::string key = KeyOf(name);
    if (const Ref<Window> window = Registered(key)) return window;
    if (!create) {
        Log::Info("<color=red>Không tìm thấy Window: " + key + "</color>");
        return {};
    }

    // The name "Shop" gives the key "shop" and the path "Window/shop".
    const std::string path = std::string(WindowManager::kRootFolderResource) + "/" + key;
    const Ref<Template> found = Assets::Load<Template>(path);
    const Ref<Window> model = found ? found->Root()->GetComponent<Window>() : nullptr;
    if (!model) {
        Log::Error("There is no window <color=red>" + key + "</color> at the resource path \"" + path + "\"");
        return {};
    }
    const Ref<Window> window = Instantiate(model);
    // Assignment also replaces an empty reference left under this key, which an insertion would
    // keep.
    Registry().dictWindowInstance[key] = window;
    return window;
}

bool IsShown(const Ref<Window>& window) {
    return window && (window->IsOpening() || window->IsOpened());
}

using OpenByName = Ref<Window> (*)(std::string_view);

// The name is taken by value because the routine uses it after the wait, when the caller's string
// may be gone. A delay of 0 or less skips the wait.
Routine OpenAfter(OpenByName open, std::string name, float delay, bool realTime) {
    if (delay > 0) co_await Seconds(delay, realTime);
    open(name);
}

void OpenWhenSceneLoaded(OpenByName open, std::string name, float delay, bool realTime) {
    // Called for its effect: the manager's creation adds the scene listener, without which nothing
    // would run the callback stored below.
    WindowManager::Instance();
    Registry().onSceneLoadedActionOnce = [=] { NorkRx::RunRoutine(OpenAfter(open, name, delay, realTime)); };
}

void OnSceneLoaded(const std::string& /*scene*/) {
    Registry().onSceneLoadedActionOnce();
    // Cleared so that later scenes do not open the window again.
    Registry().onSceneLoadedActionOnce = nullptr;
}

}  // namespace

Ref<WindowManager> WindowManager::Instance() {
    const Ref<WindowManager> instance = RegisteredInstance<WindowManager>::Get();
    return instance ? instance : SceneObject::Create("Window Manager")->AddComponent<WindowManager>();
}

void WindowManager::OnCreate() {
    if (!RegisterInstance(*this, "Chỉ có một Window Manager được tồn tại ---> Xóa")) return;
    // The flag lives in the registry and not in the component, so a manager that replaces an
    // earlier one does not add the listener a second time.
    if (!std::exchange(Registry().isInitialized, true)) Scenes::OnLoaded().Add(&OnSceneLoaded);
}

Ref<Window> WindowManager::GetWindow(std::string_view name) {
    return GetWindow_Core(name, true);
}

Ref<Window> WindowManager::OpenWindow(std::string_view name) {
    const Ref<Window> window = GetWindow(name);
    if (window) window->Open();
    return window;
}

Ref<Window> WindowManager::OpenWindowImmediate(std::string_view name) {
    const Ref<Window> window = GetWindow(name);
    if (window) window->OpenImmediate();
    return window;
}

void WindowManager::PreLoadWindow(std::string_view name) {
    // A window that exists already is closed too, not only one made by this call.
    if (const Ref<Window> window = GetWindow(name)) window->CloseImmediateSilent();
}

void WindowManager::CloseWindow(std::string_view name) {
    if (const Ref<Window> window = GetWindow_Core(name, false)) window->Close();
}

void WindowManager::CloseWindowImmediate(std::string_view name) {
    if (const Ref<Window> window = GetWindow_Core(name, false)) window->CloseImmediate();
}

bool WindowManager::RegisterWindow(std::string_view name, Ref<Window> window) {
    // Indexing adds an empty reference for a new name, so a new name and an emptied entry are both
    // filled by the same assignment below.
    Ref<Window>& entry = Registry().dictWindowInstance[KeyOf(name)];
    if (entry) {
        Log::Info("<color=red>Window này đã tồn tại</color>");
        return false;
    }
    entry = std::move(window);
    return true;
}

bool WindowManager::IsHasWindowInstance(std::string_view name) {
    return static_cast<bool>(Registered(KeyOf(name)));
}

int WindowManager::CountWindowOpen() {
    const auto isShown = [](const auto& entry) { return IsShown(entry.second); };
    return static_cast<int>(std::ranges::count_if(Registry().dictWindowInstance, isShown));
}

int WindowManager::CountWindowOpen(std::string_view ignoreWindow) {
    // Subtracts only a window that was counted. With three shown, ignoring one of them gives 2,
    // and ignoring a closed or unknown one gives 3.
    return CountWindowOpen() - (IsShown(Registered(KeyOf(ignoreWindow))) ? 1 : 0);
}

void WindowManager::OpenWindowWhenSceneLoaded(std::string name, float delay, bool delayIgnoreTimeScale) {
    OpenWhenSceneLoaded(&OpenWindow, std::move(name), delay, delayIgnoreTimeScale);
}

void WindowManager::OpenWindowImmediateWhenSceneLoaded(std::string name, float delay,
                                                       bool delayIgnoreTimeScale) {
    OpenWhenSceneLoaded(&OpenWindowImmediate, std::move(name), delay, delayIgnoreTimeScale);
}

void AddToWindowManagerRuntime::Reset() {
    windowName = Object().Name();
    window = GetComponent<Window>();
}

void AddToWindowManagerRuntime::Fields(FieldList& fields) {
    // Has to come before the two reads, since afterwards it would overwrite the stored values.
    if (fields.IsLoading()) Reset();
    fields("windowName", windowName);
    fields("window", window);
}

}  // namespace Rungs::Brask::WindowSystem
