/*
 * Turns a key's name into SDL's own spelling by way of its keycode, so "space" gives "Space".
 */
#include "platform/input_event.h"

#include <SDL.h>

#include "base/core/error.h"

namespace Rungs {

std::string KeyName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) throw ArgumentError("There is no key \"" + name + "\"");
    return SDL_GetKeyName(key);
}

}  // namespace Rungs
