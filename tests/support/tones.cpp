/*
 * Builds a WAV file in memory and measures how loud a mix is, so that a test can play a known tone
 * and check what comes out.
 */
#include "tests/support/tones.h"

#include <cmath>
#include <numbers>

namespace Rungs {

std::string ToneFile(double seconds) {
    constexpr int kRate = 44100, kPeriod = 100;
    const int frames = static_cast<int>(seconds * kRate);
    std::string file;
    const auto put = [&file](int value, int bytes) {
        // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00 in hexadecimal.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };

    file += "RIFF";
    // What follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data chunk's
    // header, and two for each frame.
    put(36 + frames * 2, 4);
    file += "WAVEfmt ";
    // The format's length; PCM; one channel; frames and bytes a second; bytes and bits a frame.
    const int format[][2] = {{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {kRate * 2, 4}, {2, 2}, {16, 2}};
    for (const auto& [value, bytes] : format) put(value, bytes);
    file += "data";
    put(frames * 2, 4);
    for (int i = 0; i < frames; ++i)
        put(static_cast<int>(16384 * std::sin(2 * std::numbers::pi * i / kPeriod)), 2);
    return file;
}

double Loudness(std::span<const StereoFrame> mix, float StereoFrame::*side) {
    double sum = 0;
    for (const StereoFrame& frame : mix) sum += frame.*side * frame.*side;
    // An empty mix gives NaN.
    return std::sqrt(sum / static_cast<double>(mix.size()));
}

}  // namespace Rungs
