#pragma once

#include <string>
#include <vector>

namespace Rungs {

/// The demonstration NAME is the file demos/assets/Scenes/Demos/NAME.json. Sorted.
std::vector<std::string> DemoNames();

/// The name under which a demonstration's scene is loaded. Throws `ArgumentError` if there is no such one.
std::string DemoScene(const std::string& name);

}  // namespace Rungs
