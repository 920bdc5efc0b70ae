/*
 * Streams one decoded sound into an OpenAL source through a short queue of buffers. Each call of
 * `Feed` deletes the buffers that have been heard, decodes at most one new chunk and restarts the
 * source if it is not playing, so it has to be called again before the queue runs dry. Gain and
 * pitch act on the source at once, while pan and looping are worked into the samples and so reach
 * only chunks that are queued later.
 */
#include "platform/sound/sound_channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace Rungs {
namespace {

// About 0.4 s ahead at 44.1 kHz.
constexpr std::size_t kChunkFrames = 4096;
constexpr int kChunksQueued = 4;

}  // namespace

SoundChannel::SoundChannel(unsigned source, const Sound& sound, double fromSeconds)
    : source(source), sampleRate(sound.SampleRate()), decoder(sound) {
    if (fromSeconds > 0) decoder.Seek(fromSeconds);
    // Left stays left and right stays right, without headphone virtualisation.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The default maximum of 1 would clamp any gain above it.
    alSourcef(source, AL_MAX_GAIN, 10);
}

SoundChannel::~SoundChannel() {
    // Stopping turns all queued buffers into processed ones, so that the next call can unqueue and
    // delete them before the source goes.
    alSourceStop(source);
    DropPlayedChunks();
    alDeleteSources(1, &source);
}

int SoundChannel::Query(int parameter) const {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

void SoundChannel::Apply(const VoiceSettings& newSettings) {
    settings = newSettings;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    // Resuming needs no call here: `Feed` finds the source not playing and starts it again.
    if (settings.paused) alSourcePause(source);
    Feed();
}

bool SoundChannel::Feed() {
    // A paused channel decodes nothing. If it is also ringing out it reports its end, so that it
    // is removed and not kept for good.
    if (settings.paused) return !ringingOut;
    // Read first: a source that runs dry after this is restarted next time, and never replays a chunk.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayedChunks();
    if (Query(AL_BUFFERS_QUEUED) < kChunksQueued) QueueChunk();
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source);
    return true;
}

void SoundChannel::DropPlayedChunks() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void SoundChannel::QueueChunk() {
    std::array<StereoFrame, kChunkFrames> chunk;
    std::size_t count = decoder.Read(chunk);
    // Fills the rest of the chunk from the start of the sound, so that a loop has no gap. A sound
    // of 1000 frames is rewound four times for the first 4096, and the next chunk goes on at frame
    // 96.
    while (settings.loop && count < chunk.size()) {
        decoder.Seek(0);
        const std::size_t more = decoder.Read(std::span(chunk).subspan(count));
        // A sound without frames would otherwise keep this loop running for ever.
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return;

    if (settings.pan != 0) {
        // Only the far side is lowered: a pan of 0.25 gives left 0.75 and right 1, and -1 gives
        // left 1 and right 0.
        const float left = std::min(1.f, 1 - settings.pan), right = std::min(1.f, 1 + settings.pan);
        for (StereoFrame& frame : chunk) frame = {frame.left * left, frame.right * right};
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, chunk.data(),
                 static_cast<ALsizei>(count * sizeof(StereoFrame)), sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

}  // namespace Rungs
