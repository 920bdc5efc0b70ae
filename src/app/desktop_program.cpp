#include "app/desktop_program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/device/main_loop.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/message_box.h"
#include "platform/image_codec.h"

namespace Rungs {
namespace {

constexpr PixelSize kIconSize{128, 128};

void ShowIcon(DesktopPlatform& platform) {
    if (const auto svg = platform.GetFiles().Read(platform.SharedFolder() / "assets/Art/Brand/app_icon.svg"))
        platform.GetDisplay().SetIcon(DecodeSvg(*svg, kIconSize));
}

}  // namespace

int Run(const DesktopProgram& program) {
    // A closed pipe on standard error must not end a game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        DesktopPlatform platform(program.title, program.folderName);
        platform.GetRenderer().SetBandColor(program.bandColor);
        Guarded([&] { ShowIcon(platform); });

        std::vector<Path> assetFolders;
        for (const std::string& folder : program.assetFolders)
            assetFolders.push_back(platform.SharedFolder() / folder);
        Engine engine(platform, program.registerTypes, std::move(assetFolders));
        engine.Start(program.firstScene);
        RunMainLoop(engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string line = std::string(program.title) + ": " + error.what();
        std::fprintf(stderr, "%s\n", line.c_str());
        // A game started from the desktop's menu has no terminal to say it on.
        ShowMessageBox(program.title, line);
        return EXIT_FAILURE;
    }
}

}  // namespace Rungs
