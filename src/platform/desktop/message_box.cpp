/*
 * Hands both texts to SDL, whose result of 0 means success.
 */
#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace Rungs {

bool ShowMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace Rungs
