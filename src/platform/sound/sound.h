#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Rungs {

/// A mono or stereo sound file (Ogg Vorbis, FLAC or WAV), held as it is and decoded only while it is heard.
/// Copies share the bytes.
class Sound {
public:
    /// Throws `FormatError` if the bytes are not such a file.
    explicit Sound(std::string bytes);

    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
    int SampleRate() const { return sampleRate; }

private:
    friend class SoundDecoder;

    std::shared_ptr<const std::string> bytes;
    std::int64_t frames = 0;
    int sampleRate = 0;
};

/// Samples from -1 to 1.
struct StereoFrame {
    float left = 0, right = 0;
};

/// Reads through a sound, as stereo.
class SoundDecoder {
public:
    explicit SoundDecoder(const Sound& sound);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    void Seek(double seconds);
    /// Gives the number of frames read, which falls short only at the end.
    std::size_t Read(std::span<StereoFrame> frames);

private:
    friend class Sound;
    struct Source;

    std::unique_ptr<Source> source;
};

}  // namespace Rungs
