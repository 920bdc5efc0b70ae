#pragma once

#include <memory>

#include "platform/pixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Rungs {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws an `Error` made of `what` and SDL's own explanation.
[[noreturn]] void ThrowSdlError(const char* what);

/// Takes what SDL has just made, or throws if it made nothing.
template <class T>
SdlHandle<T> Own(T* made, const char* what) {
    if (!made) ThrowSdlError(what);
    return SdlHandle<T>(made);
}

/// Shares the memory of `pixels`.
SdlHandle<SDL_Surface> SurfaceOver(const Pixels& pixels);

/// Keeps SDL's video system running. Throws if it cannot start.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace Rungs
