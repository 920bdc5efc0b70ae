#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/manual_clock.h"
#include "platform/input_event.h"
#include "platform/platform.h"

namespace Rungs {

class HeadlessDisplay;
class HeadlessRenderer;
class RecordingBridge;
class RecordingNotifications;
struct HeadlessDevice;
struct StereoFrame;

struct HeadlessOptions {
    std::filesystem::path dataFolder;
    std::string locale = "en_US";
    DateTime now{2026, 3, 5, 10};
    int width = 540, height = 960;
    unsigned seed = 1;
    /// The real disk if null. It must outlive the platform.
    FileSystem* files = nullptr;
};

/// A device with no screen and no speakers, whose time and input come from the caller. Cheap to make: pixels
/// are rasterised only by `Renderer::ReadPixels`, and sound is mixed only by `Listen`.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions options);
    ~HeadlessPlatform() override;

    /// Queues an event for the next frame.
    void Inject(InputEvent event);
    /// Mixes the next `seconds` of what is playing. The clock does not move.
    std::vector<StereoFrame> Listen(double seconds);

    // The same objects as below, with the means to set and inspect them.
    HeadlessDisplay& FakeDisplay();
    HeadlessRenderer& FakeRenderer();
    HeadlessDevice& FakeDevice();
    RecordingBridge& FakeBridge();
    RecordingNotifications& FakeNotifications();

    ManualClock& GetClock() override { return clock; }
    RandomSource& GetRandom() override { return random; }
    const Culture& GetCulture() override;
    FileSystem& GetFiles() override;
    PreferenceStore& GetPreferences() override;
    const std::filesystem::path& DataFolder() override { return options.dataFolder; }
    Display& GetDisplay() override;
    Renderer& GetRenderer() override;
    SoundDevice& GetSound() override;
    DeviceServices& GetDevice() override;
    PlatformBridge& GetBridge() override;
    NotificationService& GetNotifications() override;

private:
    struct Services;

    HeadlessOptions options;
    ManualClock clock;
    RandomSource random;
    std::unique_ptr<Services> services;
};

}  // namespace Rungs
