/*
 * Describes the game to the desktop runner and returns its exit status.
 */
#include "app/desktop_program.h"
#include "app/register.h"
#include "platform/allocator.h"

int main() {
    using namespace Rungs;
    GiveBackLargeBlocks();
    // The lambda leaves RegisterGame's options at their default, which a plain function pointer
    // could not do.
    return Run({.title = "Fifteen Rungs",
                .folderName = "fifteen-rungs",
                .registerTypes = [](TypeRegistry& types) { RegisterGame(types); },
                .assetFolders = {"assets"},
                .firstScene = kFirstScene,
                .bandColor = kBandColor});
}
