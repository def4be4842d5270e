/*
 * Fills a small event log over twenty launches and checks what is left on disk. The log keeps a
 * current file and one older one, and together they must hold an unbroken run of the newest
 * events.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/EventLog.h"
#include "platform/headless/SimulatedClock.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

TEST(EventLogTest, KeepsTheNewestLinesWholeWithinItsLimitAcrossLaunches) {
    constexpr std::size_t LIMIT = 1000;
    const TempDir dir;
    const SimulatedClock clock(DateTime::FromCalendar(2027, 3, 1));
    const Files::Path file = dir.Path() / "events.jsonl";
    int count = 0;
    for (int launch = 0; launch < 20; ++launch) {
        EventLog log(file, clock, LIMIT);
        // The line break must be escaped and the byte that is not valid UTF-8 replaced, or an
        // event would not be one line that parses.
        for (int i = 0; i < 7; ++i) log.Append({{"n", count++}, {"text", "two\nlines \xff"}});
    }

    ASSERT_EQ(Files::List(dir.Path()).size(), 2u);
    const std::string older = Files::Read(dir.Path() / "events.jsonl.1").value();
    const std::string newer = Files::Read(file).value();
    // The limit holds for each file by itself, so the two may take up to 2000 bytes together.
    EXPECT_LE(std::max(older.size(), newer.size()), LIMIT);

    std::istringstream lines(older + newer);
    std::vector<int> kept;
    for (std::string line; std::getline(lines, line);) kept.push_back(nlohmann::json::parse(line).at("n"));
    ASSERT_GT(kept.size(), 10u);
    // Counts back from the last of the 140 events: 139, 138 and so on. A lost, doubled or
    // misplaced line breaks the run.
    for (auto n = kept.rbegin(); n != kept.rend(); ++n) EXPECT_EQ(*n, --count);
}

}  // namespace
}  // namespace sizzlyn
