/*
 * Times each voice by the clock and mirrors it on the hardware once an output is connected. A
 * voice stores an anchor, which is a position and the clock time at which it held, and works out
 * its present position from that, so nothing needs updating from frame to frame. Voices enter
 * themselves in the device's list, from which `Connect` opens channels for those under way.
 */
#include "platform/sound/sound_device.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace Rungs {

void SoundDevice::Connect(std::unique_ptr<SoundOutput> newOutput) {
    output = std::move(newOutput);
    for (Voice* voice : voices) voice->OpenChannel();
}

Voice::Voice(SoundDevice& device, Sound sound, const VoiceSettings& settings, double fromSeconds)
    : device(device),
      sound(std::move(sound)),
      settings(settings),
      anchorPosition(fromSeconds),
      anchorTime(device.clock.Seconds()) {
    OpenChannel();
    device.voices.push_back(this);
}

Voice::~Voice() {
    std::erase(device.voices, this);
    // The hardware runs a little behind the clock, so a sound that has ended is left to ring out.
    if (channel) device.output->Close(*channel, HasEnded());
}

void Voice::OpenChannel() {
    // If the output has no source left, `channel` stays empty and the voice runs on silently by
    // the clock.
    if (device.output && !HasEnded()) channel = device.output->Open(sound, settings, Position());
}

void Voice::Apply(const VoiceSettings& newSettings) {
    if (newSettings == settings) return;
    // Must come before the new settings are stored, since the time so far ran at the old pitch.
    // After 2 s at pitch 1.5 the anchor moves from 0 to 3, and the new pitch counts from there.
    anchorPosition = Position();
    anchorTime = device.clock.Seconds();
    const bool stopsLooping = settings.loop && !newSettings.loop;
    settings = newSettings;
    if (!channel) return;

    if (stopsLooping) {
        // The next round may be queued already.
        device.output->Close(*channel, false);
        channel.reset();
        OpenChannel();
    } else {
        device.output->Apply(*channel, settings);
    }
}

double Voice::Position() const {
    const double elapsed = settings.paused ? 0 : (device.clock.Seconds() - anchorTime) * settings.pitch;
    const double position = anchorPosition + elapsed;
    return settings.loop ? std::fmod(position, sound.Seconds()) : std::min(position, sound.Seconds());
}

}  // namespace Rungs
