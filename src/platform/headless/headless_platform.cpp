/*
 * Builds a device without screen or speakers from fakes held in one Services object. Its fields
 * are handed out in two ways: as the interfaces the game asks for, and as concrete types for a
 * caller that sets or inspects them. Both ways reach the same object, so an event given to Inject
 * goes to the display that GetDisplay returns. The options and the clock are made first, as the
 * services are built from them. The preferences and the loopback sound output wait until they are
 * first asked for.
 */
#include "platform/headless/headless_platform.h"

#include "base/files/file_system.h"
#include "base/text/culture.h"
#include "platform/device/notification_service.h"
#include "platform/device/recording_bridge.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_renderer.h"
#include "platform/preference_store.h"
#include "platform/sound/sound_device.h"

namespace Rungs {

struct HeadlessPlatform::Services {
    Services(const HeadlessOptions& options, ManualClock& clock)
        : culture(Culture::FromLocale(options.locale)),
          display({options.width, options.height}, clock),
          sound(clock) {
        // Follows the locale, so the device's region and the culture agree from the start.
        device.regionCode = culture.Region();
    }

    Culture culture;
    /// Read on first use, so that a test can lay out the file first.
    std::optional<PreferenceStore> preferences;
    HeadlessDisplay display;
    HeadlessRenderer renderer;
    SoundDevice sound;
    HeadlessDevice device;
    RecordingBridge bridge;
    RecordingNotifications notifications;
};

HeadlessPlatform::HeadlessPlatform(HeadlessOptions given)
    : options(std::move(given)),
      clock(options.now),
      random(options.seed),
      services(std::make_unique<Services>(options, clock)) {}

// Defined here because `Services` is incomplete in the header, and `unique_ptr` must see the whole
// type to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::Inject(InputEvent event) {
    services->display.Inject(std::move(event));
}

std::vector<StereoFrame> HeadlessPlatform::Listen(double seconds) {
    // Connected once and then kept: a second call goes on with the same output.
    if (!services->sound.Output()) services->sound.Connect(SoundOutput::OpenLoopback());
    return services->sound.Output()->Render(seconds);
}

FileSystem& HeadlessPlatform::GetFiles() {
    return options.files ? *options.files : FileSystem::Disk();
}

PreferenceStore& HeadlessPlatform::GetPreferences() {
    // The store reads its file when it is constructed, so a file laid out after this first call is
    // not seen.
    if (!services->preferences) services->preferences.emplace(GetFiles(), options.dataFolder);
    return *services->preferences;
}

HeadlessDisplay& HeadlessPlatform::FakeDisplay() {
    return services->display;
}

HeadlessRenderer& HeadlessPlatform::FakeRenderer() {
    return services->renderer;
}

HeadlessDevice& HeadlessPlatform::FakeDevice() {
    return services->device;
}

RecordingBridge& HeadlessPlatform::FakeBridge() {
    return services->bridge;
}

RecordingNotifications& HeadlessPlatform::FakeNotifications() {
    return services->notifications;
}

const Culture& HeadlessPlatform::GetCulture() {
    return services->culture;
}

Display& HeadlessPlatform::GetDisplay() {
    return services->display;
}

Renderer& HeadlessPlatform::GetRenderer() {
    return services->renderer;
}

SoundDevice& HeadlessPlatform::GetSound() {
    return services->sound;
}

DeviceServices& HeadlessPlatform::GetDevice() {
    return services->device;
}

PlatformBridge& HeadlessPlatform::GetBridge() {
    return services->bridge;
}

NotificationService& HeadlessPlatform::GetNotifications() {
    return services->notifications;
}

}  // namespace Rungs
