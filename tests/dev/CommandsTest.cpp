/*
 * Tests the developer commands at two levels. The Drive tests feed text lines to a Conversation
 * inside the test process and check its JSON answers, while the Programs tests run the built
 * executables through a shell and judge them by exit status, output and the files left behind. The
 * last test kills the game again and again over one save folder, so each round starts from what
 * the one before left.
 */
#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/save/SaveStream.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"
#include "tools/dev/drive/Conversation.h"
#include "tools/dev/gallery/Gallery.h"

namespace sizzlyn {
namespace {

using nlohmann::json;

const DriverOptions SMALL{.app = {.size = {320, 240}}};

struct Drive : testing::Test {
    json Ask(std::string_view line) { return json::parse(conversation.Answer(line)); }

    ErrorLog errors;
    Conversation conversation{SMALL};
};

TEST_F(Drive, RefusesWhatItCannotCarryOutAndGoesOn) {
    const DateTime start = Host().clock->UtcNow();
    // The byte 0xff is not valid UTF-8, so an answer that quoted it raw would not parse, and 1e999
    // is beyond the range of a double.
    for (const char* line : {"", "dance", "\xff", "advance", "advance -1", "advance nan", "advance 1s", "advance 1 2",
                             "tap 1", "clock 1e999", "offline maybe", "shot", "shot /proc/a.png", "quit now"}) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // The clock is compared with its reading before all the refused lines, so exactly -90 also
    // shows that none of them moved it, not even "advance 1s" with its readable beginning. The
    // carriage return at the end must be ignored.
    EXPECT_EQ(Ask("clock -90\r")["ok"], true);
    EXPECT_EQ(Host().clock->UtcNow().SecondsSince(start), -90);
}

TEST_F(Drive, ReportsTheStateAndEachErrorOnce) {
    Prefs().DeleteAll();
    // As a double, 0.1f is about 0.1000000015, which is not equal to the 0.1 expected below, so
    // the answer has to write the float in its short form.
    Prefs().SetFloat("share", 0.1f);
    Prefs().SetString("name", "Zoë");
    Log::Error("burnt");
    errors.Expect("burnt");

    EXPECT_EQ(
        Ask("state"),
        json::parse(R"({"ok": true, "save": null, "prefs": {"share": 0.1, "name": "Zoë"}, "errors": ["burnt"]})"));
    // Answering hands the errors over, so the next answer starts with an empty list.
    EXPECT_EQ(Ask("view")["errors"], json::array());
}

TEST_F(Drive, ReadsNothingAfterQuit) {
    std::istringstream input("advance 0.1\nquit\nview\n");
    std::ostringstream output;
    conversation.Run(input, output);
    EXPECT_EQ(std::ranges::count(output.str(), '\n'), 2);
    EXPECT_TRUE(conversation.Game().HasQuit());
}

TEST(Gallery, OneBadPictureFailsAlone) {
    const TempDir folder;
    const GalleryEntries entries{
        {"good", [](Driver&) {}},
        {"lost", [](Driver& game) { game.LoadScene("Nowhere"); }},
        {"noisy", [](Driver&) { Log::Error("an error made on purpose"); }},
    };

    // The result counts the failed entries, here lost and noisy.
    EXPECT_EQ(WriteGallery(entries, folder.Path(), SMALL), 2);
    EXPECT_EQ(DecodeImage(Files::Read(folder / "good.png").value())->size, SMALL.app.size);
    EXPECT_TRUE(Files::Exists(folder / CONTACT_SHEET_FILE));
}

/// Runs the built programs themselves.
struct Programs : testing::Test {
    struct Outcome {
        int status;
        std::string output;
    };

    /// Runs a shell command in an empty folder, with the programs on its path.
    Outcome Shell(std::string_view command) const {
        // The programs are looked for beside the running test executable, which Linux names
        // through this link.
        const Files::Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses make a subshell, so the redirections cover the whole command and an exit
        // in it ends only that part. Input comes from /dev/null, so a program that reads it meets
        // the end at once.
        const std::string line = fmt::format("cd '{}' && PATH='{}':\"$PATH\" && ({}) >output 2>&1 </dev/null",
                                             folder.Path().string(), programs.string(), command);
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), Files::Read(folder / "output").value()};
    }

    TempDir folder;
};

TEST_F(Programs, BadInputGivesOneLineAndAFailure) {
    for (const auto& [command, complaint] : {
             std::pair{"sizzlyn --spicy", "--spicy"},
             {"sizzlyn --size 12x", "--size"},
             {"sizzlyn --backend ftp://a", "--backend"},
             {"sizzlyn --data-dir /proc/save", "data folder"},
             {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER sizzlyn --data-dir save", "display"},
             {"sizzlyn-dev", "command"},
             {"sizzlyn-dev dance", "dance"},
             {"sizzlyn-dev drive --now tomorrow", "--now"},
             {"sizzlyn-dev drive --data-dir /proc/save", "data folder"},
             {"echo '[' >bad; sizzlyn-dev drive --remote-config bad", "bad"},
             {"sizzlyn-dev gallery pictures --language Klingon", "Klingon"},
         }) {
        const auto [status, output] = Shell(command);
        // A shell gives 127 for a program it cannot find and 128 plus the signal for one that was
        // killed, so neither passes as a refusal.
        EXPECT_THAT(status, testing::AnyOf(1, 2)) << command;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_THAT(output, testing::HasSubstr(complaint));
    }
}

TEST_F(Programs, OneSeedDrawsTheSamePictureAndSaysTheSame) {
    // The two runs shoot to different files, so equal transcripts also need an answer to shot that
    // does not name the file.
    const auto [status, output] = Shell(R"(for run in a b; do
        printf 'advance 1\ntap 9 9\nadvance 4\nview\nstate\nshot %s\n' $run.png |
            sizzlyn-dev --seed 7 drive --size 320x180 >$run.txt || exit; done; cmp a.png b.png && cmp a.txt b.txt)");
    EXPECT_EQ(status, 0) << output;
}

/// The record in a save file, when the file is there and whole.
std::optional<GameData> ReadSave(const Files::Path& file) {
    // An empty result stands for a missing file as well as a damaged one, so a caller that must
    // tell them apart asks Files::Exists too.
    const auto bytes = Files::Read(file);
    const auto json = bytes ? SaveStream::Unwrap(*bytes) : std::nullopt;
    return json ? FromJson<GameData>(*json) : std::nullopt;
}

// A sanitizer's build is too slow to come as far as a win between the kills.
using LongPrograms = Programs;

TEST_F(LongPrograms, AGameKilledAtAnyMomentLeavesWholeSavesThatTheNextOneTakesUp) {
    const Files::Path main = folder / "save" / DataController::FILE_NAME;
    const Files::Path event = folder / "save" / EventDataController::FILE_NAME;
    int wins = 0;
    // A slow build may need more rounds to come as far as a win.
    for (int round = 0; round < 12 || (wins == 0 && round < 40); ++round) {
        // Each kill comes a prime number of milliseconds later than the one before, to land at ever other points of
        // the work.
        const auto [status, output] =
            Shell(fmt::format("sizzlyn-dev --data-dir save --seed {} campaign --through 1 & sleep {:.3f}; kill -9 $!; "
                              "wait $!",
                              round, 0.3 + 0.113 * round));
        // The delay grows from 0.3 s in round 0 to 0.3 + 0.113 * 11 = 1.543 s in round 11. Status
        // 0 means that the game finished before the kill, and 128 + 9 = 137 that the kill ended
        // it.
        ASSERT_THAT(status, testing::AnyOf(0, 128 + SIGKILL)) << output;
        // Only while no win is known may the save be missing; later its absence fails the check
        // below.
        if (wins == 0 && !Files::Exists(main)) continue;  // killed before its first save

        const auto record = ReadSave(main);
        ASSERT_TRUE(record) << "round " << round << " left no whole save";
        ASSERT_TRUE(!Files::Exists(event) || ReadSave(event)) << "round " << round << " left a broken event save";
        int winsNow = 0;
        for (const LevelState& state : record->levelStates) winsNow += state.level;
        // All rounds share one save folder, so the sum may stay or grow but not shrink.
        ASSERT_GE(winsNow, wins) << "round " << round << " lost what was saved";
        wins = winsNow;
    }
    EXPECT_GT(wins, 0) << "no round got as far as a win";

    // One undisturbed run must still be able to finish from the save that the kills left.
    const auto [status, output] = Shell("sizzlyn-dev --data-dir save --seed 99 campaign --through 1");
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace sizzlyn
