/*
 * Builds a whole WAV file in memory: a 44-byte header, its size fields worked out first from the
 * sample count, then the samples.
 */
#include "synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Synth {
namespace {

// The type alone sets how many bytes are written, so it must match the field's width.
template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string EncodeWave(const Samples& samples) {
    // WAVE (4), the format chunk (8 + 16) and the data chunk's own header (8).
    constexpr std::uint32_t kHeaderSizeAfterRiff = 36;
    constexpr std::uint32_t kFormatSize = 16;
    constexpr std::uint16_t kPcmFormat = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderSizeAfterRiff + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize);
    AppendLittleEndian(bytes, kPcmFormat);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * kBytesPerSample);
    AppendLittleEndian(bytes, kBytesPerSample);
    // The product is an int; without the explicit type it would take four bytes and shift
    // everything after it.
    AppendLittleEndian<std::uint16_t>(bytes, 8 * kBytesPerSample);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (const double sample : samples) {
        // -0.5 scales to -16383.5, rounds away from zero to -16384 and is stored as bytes 00 C0.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)));
    }
    return bytes;
}

}  // namespace Synth
