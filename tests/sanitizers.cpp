// Keeps the sanitizers' reports to this project's own code. Linked into every test program.

#ifdef __SANITIZE_ADDRESS__

/// The leak check of this compiler can crash while it walks glibc's table of thread-local blocks, depending
/// on where the program happens to lie in memory, so it leaves thread-local storage out. That can only add
/// false reports, never hide a leak, and what our own thread-local variables hold is freed before the check
/// runs.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

/// The session bus keeps a buffer for good, and libsndfile loses its decoder's tables over a damaged file.
/// Without thread-local storage in the check, what the loader, GLib and SDL keep for each thread looks lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:vorbis_info_init\nleak:add_to_global_resize\nleak:_dl_map_object_deps\n"
           "leak:libglib-2.0.so\nleak:libSDL2-2.0.so\n";
}

/// Once a graphics driver is unloaded, whatever its globals held looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

#endif

#ifdef __SANITIZE_THREAD__

/// The software renderer's own threads share its state in ways that a program built without the race
/// detector cannot show it, so what it reports inside that driver is not ours to mend.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}

#endif
