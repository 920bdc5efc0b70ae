// Keeps the sanitizers' reports to this project's own code. Linked into every test program.

#ifdef __SANITIZE_ADDRESS__

#include <SDL.h>

#include <cstdlib>

/// The leak check of this compiler can crash while it walks glibc's table of thread-local blocks, depending
/// on where the program happens to lie in memory, so it leaves thread-local storage out. That can only add
/// false reports, never hide a leak, and what our own thread-local variables hold is freed before the check
/// runs.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

/// Each names what a library keeps for good: the session bus's buffer (by its library, which no code of ours
/// reaches), libsndfile's decoder tables over a damaged file, the loader's tables of loaded libraries, and
/// the slice magazine that GLib's own start-up gives the main thread, which only thread-local storage points
/// to. The unwinder stops in GLib, so that magazine's stack is g_malloc0 alone: nothing of ours calls GLib.
/// Neither SDL nor GLib is named whole, so a leak of ours that passes through one is still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:vorbis_info_init\nleak:add_to_global_resize\nleak:_dl_map_object_deps\n"
           "leak:g_malloc0\n";
}

/// Once a graphics driver is unloaded, whatever its globals held looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

namespace {

/// SDL keeps each thread's error text until SDL_Quit, and a test that decodes a picture without opening the
/// display never quits SDL: the main thread's is freed before the check, which runs after this.
[[gnu::constructor]] void FreeSdlsThreadStateAtExit() {
    std::atexit(SDL_TLSCleanup);
}

}  // namespace

#endif
