#pragma once

#include "base/files/file_system.h"
#include "base/text/culture.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/system_clock.h"
#include "platform/device/notification_service.h"
#include "platform/device/recording_bridge.h"
#include "platform/folder_lock.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "platform/sound/sound_device.h"

namespace Rungs {

/// A Linux desktop standing in for a phone.
class DesktopPlatform : public Platform {
public:
    /// `folderName` is the program's folder under the user's data and state folders. Throws, with a message
    /// for the player, if there is no display or the data folder cannot be had.
    DesktopPlatform(const char* title, const char* folderName);

    Clock& GetClock() override { return clock; }
    RandomSource& GetRandom() override { return random; }
    const Culture& GetCulture() override { return culture; }
    FileSystem& GetFiles() override { return FileSystem::Disk(); }
    PreferenceStore& GetPreferences() override { return preferences; }
    const Path& DataFolder() override { return dataFolder; }
    DesktopDisplay& GetDisplay() override { return display; }
    Renderer& GetRenderer() override { return display.GetRenderer(); }
    SoundDevice& GetSound() override { return sound; }
    DeviceServices& GetDevice() override { return device; }
    PlatformBridge& GetBridge() override { return bridge; }
    NotificationService& GetNotifications() override { return notifications; }

private:
    SystemClock clock;
    Path dataFolder;
    FolderLock lock;
    LogFile log;
    DesktopDisplay display;
    RandomSource random;
    Culture culture;
    PreferenceStore preferences;
    SoundDevice sound;
    DesktopDevice device;
    RecordingBridge bridge;
    RecordingNotifications notifications;
};

}  // namespace Rungs
