/*
 * Copies a rectangle of the back buffer to the window through a GLX extension, and tells whether
 * the X server accepted it. A presenter is handed out only once its functions, display and
 * drawable have been found. After that, a swap records the buffer's size and ends the hold on its
 * contents, a successful copy of the whole window starts the hold, and a partial copy needs it and
 * ends it if refused.
 */
#include "platform/sdl/area_presenter.h"

#include <SDL.h>

#include <string_view>

namespace Rungs {
namespace {

using GetString = const char* (*)(unsigned name);
using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();

constexpr unsigned kGlRenderer = 0x1F01;

bool IsSoftware(const char* renderer) {
    // Without a name the renderer counts as hardware, so no presenter is made.
    if (!renderer) return false;
    const std::string_view name(renderer);
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

std::unique_ptr<AreaPresenter> AreaPresenter::Find(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" || !driver ||
        std::string_view(driver) != "x11")
        return nullptr;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !IsSoftware(getString(kGlRenderer))) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AreaPresenter> presenter(new AreaPresenter);
    if (!presenter->Load()) return nullptr;
    return presenter;
}

AreaPresenter::~AreaPresenter() {
    // Also runs when loading failed halfway, with the library open or not.
    if (xlib) SDL_UnloadObject(xlib);
}

bool AreaPresenter::Load() {
    const auto currentDisplay =
        reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable =
        reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    xlib = SDL_LoadObject("libX11.so.6");
    if (!currentDisplay || !currentDrawable || !copy || !xlib) return false;
    setErrorHandler = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    sync = reinterpret_cast<Sync>(SDL_LoadFunction(xlib, "XSync"));
    display = currentDisplay();
    drawable = currentDrawable();
    return setErrorHandler && sync && display && drawable;
}

bool AreaPresenter::ShowPart(PixelRect area, PixelSize window) {
    if (!Holds(window)) return false;
    if (Show(area, window)) return true;
    holding = false;
    return false;
}

bool AreaPresenter::ShowWhole(PixelSize window) {
    // At a size other than that of the last swap, nothing is copied and the hold ends.
    holding = swapped == window && Show({0, 0, window.width, window.height}, window);
    return Holds(window);
}

void AreaPresenter::Swapped(PixelSize window) {
    swapped = window;
    holding = false;
}

// In a window 100 high, an area at y 10 with height 20 is copied from row 70.
bool AreaPresenter::Show(PixelRect area, PixelSize window) const {
    // Lets errors of earlier requests reach the old handler, so that they are not taken for a
    // refusal of this copy.
    sync(display, 0);
    refused = false;
    const ErrorHandler before = setErrorHandler([](void*, void*) {
        refused = true;
        return 0;
    });
    // The copy counts rows from the bottom.
    copy(display, drawable, area.x, window.height - area.y - area.height, area.width, area.height);
    // X reports errors late: this waits until the server has dealt with the copy, while the
    // temporary handler is still in place.
    sync(display, 0);
    setErrorHandler(before);
    return !refused;
}

}  // namespace Rungs
