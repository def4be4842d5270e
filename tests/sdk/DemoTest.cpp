/*
 * Runs the SDK's samples against the local services and judges them by the lines they log. The
 * fixture creates the client first, then the samples, and lets a second pass in which their tour
 * of requests completes. One test checks that tour and the events it stored; the other presses
 * keys and moves the clock to bring a ranking event to its rewards.
 */
#include <gmock/gmock.h>

#include "sdk/client/KroCore.h"
#include "sdk/demo/JsonController.h"
#include "sdk/demo/KroCheckUpdate.h"
#include "sdk/demo/KroDurationSample.h"
#include "sdk/demo/KroSample.h"
#include "services/LocalServices.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using namespace testing;

/// The samples against the real stand-in, with the SDK's log on so that any refused request is an error.
class DemoThreaded : public EngineTest {
protected:
    DemoThreaded() {
        Spawn<KroCore>(KroSettings{.appId = "demo", .hosts = KroHosts::AllAt(services.Url()), .logRuntime = true});
        Spawn<KroSample>();
        Spawn<KroDurationSample>();
        Spawn<KroCheckUpdate>();
        Spawn<JsonController>();
        Advance(1);
    }

    ~DemoThreaded() override {
        // The log is on, yet the stand-in's tokens, 48 hex digits, appear nowhere in it.
        const std::scoped_lock lock(mutex);
        EXPECT_THAT(lines, Each(Not(ContainsRegex("[0-9a-f]{48}"))));
    }

    // Counts log entries, not occurrences: an entry that holds the text twice counts once, and an
    // entry may itself contain line breaks.
    std::ptrdiff_t Count(std::string_view text) {
        const std::scoped_lock lock(mutex);
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    // The time after the key lets the request it causes be answered before the log is searched.
    void Press(const InputEvent& key, double seconds = 1) {
        engine.Deliver(key);
        Advance(seconds);
    }

    // Declared before the listener, which uses both the mutex and the lines and so must be
    // destroyed ahead of them.
    std::mutex mutex;
    std::vector<std::string> lines;
    Log::Listener listener{[this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    }};
    // Shares the engine's simulated clock, so a jump of that clock moves the services' time too,
    // and keeps its database in the test's own directory.
    LocalServices services{*platform.clock, {.dataDir = dataDir.Path()}};
};

TEST_F(DemoThreaded, TheTourUsesEveryPlayerService) {
    for (const char* line :
         {"config: {", "name: Pepper", "Time: 2027-03-01T09:00:00Z", "Active TriggerPoint level7 success",
          "Mail Count: ", "Read mail 'Welcome to the kitchen!' success", "Submit Email success", "Inivte Count: 2",
          "Update Score Leaderboard Success", "Update Score Leaderboard Season Success", "/api/app/getUpdate: 200",
          "/api/leaderboard/country: 200", "eventId=golden_ladle: 200"}) {
        EXPECT_EQ(Count(line), 1) << line;
    }
    EXPECT_EQ(Count("Gift code result: \n{"), 5);

    // Sends the events still waiting for a full batch. The rows are counted straight afterwards,
    // with no frame in between.
    engine.SetPaused(true);
    const auto stored =
        Database(dataDir / "services.db").First("SELECT count(*), count(DISTINCT name) FROM player_events");
    EXPECT_EQ(stored->Integer(0), 28);
    EXPECT_EQ(stored->Integer(1), 6);
}

TEST_F(DemoThreaded, TheKeysPlayRankingEventsThroughToTheirRewards) {
    // The quest is timed from this key to the next one, so the 20 seconds given here appear as
    // "20s" in the log.
    Press(TextEvent{"s"}, 20);
    Press(TextEvent{"c"});
    EXPECT_EQ(Count("Done Quest: quest_1 - 20s"), 1);

    Press(KeyEvent{KeyEvent::Key::Back});
    Press(KeyEvent{KeyEvent::Key::Backspace});
    EXPECT_EQ(Count(R"(Event Progress {"id":"rising_chef")"), 1);
    EXPECT_EQ(Count(R"("userName":"Pepper","avatar":"pepper.png","score":250,"isSelf":true)"), 1);
    Press(KeyEvent{KeyEvent::Key::Enter});
    // The shorter text covers successes and failures alike: before the event is over, Enter makes
    // no claim at all.
    EXPECT_EQ(Count("Claim reward"), 0);

    // Moves the wall clock on by 86,400 seconds, after which the same key leads to four claims,
    // two of them granted.
    Simulated(platform).clock.JumpWallClock(24 * 60 * 60);
    Press(KeyEvent{KeyEvent::Key::Enter}, 4);
    EXPECT_EQ(Count("Claim reward succeeded"), 2);
    EXPECT_EQ(Count("Claim reward failed"), 2);
}

}  // namespace
}  // namespace sizzlyn
