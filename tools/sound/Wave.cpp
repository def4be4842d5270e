/*
 * Packs two channels of samples into the bytes of a WAV file, built from the inside out: the
 * format and data chunks are finished first, since each chunk states its size ahead of its
 * content.
 */
#include "tools/sound/Wave.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sizzlyn::sound {
namespace {

constexpr std::uint16_t PCM = 1;
constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t SAMPLE_BITS = 16;
constexpr std::uint16_t FRAME_BYTES = CHANNELS * SAMPLE_BITS / 8;

template <class Integer>
void Append(std::string& bytes, Integer value) {
    // Lowest byte first, as WAV requires whatever the machine's own order.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string id, const std::string& content) {
    Append(id, static_cast<std::uint32_t>(content.size()));
    id += content;
    return id;
}

std::int16_t Quantise(float sample) {
    // Full scale is 32767 both ways, so -1 becomes -32767. Louder samples are clipped instead of
    // wrapping round.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

}  // namespace

std::string EncodeWave(const Stereo& stereo) {
    std::string format;
    Append(format, PCM);
    Append(format, CHANNELS);
    Append(format, std::uint32_t{SAMPLE_RATE});
    Append(format, std::uint32_t{SAMPLE_RATE * FRAME_BYTES});
    Append(format, FRAME_BYTES);
    Append(format, SAMPLE_BITS);

    std::string data;
    data.reserve(stereo[0].size() * FRAME_BYTES);
    for (std::size_t i = 0; i < stereo[0].size(); ++i) {
        // Samples alternate left and right. Both channels must be equally long, as the first sets
        // the count.
        for (const Signal& channel : stereo) Append(data, Quantise(channel[i]));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace sizzlyn::sound
