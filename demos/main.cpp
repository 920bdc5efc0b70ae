/*
 * Prints the demonstrations' names when no name is given; otherwise hands `Run` the scene of the
 * named one, with the types and asset folders that it needs. A `std::exception` on the way ends as
 * one line on stderr and a failure code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/desktop_program.h"
#include "app/register.h"
#include "base/core/error.h"
#include "demos/catalogue.h"
#include "demos/register.h"

int main(int argc, char** argv) try {
    using namespace Rungs;
    // `argc` counts the program itself, so 3 means two names.
    if (argc > 2) throw ArgumentError("usage: rungs-demo [NAME]");
    if (argc < 2) {
        for (const std::string& name : DemoNames()) std::puts(name.c_str());
        return EXIT_SUCCESS;
    }

    const auto registerTypes = [](TypeRegistry& types) {
        RegisterGame(types);
        RegisterDemos(types);
    };
    // A folder of their own keeps the demonstrations away from the player's progress.
    return Run({.title = "Fifteen Rungs demonstration",
                .folderName = "fifteen-rungs-demo",
                .registerTypes = registerTypes,
                .assetFolders = {"assets", "demo-assets"},
                .firstScene = DemoScene(argv[1]),
                .bandColor = kBandColor});
} catch (const std::exception& error) {
    // The handler belongs to the whole function, so it also covers `DemoScene(argv[1])`.
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
