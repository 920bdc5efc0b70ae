#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/sound/sound.h"

namespace Rungs {

struct VoiceSettings {
    /// A factor on the amplitude.
    float gain = 1;
    /// A factor on the speed; above zero.
    float pitch = 1;
    /// From -1, left only, to 1, right only.
    float pan = 0;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Mixes sounds through OpenAL, decoding each a little ahead of what is heard. One at a time in a process.
class SoundOutput {
public:
    using ChannelId = unsigned;
    static constexpr int kLoopbackRate = 44100;

    /// The user's sound device, fed by a thread of its own; null if there is none.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    /// An output that mixes only in `Render`.
    static std::unique_ptr<SoundOutput> OpenLoopback();
    ~SoundOutput();

    /// None when every channel is taken.
    std::optional<ChannelId> Open(const Sound& sound, const VoiceSettings& settings, double fromSeconds);
    void Apply(ChannelId channel, const VoiceSettings& settings);
    /// With `ringOut`, what is left of the sound is still played.
    void Close(ChannelId channel, bool ringOut);

    /// The next `seconds` of a loopback output's mix.
    std::vector<StereoFrame> Render(double seconds);

private:
    struct State;

    explicit SoundOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace Rungs
