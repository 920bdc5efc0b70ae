/*
 * Finds demonstrations by listing their scene folder and turns a name into a scene name. The
 * folder is listed anew on each call, so no cached list can go stale.
 */
#include "demos/catalogue.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "platform/platform.h"

namespace Rungs {

std::vector<std::string> DemoNames() {
    std::vector<std::string> names;
    for (const Path file : FileSystem::Disk().List(Platform::SharedFolder() / "demo-assets/Scenes/Demos")) {
        if (file.extension() == ".json") names.push_back(file.stem());
    }
    return names;
}

std::string DemoScene(const std::string& name) {
    if (std::ranges::count(DemoNames(), name) == 0)
        throw ArgumentError("There is no demonstration \"" + name + "\"");
    return "Demos/" + name;
}

}  // namespace Rungs
