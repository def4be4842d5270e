/*
 * Plays the notes of a score into two channels, adds reverb and brings the clip to its loudness. A
 * score with a loop length has its tail folded over the start, while one without is trimmed to end
 * in silence. The steps in Mix depend on their order, since folding changes the loudness and
 * trimming compares with a fixed threshold.
 */
#include "tools/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

#include "tools/sound/Reverb.h"

namespace sizzlyn::sound {
namespace {

// In decibels below full scale. Effects stand above the tune, and the ceiling leaves room for several at once.
constexpr double LOOP_LOUDNESS = -28;
constexpr double EFFECT_LOUDNESS = -18;
constexpr double CEILING = -4;
constexpr double SILENCE = -62;

constexpr double EFFECT_LOUDNESS_SECONDS = 0.15;
constexpr double FADE_SECONDS = 0.02;

void Add(Signal& mix, std::size_t start, const Signal& signal, float gain) {
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) mix[start + i] += gain * signal[i];
}

void AddTrack(Stereo& mix, const Track& track) {
    // Pan -1 is all left and 1 all right; 0 gives both sides 0.71, so the power stays the same
    // across the field.
    const auto angle = static_cast<float>((track.pan + 1) * std::numbers::pi / 4);
    std::map<Tone, Signal> played;
    for (const Note& note : track.notes) {
        // Repeated tones are synthesised once per track. The gain is left out of the key because
        // it is applied on adding.
        Signal& signal = played[note.tone];
        if (signal.empty()) signal = track.instrument->Play(note.tone);
        Add(mix[0], ToSamples(note.start), signal, note.gain * std::cos(angle));
        Add(mix[1], ToSamples(note.start), signal, note.gain * std::sin(angle));
    }
}

/// What still rings at the loop's end is heard over its start.
void WrapTail(Stereo& mix, std::size_t length) {
    for (Signal& signal : mix) {
        // The remainder lets a tail longer than the loop wrap repeatedly: with length 100, sample
        // 250 lands on 50. The length must not be 0.
        for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
        signal.resize(length);
    }
}

void TrimTail(Stereo& mix) {
    const float silence = ToGain(SILENCE);
    std::size_t length = mix[0].size();
    while (length > 0 && std::abs(mix[0][length - 1]) + std::abs(mix[1][length - 1]) < 2 * silence) --length;

    const std::size_t fade = std::min(length, ToSamples(FADE_SECONDS));
    for (Signal& signal : mix) {
        signal.resize(length);
        for (std::size_t i = 0; i < fade; ++i) {
            // At i = 0 the last sample is multiplied by 0, so the clip ends without a click.
            signal[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

void Level(Stereo& mix, double decibels, std::size_t window) {
    const float loudness = std::midpoint(Loudness(mix[0], window), Loudness(mix[1], window));
    const float peak = std::max(Peak(mix[0]), Peak(mix[1]));
    // A silent clip has no gain that could level it, and would divide by zero below.
    if (peak == 0) return;

    // The smaller gain wins: if the loudness asks for 3 but the peak allows 2, the clip stays
    // quieter. Both channels share it, which keeps the panning.
    const float gain = std::min(ToGain(decibels) / loudness, ToGain(CEILING) / peak);
    for (Signal& signal : mix) {
        for (float& sample : signal) sample *= gain;
    }
}

}  // namespace

Stereo Mix(const Score& score) {
    Stereo mix;
    for (const Track& track : score.tracks) AddTrack(mix, track);
    AddReverb(mix, score.reverb);

    if (const std::size_t length = ToSamples(score.loopSeconds); length > 0) {
        WrapTail(mix, length);
        Level(mix, LOOP_LOUDNESS + score.level, length);
    } else {
        Level(mix, EFFECT_LOUDNESS + score.level, ToSamples(EFFECT_LOUDNESS_SECONDS));
        // Comes after levelling, as the threshold for silence applies to the final volume.
        TrimTail(mix);
    }
    return mix;
}

}  // namespace sizzlyn::sound
