/*
 * Holds the sound sources and the built clips to common rules: names match between header and
 * scores, tunes loop without a click, effects begin and end at zero. The scores' file names drive
 * the tests, so a new score is measured without being listed here, and the music_ prefix decides
 * which test takes it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tools/sound/Signal.h"

namespace sizzlyn::sound {
namespace {

constexpr float HEADROOM = 0.64f;
const std::filesystem::path SOURCES = SIZZLYN_SOURCE_DIR;
const std::filesystem::path CLIPS = SIZZLYN_CLIP_DIR;

std::set<std::string> ScoreNames() {
    std::set<std::string> names;
    // Whatever lies in the folder counts as a score, so a stray file fails the comparison of
    // names.
    for (const auto& file : std::filesystem::directory_iterator(SOURCES / "assets/audio")) {
        names.insert(file.path().stem().string());
    }
    return names;
}

/// The left channel of a clip as the build wrote it.
Signal Load(const std::string& name) {
    // A plain PCM WAV header is 44 bytes; a longer one would shift the samples.
    constexpr std::size_t HEADER_BYTES = 44;
    const auto path = CLIPS / (name + ".wav");
    std::vector<std::int16_t> samples((std::filesystem::file_size(path) - HEADER_BYTES) / 2);
    std::ifstream file(path, std::ios::binary);
    file.seekg(HEADER_BYTES).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);

    Signal left(samples.size() / 2);
    // Left and right alternate, so frame i has its left sample at 2 * i; the division maps -32768
    // to -1.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = samples[2 * i] / 32768.0f;
    return left;
}

bool IsTune(const std::string& name) {
    return name.starts_with("music_");
}

double Decibels(float gain) {
    return 20 * std::log10(gain);
}

TEST(Clips, EveryNameHasAScoreAndEveryScoreAName) {
    std::ifstream header(SOURCES / "src/foundation/ui/Sounds.h");
    const std::regex constant("= \"(\\w+)\";");
    std::set<std::string> names;
    for (std::string line; std::getline(header, line);) {
        if (std::smatch match; std::regex_search(line, match, constant)) names.insert(match[1]);
    }
    EXPECT_EQ(names, ScoreNames());
}

TEST(Clips, TunesAreLongEvenAndSeamless) {
    for (const std::string& name : ScoreNames()) {
        if (!IsTune(name)) continue;
        SCOPED_TRACE(name);
        const Signal tune = Load(name);
        // Fatal, because the look back from the end below reads up to 502 samples before it.
        ASSERT_GE(tune.size(), ToSamples(30));
        EXPECT_LT(Peak(tune), HEADROOM);
        EXPECT_NEAR(Decibels(Loudness(tune, tune.size())), -28, 1);

        // A click would be a sharper corner in the wave than any just before it.
        float sharpest = 0;
        for (auto at = tune.end() - 500; at != tune.end(); ++at) {
            sharpest = std::max(sharpest, std::abs(at[0] - 2 * at[-1] + at[-2]));
        }
        // The same second difference, taken across the seam: the last two samples followed by the
        // first.
        EXPECT_LE(std::abs(tune.front() - 2 * tune.back() + tune.end()[-2]), 1.5f * sharpest);
    }
}

TEST(Clips, EffectsAreAudibleAndStartAndEndInSilence) {
    for (const std::string& name : ScoreNames()) {
        if (IsTune(name)) continue;
        SCOPED_TRACE(name);
        const Signal effect = Load(name);
        ASSERT_FALSE(effect.empty());
        EXPECT_LT(Peak(effect), HEADROOM);
        EXPECT_NEAR(Decibels(Loudness(effect, ToSamples(0.15))), -22, 7);
        EXPECT_EQ(effect.front(), 0);
        EXPECT_EQ(effect.back(), 0);
    }
}

}  // namespace
}  // namespace sizzlyn::sound
