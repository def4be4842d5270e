/*
 * Renders a score file to a WAV file from the command line, and reports failures on stderr with a
 * failing exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/sound/Mixer.h"
#include "tools/sound/Score.h"
#include "tools/sound/Wave.h"

namespace {

void Render(const char* scorePath, const char* wavePath) {
    using namespace sizzlyn::sound;

    std::ifstream text(scorePath);
    if (!text) throw std::runtime_error("cannot be read");
    // Reading comes before opening the output, so a rejected score leaves an existing WAV file
    // untouched.
    const Score score = ReadScore(text);

    std::ofstream wave(wavePath, std::ios::binary);
    wave << EncodeWave(Mix(score));
    // Closing flushes the buffered bytes, so that the check below also sees a late write error.
    wave.close();
    if (!wave) throw std::runtime_error(fmt::format("cannot write {}", wavePath));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sizzlyn-sound SCORE WAV\n");
        return EXIT_FAILURE;
    }
    try {
        Render(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
