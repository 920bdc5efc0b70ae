#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/sound/sound_output.h"

namespace Rungs {

class Clock;
class Voice;

/// Where sounds are played. The clock, not the hardware, says how far each has got, so the game's timing is
/// the same whether or not anything can be heard. Main thread only.
class SoundDevice {
public:
    /// Silent until it is connected to an output.
    explicit SoundDevice(const Clock& clock) : clock(clock) {}

    /// Sounds that are under way are heard from where they are. Call once at most.
    void Connect(std::unique_ptr<SoundOutput> newOutput);
    /// Null while silent.
    SoundOutput* Output() const { return output.get(); }

private:
    friend class Voice;

    const Clock& clock;
    std::unique_ptr<SoundOutput> output;
    std::vector<Voice*> voices;
};

/// One playing of a sound, from its making until its end or its destruction. Must not outlive the device.
class Voice {
public:
    Voice(SoundDevice& device, Sound sound, const VoiceSettings& settings, double fromSeconds = 0);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Cheap when nothing differs.
    void Apply(const VoiceSettings& newSettings);
    /// Seconds into the sound.
    double Position() const;
    bool HasEnded() const { return !settings.loop && Position() >= sound.Seconds(); }

private:
    friend class SoundDevice;

    void OpenChannel();

    SoundDevice& device;
    Sound sound;
    VoiceSettings settings;
    /// The position at `anchorTime` on the clock.
    double anchorPosition, anchorTime;
    std::optional<SoundOutput::ChannelId> channel;
};

}  // namespace Rungs
