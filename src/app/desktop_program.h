#pragma once

#include <string>
#include <vector>

#include "base/core/callback.h"
#include "platform/pixels.h"

namespace Rungs {

class TypeRegistry;

/// What tells one program on the desktop from another.
struct DesktopProgram {
    const char* title;
    /// Its folder under the user's data and state folders.
    const char* folderName;
    Callback<TypeRegistry&> registerTypes;
    /// Under the platform's shared folder.
    std::vector<std::string> assetFolders;
    std::string firstScene;
    /// Beside the screen, in a window wider than it.
    Rgba bandColor{0, 0, 0};
};

/// Runs the program in a window until it quits, and gives the process's exit status. A failure to start is
/// one line on standard error and, where there is a display, the same line in a message box, which it waits
/// for the player to dismiss.
int Run(const DesktopProgram& program);

}  // namespace Rungs
