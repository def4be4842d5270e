/*
 * Holds the fixed set of instruments and finds them by name. Each entry is pure data for
 * Instrument::Play, and the fields it leaves out take the defaults of Instrument, such as a
 * release of 0.1 s and no noise. Harmonics and Voice build the entries that follow a common
 * pattern. Gains matter only in proportion to one another within an instrument, since Play levels
 * the finished tone.
 */
#include "tools/sound/Orchestra.h"

#include <algorithm>
#include <cmath>

namespace sizzlyn::sound {
namespace {

/// A harmonic series. The steeper the slope, the mellower; as on a string, the upper harmonics die first.
std::vector<Instrument::Partial> Harmonics(int count, float slope, float decay = Instrument::SUSTAINED) {
    std::vector<Instrument::Partial> partials;
    for (int harmonic = 1; harmonic <= count; ++harmonic) {
        const auto ratio = static_cast<float>(harmonic);
        // With slope 2 the third harmonic has a gain of 1/9, and with a decay of 0.45 it falls in
        // 0.15 s. The default decay is so long that even harmonic 16, at 62.5 s, hardly fades
        // during a short tone.
        partials.push_back({ratio, std::pow(ratio, -slope), decay / ratio});
    }
    return partials;
}

// The voices differ only in their two formants, each given as the frequency at the start and at
// the end of the tone. Sixteen harmonics on a gentle slope give those resonances something to
// amplify, and the bend lets the voice slide up from two semitones below its pitch.
Instrument Voice(std::string_view name, Instrument::Formant first, Instrument::Formant second) {
    return {.name = name,
            .attack = 0.025f,
            .release = 0.07f,
            .vibrato = 0.3f,
            .bend = -2,
            .partials = Harmonics(16, 1.5f),
            .formants = {first, second}};
}

// clang-format off
const std::vector<Instrument> INSTRUMENTS = {
    // Struck and plucked
    {.name = "marimba", .release = 0.4f, .partials = {{1, 1, 0.25f}, {4, 0.3f, 0.05f}, {9.9f, 0.06f, 0.012f}}},
    {.name = "bell", .release = 0.9f,
     .partials = {{1, 1, 0.45f}, {2, 0.2f, 0.25f}, {3.01f, 0.14f, 0.14f}, {5.4f, 0.07f, 0.04f}}},
    {.name = "chime", .attack = 0.001f, .release = 0.3f,
     .partials = {{1, 1, 0.12f}, {2.76f, 0.25f, 0.05f}, {5.4f, 0.08f, 0.02f}}},
    {.name = "steelpan", .attack = 0.005f, .release = 0.3f,
     .partials = {{1, 1, 0.35f}, {2, 0.5f, 0.25f}, {2.012f, 0.2f, 0.3f}, {3, 0.22f, 0.12f}, {4.02f, 0.08f, 0.07f}}},
    {.name = "piano", .attack = 0.004f, .release = 0.18f,
     .partials = {{1, 1, 0.9f}, {2, 0.35f, 0.45f}, {3, 0.14f, 0.25f}, {4, 0.05f, 0.15f}, {7, 0.05f, 0.04f}}},
    {.name = "pluck", .release = 0.16f, .bend = 0.12f, .partials = Harmonics(9, 1.3f, 0.45f)},
    {.name = "bass", .attack = 0.008f, .release = 0.09f, .partials = Harmonics(5, 1.5f, 0.7f)},

    // Blown and bowed
    {.name = "flute", .attack = 0.035f, .vibrato = 0.13f, .partials = Harmonics(4, 2.2f, 3),
     .noise = {.gain = 0.35f, .sharpness = 2}},
    {.name = "whistle", .attack = 0.025f, .release = 0.07f, .vibrato = 0.2f, .bend = -1.2f,
     .partials = Harmonics(2, 4.5f, 1.5f), .noise = {.gain = 0.3f, .sharpness = 6}},
    {.name = "horn", .attack = 0.03f, .vibrato = 0.1f, .bend = -0.5f, .partials = Harmonics(7, 1.6f, 2)},
    {.name = "pad", .attack = 0.25f, .release = 0.35f, .vibrato = 0.05f, .partials = Harmonics(4, 2)},

    // Percussion
    {.name = "kick", .bend = 16, .partials = {{1, 1, 0.07f}}},
    {.name = "drum", .bend = 3, .partials = {{1, 1, 0.07f}, {1.6f, 0.3f, 0.03f}, {2.3f, 0.15f, 0.015f}}},
    {.name = "wood", .attack = 0.001f, .partials = {{1, 1, 0.022f}, {2.6f, 0.3f, 0.008f}}},
    {.name = "brush", .attack = 0.004f, .noise = {.gain = 1, .sharpness = 0.5f, .decay = 0.06f}},
    {.name = "shaker", .attack = 0.014f, .noise = {.gain = 1, .sharpness = 1.2f, .decay = 0.028f}},

    // The kitchen
    {.name = "bubble", .attack = 0.003f, .release = 0.04f, .partials = Harmonics(2, 3, 0.06f)},
    {.name = "sizzle", .attack = 0.02f, .release = 0.6f,
     .noise = {.gain = 1, .sharpness = 0.7f, .decay = 0.9f, .popsPerSecond = 70}},
    {.name = "air", .attack = 0.1f, .release = 0.25f, .noise = {.gain = 1, .sharpness = 1.3f}},
    {.name = "motor", .attack = 0.05f, .release = 0.15f, .vibrato = 0.5f, .partials = Harmonics(12, 1.1f)},

    // Customers
    Voice("ah", {600, 800}, {1400, 1200}),
    Voice("oh", {520, 380}, {950, 750}),
    Voice("yay", {750, 380}, {1500, 2300}),
    Voice("hum", {280, 250}, {1100, 1000}),
};
// clang-format on

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    // The match is exact and the first one wins, so a second entry with the same name would never
    // be found. The list is filled during static initialisation, so initialisers of globals in
    // other files must not rely on it.
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    // The pointer refers to an element of a constant list and stays valid until the program ends.
    // An unknown name gives null, which callers must check before playing.
    return found == INSTRUMENTS.end() ? nullptr : &*found;
}

}  // namespace sizzlyn::sound
