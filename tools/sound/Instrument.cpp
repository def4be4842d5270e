/*
 * Synthesises one tone as a signal. Frequencies fixes the pitch curve first, and its length, the
 * tone plus the release, is that of the whole signal. AddPartial and AddNoise add their sound
 * along that curve, Speak colours the sum, and Play shapes and levels the result last, so that the
 * ringing of the filters fades too.
 */
#include "tools/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sizzlyn::sound {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float SAMPLE_SECONDS = 1.0f / SAMPLE_RATE;
constexpr float HIGHEST_HERTZ = 14000;
constexpr float INAUDIBLE = 1e-5f;

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    explicit BandPass(float sharpness) : damping(1 / sharpness) {}

    float Filter(float input, float hertz) {
        // The tangent has a pole at half the sample rate, so the cap on the centre must stay below
        // that.
        const float rate = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) * SAMPLE_SECONDS);
        const float output = (band + rate * (input - low)) / (1 + rate * (rate + damping));
        band = 2 * output - band;
        low += 2 * rate * output;
        // Scaling by the damping makes the gain at the centre 1, whatever the sharpness.
        return output * damping;
    }

private:
    float damping;
    float band = 0;
    float low = 0;
};

float DecayPerSample(float decay) {
    // Multiplied in at each sample, this leaves 1/e, about 0.37, after `decay` seconds.
    return std::exp(-SAMPLE_SECONDS / decay);
}

float Ease(float progress) {
    // Past the end of a tone the progress stays at 1, so the release holds the final pitch and
    // formants.
    const float x = std::clamp(progress, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

float Time(std::size_t sample) {
    return static_cast<float>(sample) * SAMPLE_SECONDS;
}

float Progress(const Tone& tone, std::size_t sample) {
    return Ease(Time(sample) / static_cast<float>(tone.seconds));
}

/// The frequency at every sample of the tone.
Signal Frequencies(const Instrument& instrument, const Tone& tone) {
    constexpr float CONCERT_PITCH = 69;
    constexpr float CONCERT_HERTZ = 440;
    constexpr float VIBRATO_HERTZ = 5.5f;
    constexpr float VIBRATO_ONSET = 0.3f;
    constexpr float BEND_DECAY = 0.02f;

    Signal hertz(ToSamples(tone.seconds + instrument.release));
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        const float time = Time(i);
        float pitch = std::lerp(static_cast<float>(tone.pitch), static_cast<float>(tone.endPitch), Progress(tone, i));
        // The bend dies within moments: 16 semitones are down to about 0.1 after 0.1 s.
        if (instrument.bend != 0) pitch += instrument.bend * std::exp(-time / BEND_DECAY);
        if (instrument.vibrato != 0) {
            pitch += instrument.vibrato * Ease(time / VIBRATO_ONSET) * std::sin(2 * PI * VIBRATO_HERTZ * time);
        }
        // Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
        hertz[i] = CONCERT_HERTZ * std::exp2((pitch - CONCERT_PITCH) / 12);
    }
    return hertz;
}

void AddPartial(Signal& signal, const Signal& hertz, const Instrument::Partial& partial) {
    // Drops the whole partial if either end of the tone would take it too high: at 1000 Hz, ratio
    // 16 asks for 16000. The curve must hold at least one sample.
    if (std::max(hertz.front(), hertz.back()) * partial.ratio > HIGHEST_HERTZ) return;

    const float decay = DecayPerSample(partial.decay);
    float gain = partial.gain;
    float turns = 0;
    for (std::size_t i = 0; i < signal.size() && gain > INAUDIBLE; ++i) {
        signal[i] += gain * std::sin(2 * PI * turns);
        gain *= decay;
        // The phase is summed step by step because the frequency moves; multiplying the current
        // frequency by the time would distort the glide. Wrapping at 1 keeps the float precise
        // over long tones.
        turns += hertz[i] * partial.ratio * SAMPLE_SECONDS;
        if (turns >= 1) turns -= 1;
    }
}

void AddNoise(Signal& signal, const Signal& hertz, const Instrument::Noise& noise) {
    constexpr float POP_GAIN = 3;
    constexpr float POP_DECAY = 0.003f;

    // The standard fixes this engine's sequence, so every build has the same noise.
    std::minstd_rand engine;
    const auto random = [&engine] {
        return static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max());
    };

    // Two filters in a row take the harsh top off the hiss.
    BandPass first(noise.sharpness);
    BandPass second(noise.sharpness);
    const float decay = DecayPerSample(noise.decay);
    const float popDecay = DecayPerSample(POP_DECAY);
    float gain = noise.gain;
    float pop = 0;
    for (std::size_t i = 0; i < signal.size() && gain > INAUDIBLE; ++i) {
        // At 0 pops per second this never fires, since the engine never returns 0. A pop starts at
        // up to 3 and dies away within milliseconds, making the hiss up to four times as strong.
        pop = random() < noise.popsPerSecond * SAMPLE_SECONDS ? POP_GAIN * random() : pop * popDecay;
        const float hiss = (2 * random() - 1) * (1 + pop);
        signal[i] += gain * second.Filter(first.Filter(hiss, hertz[i]), hertz[i]);
        gain *= decay;
    }
}

void Speak(Signal& signal, const Tone& tone, const std::vector<Instrument::Formant>& formants) {
    constexpr float SHARPNESS = 5;
    constexpr float RESONANCE = 4;

    // Each formant filters this copy, so the resonances stand side by side instead of feeding one
    // another.
    const Signal throat = signal;
    for (const auto& formant : formants) {
        BandPass mouth(SHARPNESS);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const float hertz = std::lerp(formant.hertz, formant.endHertz, Progress(tone, i));
            signal[i] += RESONANCE * mouth.Filter(throat[i], hertz);
        }
    }
}

}  // namespace

Signal Instrument::Play(const Tone& tone) const {
    constexpr double LOUDNESS_SECONDS = 0.15;

    const Signal hertz = Frequencies(*this, tone);
    Signal signal(hertz.size());
    for (const Partial& partial : partials) AddPartial(signal, hertz, partial);
    AddNoise(signal, hertz, noise);
    Speak(signal, tone, formants);

    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Counts the time left in the signal, so the fade begins just where the tone's own seconds
        // end.
        const float fade = std::min(Time(signal.size() - i) / release, 1.0f);
        signal[i] *= Ease(Time(i) / attack) * fade * fade;
    }
    // The lower bound keeps a silent signal from being divided by zero.
    const float loudness = std::max(Loudness(signal, ToSamples(LOUDNESS_SECONDS)), INAUDIBLE);
    for (float& sample : signal) sample /= loudness;
    return signal;
}

}  // namespace sizzlyn::sound
