/*
 * Enters the window classes in the registry it is given, under written-out text names, along with
 * the methods that can be called by name. Window has the longest list, made of its requests that
 * take no argument or a single number. Requests that take options or parameter maps are left out.
 */
#include "presentation/window/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/window/anim/window_anim_animator.h"
#include "presentation/window/anim/window_anim_tween.h"
#include "presentation/window/library_window_template.h"
#include "presentation/window/window_avatar.h"
#include "presentation/window/window_manager.h"

namespace Rungs {

void RegisterWindowSystem(TypeRegistry& types) {
    using namespace Brask::WindowSystem;
    // Open and Close are overloaded, so a plain member pointer would be ambiguous; the lambdas
    // pick the versions without arguments, which use the window's own durations.
    types.Add<Window>("Window")
        .Method("Open", [](Window& window) { window.Open(); })
        .Method("OpenSilent", &Window::OpenSilent)
        .Method("OpenImmediate", &Window::OpenImmediate)
        .Method("OpenImmediateSilent", &Window::OpenImmediateSilent)
        .Method("OpenDelay", &Window::OpenDelay)
        .Method("OpenDelaySilent", &Window::OpenDelaySilent)
        .Method("OpenImmediateDelay", &Window::OpenImmediateDelay)
        .Method("OpenImmediateDelaySilent", &Window::OpenImmediateDelaySilent)
        .Method("OpenInDuration", &Window::OpenInDuration)
        .Method("OpenInDurationSilent", &Window::OpenInDurationSilent)
        .Method("Close", [](Window& window) { window.Close(); })
        .Method("CloseSilent", &Window::CloseSilent)
        .Method("CloseImmediate", &Window::CloseImmediate)
        .Method("CloseImmediateSilent", &Window::CloseImmediateSilent)
        .Method("CloseDelay", &Window::CloseDelay)
        .Method("CloseDelaySilent", &Window::CloseDelaySilent)
        .Method("CloseImmediateDelay", &Window::CloseImmediateDelay)
        .Method("CloseImmediateDelaySilent", &Window::CloseImmediateDelaySilent)
        .Method("CloseInDuration", &Window::CloseInDuration)
        .Method("CloseInDurationSilent", &Window::CloseInDurationSilent)
        .Method("Reverse", &Window::Reverse);
    types.Add<WindowAvatar>("WindowAvatar");
    types.Add<WindowAnimAnimator>("WindowAnimAnimator");
    // Just the concrete tween kinds are added. WindowAnimTween and WindowAnimTweenScaling leave
    // Show and TweenTo pure, so no object of them can be made.
    types.Add<WindowAnimTweenFade>("WindowAnimTweenFade");
    types.Add<WindowAnimTweenFadeAndScaleMirror>("WindowAnimTweenFadeAndScaleMirror");
    types.Add<WindowAnimTweenFadeAndScaleUp>("WindowAnimTweenFadeAndScaleUp");
    types.Add<WindowAnimTweenPingPong>("WindowAnimTweenPingPong");
    types.Add<WindowSortingDatabase>("WindowSortingDatabase");
    // This one is a data asset rather than a component, yet it is registered in the same way.
    types.Add<LibraryWindowTemplate>("LibraryWindowTemplate");
    types.Add<WindowManager>("WindowManager");
    types.Add<AddToWindowManagerRuntime>("AddToWindowManagerRuntime");
    // Its two methods are listed by name, so they can be reached through the registry like those
    // of Window.
    types.Add<WindowManagerMethodShortcut>("WindowManagerMethodShortcut")
        .Method("OpenWindow", &WindowManagerMethodShortcut::OpenWindow)
        .Method("CloseWindow", &WindowManagerMethodShortcut::CloseWindow);
}

}  // namespace Rungs
