/*
 * Resolves Linux's link to the running program: `/usr/bin/x` gives `/usr/share/fifteen-rungs`.
 */
#include "platform/platform.h"

namespace Rungs {

std::filesystem::path Platform::SharedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/fifteen-rungs";
}

}  // namespace Rungs
