/*
 * Ties SDL objects and the video system to C++ lifetimes, and turns SDL failures into exceptions
 * that carry its error text.
 */
#include "platform/sdl/sdl_handle.h"

#include <SDL.h>

#include <string>

#include "base/core/error.h"

namespace Rungs {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

SdlHandle<SDL_Surface> SurfaceOver(const Pixels& pixels) {
    // The surface points into the pixels, which must outlive it and stay where they are. A row of
    // 10 pixels takes 40 bytes.
    return Own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data.data()), pixels.width, pixels.height,
                                           32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
        "Cannot hold a picture");
}

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot open the display");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL counts the users of a subsystem, so it shuts down entirely only when none is left
    // running.
    if (!SDL_WasInit(0)) SDL_Quit();
}

}  // namespace Rungs
