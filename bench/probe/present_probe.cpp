// Preloaded into a program, it writes a byte to standard output for every frame that the program presents.
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, ".", 1);
}
