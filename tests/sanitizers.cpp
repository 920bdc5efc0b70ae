// Keeps the sanitizers' reports to this project's own code. Linked into every test program.

#ifdef __SANITIZE_ADDRESS__

/// The session bus keeps a buffer for good, and libsndfile loses its decoder's tables over a damaged file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:vorbis_info_init\n";
}

/// Once a graphics driver is unloaded, whatever its globals held looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
