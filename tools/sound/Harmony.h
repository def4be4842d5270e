#pragma once

#include <string_view>
#include <vector>

/// The names of pitches and chords. What cannot be read throws std::invalid_argument.
namespace sizzlyn::sound {

/// "C4" is 60, "F#4" 66 and "Bb3" 58.
int ParsePitch(std::string_view name);

/// A chord such as "C", "F#m" or "Bb7", from which accompaniments take their pitches.
class Chord {
public:
    explicit Chord(std::string_view name);

    /// The pitch of degree 1, 3, 5 or 8, when the root lies in the octave from `lowest` up.
    int Degree(int degree, int lowest) const;

    /// Every pitch, each in the octave from `lowest` up, so that the voices move little from chord to chord.
    std::vector<int> Voicing(int lowest) const;

private:
    int root = 0;
    std::vector<int> intervals;
};

}  // namespace sizzlyn::sound
