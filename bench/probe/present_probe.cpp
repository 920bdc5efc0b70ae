// Preloaded into a program, it writes a byte to standard output for every frame that the program presents,
// whether by a swap or by showing only a part of the window.
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace {

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

CopySubBuffer copySubBuffer = nullptr;

void Mark() {
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, ".", 1);
}

void CountedCopySubBuffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    Mark();
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    Mark();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    static const auto find =
        reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* found = find(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&CountedCopySubBuffer);
}
