#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/sound/Instrument.h"

namespace sizzlyn::sound {

struct Note {
    double start = 0;  ///< In seconds.
    Tone tone;
    float gain = 1;
};

struct Track {
    const Instrument* instrument = nullptr;
    double pan = 0;  ///< From -1 on the left to 1 on the right.
    std::vector<Note> notes;
};

/// A tune or an effect with every note spelled out. docs/sound.md describes the text that it is read from.
struct Score {
    double loopSeconds = 0;  ///< Zero for a clip that plays once.
    double level = 0;        ///< Decibels above the usual loudness.
    double reverb = 0;
    std::vector<Track> tracks;
};

class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, std::string_view problem);
};

/// Throws ScoreError.
Score ReadScore(std::istream& text);

}  // namespace sizzlyn::sound
