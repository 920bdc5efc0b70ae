#pragma once

#include "platform/sound/sound_output.h"

namespace Rungs {

/// One OpenAL source and the decoder that keeps its queue filled. The caller locks.
class SoundChannel {
public:
    /// Takes over `source`.
    SoundChannel(unsigned source, const Sound& sound, double fromSeconds);
    ~SoundChannel();

    void Apply(const VoiceSettings& newSettings);
    /// Decodes one more chunk if the queue has room, and keeps the source going. False once all has been
    /// heard.
    bool Feed();

    bool ringingOut = false;

private:
    void QueueChunk();
    int Query(int parameter) const;
    void DropPlayedChunks();

    unsigned source;
    int sampleRate;
    SoundDecoder decoder;
    VoiceSettings settings;
};

}  // namespace Rungs
