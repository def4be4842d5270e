#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "tools/sound/Signal.h"

namespace sizzlyn::sound {

/// What is asked of an instrument. Pitches count semitones, with middle C at 60; the tone glides between the two.
struct Tone {
    int pitch = 0;
    int endPitch = 0;
    double seconds = 0;

    auto operator<=>(const Tone&) const = default;
};

/// A timbre: decaying sine partials and a band of noise round the pitch, optionally spoken through formants.
/// Times are in seconds; a decay is the time to fall to about a third.
struct Instrument {
    static constexpr float SUSTAINED = 1000;

    struct Partial {
        float ratio = 1;
        float gain = 1;
        float decay = SUSTAINED;
    };

    struct Noise {
        float gain = 0;
        float sharpness = 1;  ///< The Q of the band.
        float decay = SUSTAINED;
        float popsPerSecond = 0;
    };

    /// A resonance of the mouth, which moves in the course of a tone.
    struct Formant {
        float hertz = 0;
        float endHertz = 0;
    };

    std::string_view name;
    float attack = 0.002f;
    float release = 0.1f;  ///< From the tone's end to silence.
    float vibrato = 0;     ///< Its depth in semitones.
    float bend = 0;        ///< Semitones off pitch at the onset.
    std::vector<Partial> partials;
    Noise noise;
    std::vector<Formant> formants;

    /// Every tone comes out equally loud, so that the levels in a score mean the same for every instrument.
    Signal Play(const Tone& tone) const;
};

}  // namespace sizzlyn::sound
