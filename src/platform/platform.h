#pragma once

#include <filesystem>

#include "platform/clock.h"
#include "platform/random_source.h"

namespace Rungs {

class Culture;
class DeviceServices;
class Display;
class FileSystem;
class NotificationService;
class PlatformBridge;
class PreferenceStore;
class Renderer;
class SoundDevice;

/// The device that the game runs on. It outlives the engine, and what it hands out lives as long as it does.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& GetClock() = 0;
    virtual RandomSource& GetRandom() = 0;
    virtual const Culture& GetCulture() = 0;

    virtual FileSystem& GetFiles() = 0;
    virtual PreferenceStore& GetPreferences() = 0;
    /// The player's private folder.
    virtual const std::filesystem::path& DataFolder() = 0;
    /// The installed, read-only files: `assets/` and `demo-assets/`. Found from the executable.
    static std::filesystem::path SharedFolder();

    virtual Display& GetDisplay() = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual SoundDevice& GetSound() = 0;

    virtual DeviceServices& GetDevice() = 0;
    virtual PlatformBridge& GetBridge() = 0;
    virtual NotificationService& GetNotifications() = 0;
};

}  // namespace Rungs
