/*
 * Reads the names of pitches and chords and places chord tones in a chosen octave. TakeLetter
 * consumes the front of a name for both parsers, which then judge what is left: a single octave
 * digit or a chord kind.
 */
#include "tools/sound/Harmony.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace sizzlyn::sound {
namespace {

constexpr int OCTAVE = 12;

// Degree reads index 1 as degree 3 and index 2 as degree 5, so each kind needs at least three
// intervals in this order.
const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
};

/// Takes a letter and its accidental off the front of the name, and gives their semitones above C.
std::optional<int> TakeLetter(std::string_view& name) {
    constexpr std::string_view KEYBOARD = "C D EF G A B";
    // A key's position is its semitone, so F is 5. An empty name would be found at 0, hence the
    // separate test.
    const auto key = KEYBOARD.find(name.substr(0, 1));
    if (name.empty() || key == std::string_view::npos) return std::nullopt;

    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    // May leave 0 to 11: "Cb" gives -1 and "B#" gives 12.
    return static_cast<int>(key) + accidental;
}

int IntoOctave(int pitch, int lowest) {
    // The remainder of a negative number is negative in C++, so OCTAVE is added before the second
    // one: pitch -1 from 60 up becomes 71.
    return lowest + ((pitch - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

int ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const auto letter = TakeLetter(octave);
    if (!letter || octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
        throw std::invalid_argument(fmt::format("'{}' is not a pitch", name));
    }
    return *letter + OCTAVE * (octave[0] - '0' + 1);
}

Chord::Chord(std::string_view name) {
    std::string_view kind = name;
    const auto letter = TakeLetter(kind);
    if (!letter || !CHORD_KINDS.contains(kind)) throw std::invalid_argument(fmt::format("'{}' is not a chord", name));
    root = *letter;
    intervals = CHORD_KINDS.at(kind);
}

int Chord::Degree(int degree, int lowest) const {
    const int bottom = IntoOctave(root, lowest);
    switch (degree) {
        case 1: return bottom;
        case 3: return bottom + intervals[1];
        case 5: return bottom + intervals[2];
        case 8: return bottom + OCTAVE;
        default: throw std::invalid_argument(fmt::format("a chord has no degree {}", degree));
    }
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> pitches;
    pitches.reserve(intervals.size());
    // Folding each pitch by itself can invert the chord: "F" from 60 gives 65, 69, 60, whereas
    // Degree(5, 60) gives 72.
    for (int interval : intervals) pitches.push_back(IntoOctave(root + interval, lowest));
    return pitches;
}

}  // namespace sizzlyn::sound
