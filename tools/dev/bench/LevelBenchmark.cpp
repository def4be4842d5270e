/*
 * Measures the game's logic with no window, on the last level of the busiest main kitchen. One
 * Rehearsal serves both figures and is opened afresh for each: first a bot plays the level and its
 * game time is divided by the processor time spent, then a bot plays up to mid-service and the
 * allocations of single steps are counted.
 */
#include <algorithm>
#include <ctime>
#include <ranges>

#include "tools/dev/bench/Allocations.h"
#include "tools/dev/bench/Benchmarks.h"
#include "tools/dev/levels/Rehearsal.h"

namespace sizzlyn {
namespace {

constexpr int LAST_STATE = LevelData::COLUMNS - 1;
constexpr double LEAST_SPEED = 300;

/// Processor time, so that the figure holds on a machine that is busy with other things.
double TimesRealTime(Rehearsal& rehearsal, const LevelData& table, const Player& player) {
    rehearsal.Open(table, LAST_STATE, player);
    // The clock starts after Open, so that setting the level up does not lower the speed.
    const std::clock_t start = std::clock();
    const Outcome outcome = Bot(rehearsal.Game()).Play();
    // 120 s of play in 0.3 s of processor time gives 400, which meets LEAST_SPEED.
    return outcome.seconds * CLOCKS_PER_SEC / static_cast<double>(std::clock() - start);
}

/// The median of some frames in mid-service with hands off. Events such as an arrival may allocate; a step may not.
double AllocationsPerFrame(Rehearsal& rehearsal, const LevelData& table, const Player& player) {
    constexpr double MID_SERVICE = 30;
    constexpr int FRAMES = 5 * Driver::FRAMES_PER_SECOND;

    rehearsal.Open(table, LAST_STATE, player);
    Bot(rehearsal.Game()).Play(MID_SERVICE);
    // Sized in advance, so that storing a count never allocates between two readings.
    std::vector<std::size_t> counts(FRAMES);
    for (std::size_t& count : counts) {
        const std::size_t before = AllocationCount();
        rehearsal.Game().Step();
        count = AllocationCount() - before;
    }
    std::ranges::sort(counts);
    // This stays 0 while fewer than half of the frames allocate.
    return static_cast<double>(counts[FRAMES / 2]);
}

}  // namespace

const KitchenPlan& BusiestKitchen() {
    const auto isMain = [](const KitchenPlan& plan) { return !IsEventChapter(plan.chapter); };
    // Searched from the end. At least one kitchen must be outside the event chapters, since the
    // result is dereferenced.
    return *std::ranges::find_if(AllKitchens() | std::views::reverse, isMain);
}

std::vector<Figure> BenchLevelWithoutDrawing(const DriverOptions& options) {
    const Course course(BusiestKitchen());
    const ChapterTables tables = ChapterTables::Read(course.plan.chapter);
    const Player player{.seed = options.seed};
    Rehearsal rehearsal(course, tables.restaurant);

    const double speed = TimesRealTime(rehearsal, tables.levels.back(), player);
    const double allocations = AllocationsPerFrame(rehearsal, tables.levels.back(), player);
    return {{"a busy level without drawing", speed, "x real time", std::nullopt, fmt::format("{} or more", LEAST_SPEED),
             speed >= LEAST_SPEED},
            {"allocations in its usual frame", allocations, "", std::nullopt, "none", allocations == 0}};
}

}  // namespace sizzlyn
