/*
 * Converts seconds to samples and decibels to gain, and measures the peak and loudness of a
 * signal.
 */
#include "tools/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sizzlyn::sound {

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

float ToGain(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

float Peak(std::span<const float> signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> signal, std::size_t window) {
    constexpr double BASS_HERTZ = 70;
    constexpr double BASS_RATE = 2 * std::numbers::pi * BASS_HERTZ / SAMPLE_RATE;

    Signal heard(signal.size());
    double bass = 0;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A one-pole low-pass filter follows the bass, which is then subtracted from the sample.
        bass += BASS_RATE * (signal[i] - bass);
        heard[i] = static_cast<float>(signal[i] - bass);
        energy += heard[i] * heard[i];
        // Keeps a running sum over the last `window` samples, so the cost does not grow with the
        // window.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // A signal shorter than the window counts as if silence filled the rest. The window must not
    // be zero.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace sizzlyn::sound
