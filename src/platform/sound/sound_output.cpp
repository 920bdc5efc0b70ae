/*
 * Owns the OpenAL device, its context and a map of sound channels keyed by their source. For
 * speakers a background thread feeds the channels; a loopback output has no thread, and `Render`
 * feeds them as it mixes. The public calls and the feeder take the same mutex before they touch a
 * channel, and `Open` wakes the feeder, which sleeps while there are none.
 */
#include "platform/sound/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "base/core/error.h"
#include "platform/sound/sound_channel.h"

namespace Rungs {
namespace {

// `SoundChannel::Feed` adds at most one chunk per call. A chunk of 4096 frames lasts about 93 ms
// at 44.1 kHz and pitch 1, so the queue fills faster than it drains.
constexpr std::chrono::milliseconds kFeedInterval{20};
constexpr std::size_t kLoopbackStepFrames = 512;

/// The system's sound libraries print a screenful for every driver that they try in vain.
ALCdevice* OpenDefaultDeviceQuietly() {
    // File descriptors belong to the process, so the redirection covers all its threads until the
    // duplicate is put back.
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

struct SoundOutput::State {
    /// Takes over `device`. Null if it is null or unusable.
    static std::unique_ptr<State> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // The state owns the device before the context is tried, so that a failure below still
        // closes it through the destructor.
        auto state = std::make_unique<State>();
        state->device = device;
        state->context = alcCreateContext(device, attributes);
        return state->context && alcMakeContextCurrent(state->context) ? std::move(state) : nullptr;
    }

    ~State() {
        // Assigning an empty thread asks the old one to stop and joins it, which must come first
        // because it uses the other members. The channels go next, as they delete their sources
        // through the current context, and the context has to be released before it can be
        // destroyed.
        feeder = {};
        channels.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Feed() {
        for (auto entry = channels.begin(); entry != channels.end();) {
            // A channel that has run out stays in the map until it is closed, because its voice
            // still holds the id and may call `Apply` with it. Only one that is ringing out is
            // erased here.
            const bool done = !entry->second.Feed() && entry->second.ringingOut;
            entry = done ? channels.erase(entry) : std::next(entry);
        }
    }

    void FeedUntilStopped(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Sleeps without a time limit while there are no channels. On a stop request the wait
        // still returns true if channels are left, hence the second test.
        while (wake.wait(lock, stop, [this] { return !channels.empty(); }) && !stop.stop_requested()) {
            Feed();
            // Gives up the mutex while it waits, which lets the public calls in. The condition is
            // never true, so only the interval or a stop request ends the wait.
            wake.wait_for(lock, stop, kFeedInterval, [] { return false; });
        }
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::map<ChannelId, SoundChannel> channels;
    std::jthread feeder;
};

SoundOutput::SoundOutput(std::unique_ptr<State> state) : state(std::move(state)) {}
SoundOutput::~SoundOutput() = default;

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers() {
    auto state = State::Start(OpenDefaultDeviceQuietly(), nullptr);
    if (!state) return nullptr;
    // The thread holds a plain pointer. It stays valid when the owning pointer is moved, and the
    // state's destructor joins the thread before anything else goes.
    state->feeder =
        std::jthread([fed = state.get()](const std::stop_token& stop) { fed->FeedUntilStopped(stop); });
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
    // Pairs of attribute and value, ended by 0. The format has to match `StereoFrame`, since
    // `Render` has the samples written straight into a vector of them.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             kLoopbackRate,
                             0};
    auto state = State::Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!state) throw Error("Cannot open the loopback sound device");
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

std::optional<SoundOutput::ChannelId> SoundOutput::Open(const Sound& sound, const VoiceSettings& settings,
                                                        double fromSeconds) {
    const std::lock_guard lock(state->mutex);
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return std::nullopt;
    // The first `source` is the key, the second the constructor's argument. Unless paused, `Apply`
    // queues the first chunk and starts the source right here.
    state->channels.try_emplace(source, source, sound, fromSeconds).first->second.Apply(settings);
    state->wake.notify_one();
    return source;
}

void SoundOutput::Apply(ChannelId channel, const VoiceSettings& settings) {
    const std::lock_guard lock(state->mutex);
    state->channels.at(channel).Apply(settings);
}

void SoundOutput::Close(ChannelId channel, bool ringOut) {
    const std::lock_guard lock(state->mutex);
    if (ringOut) {
        // From here on the caller must not use the id again: `Feed` may erase the channel at any
        // time, and `at` throws for an id that is gone.
        state->channels.at(channel).ringingOut = true;
    } else {
        state->channels.erase(channel);
    }
}

std::vector<StereoFrame> SoundOutput::Render(double seconds) {
    const std::lock_guard lock(state->mutex);
    std::vector<StereoFrame> mix(std::lround(seconds * kLoopbackRate));
    // Feeds before each small step, or a long mix would drain the queues halfway. For 0.1 s, which
    // is 4410 frames, there are eight steps of 512 and a last one of 314.
    for (std::size_t done = 0; done < mix.size(); done += kLoopbackStepFrames) {
        state->Feed();
        const auto count = static_cast<ALCsizei>(std::min(kLoopbackStepFrames, mix.size() - done));
        alcRenderSamplesSOFT(state->device, &mix[done], count);
    }
    return mix;
}

}  // namespace Rungs
