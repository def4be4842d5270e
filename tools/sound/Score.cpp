/*
 * Turns the text of a score into tracks of timed notes, in two passes. The first expands each line
 * into words and files them as options, phrases, bars of chords or steps of the staff opened last.
 * The second starts once the text ends, because a loop line may follow the tracks that it governs;
 * it lays the steps of each staff out in beats and converts them to notes in seconds. Parsing
 * problems are thrown as std::invalid_argument and leave Read as a ScoreError with the current
 * line, which the second pass moves back to the word being played.
 */
#include "tools/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include <fmt/core.h>

#include "tools/sound/Harmony.h"
#include "tools/sound/Orchestra.h"

namespace sizzlyn::sound {
namespace {

// Multiplies the gain by about a half, as 10^(-6/20) is 0.501.
constexpr double SOFT_DECIBELS = -6;

/// A word with the line that it was written on, which it keeps when its phrase is played elsewhere.
struct Word {
    std::string text;
    int line = 0;
};
using Words = std::vector<Word>;

/// A track as it is written.
struct Staff {
    int line = 0;
    const Instrument* instrument = nullptr;
    int stepsPerBeat = 2;
    // Sounded by a step of `x`, and handed to the chord when a step asks for its voicing or a
    // degree.
    int pitch = ParsePitch("C4");
    double level = 0;
    double pan = 0;
    // Still holds the bar lines and `_` words, which Steps resolves.
    Words steps;
};

// Knows no line number: Read catches the exception and adds one.
[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
}

// The limits are inclusive and also pick the type: with whole-number limits, `4.5` stops the parse
// at the point and is rejected for its leftover text.
template <class Number>
Number ParseNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The range test is negated so that NaN, which fails both comparisons, is rejected too.
    if (error != std::errc{} || end != text.data() + text.size() || !(number >= least && number <= most)) {
        Reject(text, fmt::format("a number from {} to {}", least, most));
    }
    return number;
}

/// What stands before and after the first separator. The second is empty when there is none.
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

// Empty text gives no pieces and a trailing separator adds none, so `C,` yields one piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Serves a single score, since nothing resets its state between calls.
class Reader {
public:
    Score Read(std::istream& text) {
        try {
            for (std::string source; std::getline(text, source);) {
                ++line;
                const Words words = Expand(source);
                if (!words.empty()) ReadLine(words);
            }
            if (staves.empty()) throw std::invalid_argument("the score has no track");
            // Bars end on whole beats, where swing adds nothing. Without bars this comes to zero,
            // which marks a clip.
            score.loopSeconds = Seconds(static_cast<double>(bars.size()) * beatsPerBar);
            for (const Staff& staff : staves) score.tracks.push_back(Perform(staff));
        } catch (const std::invalid_argument& problem) {
            // A ScoreError is not an invalid_argument, so one thrown with its own line passes this
            // handler unchanged.
            throw ScoreError(line, problem.what());
        }
        return score;
    }

private:
    /// The words of a line, without its comment and with phrases and repeats written out.
    Words Expand(const std::string& source) const {
        Words words;
        std::istringstream stream(source);
        // A `#` begins a comment only at the start of a word, so `C#4` survives.
        for (std::string text; stream >> text && !text.starts_with('#');) {
            const auto [name, times] = Cut(text, '*');
            // `$riff*2` is cut into `$riff` and `2`, and the phrase goes in twice. Its words keep
            // the line of their definition, while a plain word takes the current one.
            const Words once = name.starts_with('$') ? Phrase(name.substr(1)) : Words{{name, line}};
            for (int left = times.empty() ? 1 : ParseNumber(times, 1, 64); left > 0; --left) {
                words.insert(words.end(), once.begin(), once.end());
            }
        }
        return words;
    }

    // A phrase has to be defined on an earlier line than its use, because a line is expanded
    // before it is stored.
    const Words& Phrase(const std::string& name) const {
        if (!phrases.contains(name)) Reject(name, "a phrase");
        return phrases.at(name);
    }

    void ReadLine(const Words& words) {
        const std::string& keyword = words.front().text;
        const Words rest(words.begin() + 1, words.end());
        if (keyword.ends_with(':')) {
            // The words arrive expanded, so a stored phrase refers to no other. Repeating a name
            // continues its phrase instead of replacing it.
            Words& phrase = phrases[Cut(keyword, ':').first];
            phrase.insert(phrase.end(), rest.begin(), rest.end());
        } else if (keyword == "track") {
            AddStaff(rest);
        } else if (keyword == "loop") {
            for (const Word& bar : rest) AddBar(bar.text);
        } else if (staves.empty()) {
            for (const Word& word : words) SetScoreOption(word.text);
        } else {
            // Steps may run over several lines. Score options are no longer recognised once a
            // track exists.
            staves.back().steps.insert(staves.back().steps.end(), words.begin(), words.end());
        }
    }

    void AddBar(const std::string& chords) {
        // ChordAt indexes into the bar and needs at least one chord there.
        if (chords.empty()) Reject(chords, "a chord");
        auto& bar = bars.emplace_back();
        for (const std::string& name : Split(chords, ',')) bar.emplace_back(name);
    }

    void AddStaff(const Words& words) {
        const std::string name = words.empty() ? "" : words.front().text;
        staves.push_back({.line = line, .instrument = FindInstrument(name)});
        if (!staves.back().instrument) Reject(name, "an instrument");
        for (const Word& word : std::span(words).subspan(1)) SetStaffOption(staves.back(), word.text);
    }

    void SetScoreOption(const std::string& option) {
        const auto [name, value] = Cut(option, '=');
        // clang-format off
        if (name == "tempo") tempo = ParseNumber(value, 20.0, 2000.0);
        else if (name == "beats") beatsPerBar = ParseNumber(value, 1, 12);
        else if (name == "swing") swing = ParseNumber(value, 0.0, 0.25);
        else if (name == "reverb") score.reverb = ParseNumber(value, 0.0, 1.0);
        else if (name == "level") score.level = ParseNumber(value, -40.0, 12.0);
        else Reject(name, "an option of a score");
        // clang-format on
    }

    static void SetStaffOption(Staff& staff, const std::string& option) {
        const auto [name, value] = Cut(option, '=');
        // clang-format off
        if (name == "steps") staff.stepsPerBeat = ParseNumber(value, 1, 16);
        else if (name == "pitch") staff.pitch = ParsePitch(value);
        else if (name == "level") staff.level = ParseNumber(value, -40.0, 12.0);
        else if (name == "pan") staff.pan = ParseNumber(value, -1.0, 1.0);
        else Reject(name, "an option of a track");
        // clang-format on
    }

    /// The steps of a staff without its bar lines, repeated to fill the loop when there is one.
    Words Steps(const Staff& staff) const {
        const auto stepsPerBar = static_cast<std::size_t>(staff.stepsPerBeat) * beatsPerBar;
        Words steps;
        for (const Word& word : staff.steps) {
            if (word.text == "_") {
                // A whole bar of rests, which is 8 steps at the default 2 per beat and 4 beats.
                steps.insert(steps.end(), stepsPerBar, {".", word.line});
            } else if (word.text != "|") {
                steps.push_back(word);
            } else if (steps.size() % stepsPerBar != 0) {
                // The count runs from the start of the staff: with 8 steps to a bar, a bar line is
                // accepted after 8 or 16 steps and rejected after 12.
                throw ScoreError(word.line, fmt::format("a bar must have {} steps", stepsPerBar));
            }
        }
        if (bars.empty()) return steps;

        const std::size_t total = bars.size() * stepsPerBar;
        // The steps must fit the loop a whole number of times: 4 bars of 8 make 32, so 16 steps
        // play twice and 12 are rejected. Testing for no steps first avoids a remainder by zero.
        if (steps.empty() || total % steps.size() != 0) {
            throw ScoreError(staff.line, fmt::format("{} steps do not divide the loop's {}", steps.size(), total));
        }
        Words filled;
        while (filled.size() < total) filled.insert(filled.end(), steps.begin(), steps.end());
        return filled;
    }

    Track Perform(const Staff& staff) {
        Track track{.instrument = staff.instrument, .pan = staff.pan};
        const Words steps = Steps(staff);
        // A sound or rest begins at `first` and ends at `next`, past its `-` steps. At 2 steps per
        // beat, `x - . x` gives a note from beat 0 to 1, a rest, and a note from 1.5 to 2. A `-`
        // as the very first step has nothing to lengthen and is read as a note.
        for (std::size_t first = 0, next = 1; first < steps.size(); first = next++) {
            while (next < steps.size() && steps[next].text == "-") ++next;
            if (steps[first].text == ".") continue;

            line = steps[first].line;
            AddNotes(track, staff, steps[first].text, static_cast<double>(first) / staff.stepsPerBeat,
                     static_cast<double>(next) / staff.stepsPerBeat);
        }
        if (track.notes.empty()) throw ScoreError(staff.line, "the track has no notes");
        return track;
    }

    void AddNotes(Track& track, const Staff& staff, std::string step, double beat, double endBeat) const {
        const bool soft = step.ends_with('?');
        // The mark ends the word, so it must go before the pitches and the target are parsed.
        if (soft) step.pop_back();
        const auto [names, target] = Cut(step, '>');
        const std::vector<int> pitches = Pitches(names, staff.pitch, beat);
        // Measured from the first pitch but applied to all, so that a chord glides in parallel:
        // pitches 60 and 64 with a target of 62 end at 62 and 66.
        const int glide = target.empty() ? 0 : ParsePitch(target) - pitches.front();

        // Lengths in whole milliseconds let the mixer see which tones are the same.
        const double seconds = std::round((Seconds(endBeat) - Seconds(beat)) * 1000) / 1000;
        // Divides the power among the pitches: each of four gets half the gain.
        const float share = 1 / std::sqrt(static_cast<float>(pitches.size()));
        const float gain = share * ToGain(staff.level + (soft ? SOFT_DECIBELS : 0));
        for (int pitch : pitches) {
            track.notes.push_back({Seconds(beat), {pitch, pitch + glide, std::max(seconds, 0.001)}, gain});
        }
    }

    std::vector<int> Pitches(const std::string& names, int staffPitch, double beat) const {
        if (names.empty()) Reject(names, "a pitch");
        // `x` and `c` are special only on their own; the `x` in `x+3` goes to ParsePitch.
        if (names == "x") return {staffPitch};
        if (names == "c") return ChordAt(beat).Voicing(staffPitch);

        std::vector<int> pitches;
        for (const std::string& name : Split(names, '+')) {
            const bool isDegree = name.size() == 1 && name[0] >= '0' && name[0] <= '9';
            pitches.push_back(isDegree ? ChordAt(beat).Degree(name[0] - '0', staffPitch) : ParsePitch(name));
        }
        return pitches;
    }

    const Chord& ChordAt(double beat) const {
        if (bars.empty()) throw std::invalid_argument("only a loop has chords");
        double index = 0;
        const double fraction = std::modf(beat / beatsPerBar, &index);
        // Steps fills the loop exactly, so no note starts beyond the last bar. With 4 beats to a
        // bar, beat 6 gives 1.5: index 1, and then 0.5 of two chords picks the second.
        const auto& bar = bars[static_cast<std::size_t>(index)];
        return bar[static_cast<std::size_t>(fraction * static_cast<double>(bar.size()))];
    }

    /// Swing delays the middle of each beat and leaves its ends in place.
    double Seconds(double beat) const {
        // Zero on a beat and 1 halfway between. With a swing of 0.25 at tempo 120, beat 0.5 counts
        // as 0.75 and falls at 0.375 s instead of 0.25 s. Swing is limited to 0.25, so time still
        // moves forward in the second half of a beat.
        const double offBeat = 2 * std::abs(beat - std::round(beat));
        return (beat + swing * offBeat) * 60 / tempo;
    }

    int line = 0;
    double tempo = 120;
    double swing = 0;
    int beatsPerBar = 4;
    std::map<std::string, Words> phrases;
    std::vector<std::vector<Chord>> bars;
    std::vector<Staff> staves;
    Score score;
};

}  // namespace

ScoreError::ScoreError(int line, std::string_view problem)
    : std::runtime_error(fmt::format("line {}: {}", line, problem)) {}

Score ReadScore(std::istream& text) {
    return Reader().Read(text);
}

}  // namespace sizzlyn::sound
