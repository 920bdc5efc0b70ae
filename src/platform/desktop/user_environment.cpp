/*
 * Reads the session's environment variables afresh at each call, through one helper that treats a
 * variable set to nothing as unset.
 */
#include "platform/desktop/user_environment.h"

#include <cstdlib>
#include <initializer_list>

#include "base/files/file_system.h"

namespace Rungs::UserEnvironment {
namespace {

std::string FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

Path BaseFolder(const char* variable, const char* underHome) {
    // A relative path is ignored like an unset variable, and the default under the home folder is
    // used.
    if (Path set = FirstSet({variable}); set.is_absolute()) return set;
    const Path home = FirstSet({"HOME"});
    if (!home.is_absolute()) throw IoError(std::string("Neither HOME nor ") + variable + " names a folder");
    return home / underHome;
}

}  // namespace

Path DataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

Path StateHome() {
    return BaseFolder("XDG_STATE_HOME", ".local/state");
}

std::string Locale() {
    // The first one set wins, so LC_ALL overrides the others.
    return FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
}

std::string VideoDrivers() {
    if (std::string chosen = FirstSet({"SDL_VIDEODRIVER"}); !chosen.empty()) return chosen;
    // SDL tries the drivers in this order, so a Wayland session uses X11 where it can.
    if (!FirstSet({"WAYLAND_DISPLAY"}).empty()) return "x11,wayland";
    return FirstSet({"DISPLAY"}).empty() ? "" : "x11";
}

}  // namespace Rungs::UserEnvironment
