/*
 * Builds the parts of the desktop platform in the order the header declares them. The folder is
 * locked before the window opens, so a second copy of the game fails without showing one. The
 * clock precedes the log and the sound, which are handed it.
 */
#include "platform/desktop/desktop_platform.h"

#include <random>

#include "platform/desktop/user_environment.h"

namespace Rungs {
namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

DesktopPlatform::DesktopPlatform(const char* title, const char* folderName)
    : dataFolder(UserEnvironment::DataHome() / folderName),
      lock(dataFolder),
      log(UserEnvironment::StateHome() / folderName / "log.txt", clock),
      display(title),
      random(FreshSeed()),
      culture(Culture::FromLocale(UserEnvironment::Locale())),
      preferences(FileSystem::Disk(), dataFolder),
      sound(clock),
      device(culture.Region()) {
    sound.Connect(SoundOutput::OpenSpeakers());
    if (!sound.Output()) Log::Warning("There is no sound device: the game will be silent");
}

}  // namespace Rungs
