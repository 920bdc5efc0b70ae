/*
 * Decodes sound files from memory, by giving libsndfile callbacks that read a shared string.
 * Making a sound opens a decoder once, which rejects unusable bytes and supplies the length and
 * sample rate. Later decoders open the same bytes again, each with its own position.
 */
#include "platform/sound/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "base/core/error.h"

namespace Rungs {

/// The file as libsndfile sees it.
struct SoundDecoder::Source {
    static Source& Of(void* self) { return *static_cast<Source*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(*Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).offset; }

    static sf_count_t Seek(sf_count_t distance, int whence, void* self) {
        // With 100 bytes, -10 from the end gives 90, while 10 past the end stays at 100.
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).offset = std::clamp<sf_count_t>(from + distance, 0, Length(self));
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        // At offset 95 of 100, a request for 20 bytes gets 5, and at the end 0.
        count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
        std::memcpy(into, Of(self).bytes->data() + Tell(self), count);
        Of(self).offset += count;
        return count;
    }

    std::shared_ptr<const std::string> bytes;
    sf_count_t offset = 0;
    SF_INFO info{};
    // Declared last and so destroyed first: the file is closed while the bytes and offset its
    // callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};

Sound::Sound(std::string file) : bytes(std::make_shared<const std::string>(std::move(file))) {
    const SoundDecoder decoder(*this);
    frames = decoder.source->info.frames;
    sampleRate = decoder.source->info.samplerate;
}

SoundDecoder::SoundDecoder(const Sound& sound) : source(std::make_unique<Source>()) {
    // Must come before the open, which already reads through the callbacks.
    source->bytes = sound.bytes;
    SF_VIRTUAL_IO io{Source::Length, Source::Seek, Source::Read, nullptr, Source::Tell};
    source->file.reset(sf_open_virtual(&io, SFM_READ, &source->info, source.get()));
    // The length of a file that is cut short is reported as the largest count there is.
    if (!source->file || source->info.frames < 1 || source->info.frames == SF_COUNT_MAX)
        throw FormatError("The sound is damaged");
    // Reading relies on this: a frame has room for two floats.
    if (source->info.channels > 2) throw FormatError("The sound has more than two channels");
}

SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::Seek(double seconds) {
    const auto frame = static_cast<sf_count_t>(seconds * source->info.samplerate);
    // A time before the start or past the end goes to the nearest end.
    sf_seek(source->file.get(), std::clamp<sf_count_t>(frame, 0, source->info.frames), SEEK_SET);
}

std::size_t SoundDecoder::Read(std::span<StereoFrame> frames) {
    auto* samples = reinterpret_cast<float*>(frames.data());
    const sf_count_t count =
        std::max<sf_count_t>(0, sf_readf_float(source->file.get(), samples, std::ssize(frames)));
    if (source->info.channels == 1) {
        // Mono samples lie packed at the front of the same memory, so they are spread from the
        // back. Of three, the last fills floats 4 and 5 first; going forwards, frame 0 would
        // overwrite sample 1 before it was read.
        for (sf_count_t i = count - 1; i >= 0; --i) frames[i] = {samples[i], samples[i]};
    }
    return count;
}

}  // namespace Rungs
