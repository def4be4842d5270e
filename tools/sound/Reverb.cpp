#include "tools/sound/Reverb.h"

#include <utility>

namespace sizzlyn::sound {
namespace {

constexpr double TAIL_SECONDS = 1.2;  // in which an echo falls by 60 dB

// Delays in samples. They are primes, so that echoes seldom coincide, and differ between the ears for width.
struct Room {
    std::array<std::size_t, 6> echoes;
    std::array<std::size_t, 3> diffusers;
};
constexpr std::array<Room, 2> ROOMS{{
    {{1021, 1201, 1361, 1543, 1733, 1931}, {149, 379, 587}},
    {{1069, 1163, 1409, 1499, 1789, 1877}, {163, 353, 613}},
}};

/// Keeps a dying echo out of the denormal range, where arithmetic is slow.
constexpr float FLOOR = 1e-20f;

void AddEchoes(Signal& wet, const Signal& dry, std::size_t delay) {
    constexpr float BRIGHTNESS = 0.55f;

    const float feedback = ToGain(-60.0 * static_cast<double>(delay) / (TAIL_SECONDS * SAMPLE_RATE));
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        dulled = BRIGHTNESS * line[at] + (1 - BRIGHTNESS) * dulled;
        wet[i] += dulled;
        line[at] = dry[i] + feedback * dulled + FLOOR;
    }
}

/// An all-pass filter, which smears separate echoes into a wash.
void Diffuse(Signal& wet, std::size_t delay) {
    constexpr float FEEDBACK = 0.6f;

    Signal line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float fed = wet[i] + FEEDBACK * line[at];
        wet[i] = std::exchange(line[at], fed) - FEEDBACK * fed;
    }
}

void Reverberate(Signal& signal, const Room& room, float gain) {
    signal.resize(signal.size() + ToSamples(TAIL_SECONDS));
    Signal wet(signal.size());
    for (std::size_t delay : room.echoes) AddEchoes(wet, signal, delay);
    for (std::size_t delay : room.diffusers) Diffuse(wet, delay);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += gain * wet[i];
}

}  // namespace

void AddReverb(Stereo& stereo, double amount) {
    constexpr double WET_GAIN = 0.25;
    for (std::size_t side = 0; side < stereo.size(); ++side) {
        Reverberate(stereo[side], ROOMS[side], static_cast<float>(amount * WET_GAIN));
    }
}

}  // namespace sizzlyn::sound
