// Loses memory through SDL on purpose: linked with the sanitizer settings of the test programs, its leaks
// must still be reported, or those settings hide what our own code loses.

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace {

/// Where a lost pointer passes, so that no copy of it is left on a stack for the check to find.
void* volatile lost = nullptr;

/// SDL calls this to read; what it takes is never given back.
std::size_t ReadAndLose(SDL_RWops*, void*, std::size_t, std::size_t) {
    lost = std::malloc(4096);
    lost = nullptr;
    return 0;
}

void LoseASurface() {
    lost = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    lost = nullptr;
}

void LoseInACallback() {
    SDL_RWops* stream = SDL_AllocRW();
    stream->read = ReadAndLose;
    char byte = 0;
    SDL_RWread(stream, &byte, 1, 1);
    SDL_FreeRW(stream);
}

}  // namespace

int main() {
    // On a thread that has ended, nothing is left in a register or on a stack that still points there.
    std::thread([] {
        LoseASurface();
        LoseInACallback();
    }).join();
    return 0;
}
