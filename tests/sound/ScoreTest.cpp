/*
 * Feeds short scores, written as text, to the reader and the mixer. The reader is judged by the
 * notes, times and error texts it yields, the mixer by its samples, where pitch shows as zero
 * crossings.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "tools/sound/Mixer.h"
#include "tools/sound/Score.h"

namespace sizzlyn::sound {
namespace {

Score Read(const std::string& text) {
    std::istringstream stream(text);
    return ReadScore(stream);
}

TEST(Score, AccompanimentFollowsTheChordsRoundTheLoop) {
    // A bar lasts 2 seconds, so its four steps take 0.5 each, and the row is played again for the
    // second bar. That bar changes chord halfway: step 1 is the root of Am, 45, and the 3 is the
    // third of F#m, which is 45 too.
    const Score score = Read("tempo=60 beats=2 swing=0.1\nloop C Am,F#m\ntrack bass pitch=E2\n1 - . 3 |");

    std::vector<int> pitches;
    std::vector<double> starts;
    for (const Note& note : score.tracks.at(0).notes) {
        pitches.push_back(note.tone.pitch);
        starts.push_back(note.start);
    }
    EXPECT_THAT(pitches, testing::ElementsAre(48, 52, 45, 45));
    // Swing delays the off-beat fourth step from 1.5 to 1.6.
    EXPECT_THAT(starts, testing::Pointwise(testing::DoubleEq(), {0.0, 1.6, 2.0, 3.6}));
    EXPECT_DOUBLE_EQ(score.tracks[0].notes[0].tone.seconds, 1);
    EXPECT_DOUBLE_EQ(score.loopSeconds, 4);
}

TEST(Score, MistakesAreReportedWithTheirLine) {
    // Blank lines and comments count. A wrong pitch in a phrase is blamed on the phrase's line,
    // not on the one that plays it.
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\ntempo=fast", "line 2: 'fast' is not a number"},
        {"\n\ntrack kazoo", "line 3: 'kazoo' is not an instrument"},
        {"track bell volume=3", "line 1: 'volume' is not an option"},
        {"A: C4 H4\ntrack bell\n$A", "line 1: 'H4' is not a pitch"},
        {"track bell\n$A", "line 2: 'A' is not a phrase"},
        {"track bell\nC4 D4\nE4 |", "line 3: a bar must have 8 steps"},
        {"track bell\n1 3 5", "line 2: only a loop has chords"},
        {"loop C Gx", "line 1: 'Gx' is not a chord"},
        {"loop C G\ntrack bass\n1 3 5", "line 2: 3 steps do not divide"},
        {"track bell\n. .", "line 1: the track has no notes"},
    };
    for (const auto& [text, message] : cases) {
        const std::string score = text;
        EXPECT_THAT([&] { Read(score); }, testing::ThrowsMessage<ScoreError>(testing::StartsWith(message)));
    }
}

TEST(Mixer, PlaysInTune) {
    const Signal signal = Mix(Read("tempo=60\ntrack bell steps=1\nA4 -"))[0];
    int cycles = 0;
    // One rise through zero per cycle, over exactly one second, gives the pitch in hertz.
    for (std::size_t i = ToSamples(0.5); i < ToSamples(1.5); ++i) cycles += signal.at(i - 1) < 0 && signal.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Mixer, TheLastNoteOfALoopRingsOnOverItsStart) {
    const Signal signal = Mix(Read("loop C\ntrack bell\n.*7 C5"))[0];
    ASSERT_EQ(signal.size(), ToSamples(2));
    // A tail that was cut off would leave the start silent, and the ratio near 0.
    EXPECT_NEAR(Peak(std::span(signal).first(200)) / Peak(std::span(signal).last(200)), 1, 0.1);
}

}  // namespace
}  // namespace sizzlyn::sound
