/*
 * Works out from the event data how far the player has come, how many levels the list shows and
 * what its key box pays. Of takes a snapshot that does not follow later changes, so a caller needs
 * a new one after marking a box as rewarded.
 */
#include "progression/events/EventCourse.h"

#include <algorithm>
#include <array>

#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/content/ItemType.h"

namespace sizzlyn {
namespace {

constexpr int EVENT_SECONDS = 259'200;
constexpr int BOX_COUNT = 3;

Reward PrizeOfBox(int box) {
    if (box == 0) return {.unlimitedEnergyMinutes = 60, .items = {{ItemType::Second_Chance, 3}}};

    Reward prize{.ruby = 50, .unlimitedEnergyMinutes = 120};
    using namespace ItemType;
    // The box number doubles as the quantity: box 1 gives one of each booster, box 2 two of each.
    // Box 0 would give none this way, and so has its own prize above.
    for (const int booster :
         {Anti_OverCook, Double_Coin, Instant_Cook, Add_Customers, Add_Seconds, Second_Chance, Pudding})
        prize.items.push_back({booster, box});
    return prize;
}

std::optional<Reward> PrizeIfAny(int box) {
    return box < BOX_COUNT ? std::optional(PrizeOfBox(box)) : std::nullopt;
}

/// The end of the chunk that holds a level, or of the last one.
int ChunkEndOf(int level, const std::vector<int>& ends) {
    // The ends must ascend for this search. With ends 5, 10 and 15, level 5 gives 5, level 7 gives
    // 10, and level 16 falls back to 15.
    const auto end = std::ranges::lower_bound(ends, level);
    return end != ends.end() ? *end : ends.empty() ? 0 : ends.back();
}

}  // namespace

EventCourse EventCourse::Of(int chapter) {
    EventDataController& events = *EventDataController::instance;
    const std::vector<int>& ends = events.GetLevelProgressUnlock(chapter);

    EventCourse course{.highest = events.GetHighestLevel(chapter), .next = events.GetNextLevel(chapter)};
    course.chunk = (course.highest - 1) / CHUNK_LEVELS;
    course.isChunkRewarded = events.HasRestaurantRewarded(chapter, course.chunk);
    const int end = ChunkEndOf(course.highest, ends);
    for (int level = 1; level <= end; ++level) course.keys += events.IsKeyGranted(chapter, level) ? 1 : 0;
    // Keys are counted only up to `end`, so opening the first of those boxes turns 5/5 into 5/10.
    // After the last chunk the fallback keeps lastShown at `end`, and with all keys won HasBox
    // turns false.
    course.lastShown = course.isChunkRewarded ? ChunkEndOf(end + 1, ends) : end;
    return course;
}

std::optional<Reward> EventCourse::BoxReward() const {
    return highest % CHUNK_LEVELS == 0 ? PrizeIfAny(chunk) : std::nullopt;
}

std::optional<Reward> EventCourse::Preview() const {
    // At highest 7 this is box 1, the one after level 10; from 15 on there is none.
    return PrizeIfAny(highest / CHUNK_LEVELS);
}

void ShowEventTimeLeft(Label& label, int chapter) {
    const std::string_view key = chapter == FIRST_EVENT_CHAPTER ? EventDataController::EVENT_TIME_STAMP
                                                                : EventDataController::EVENT_TIME_STAMP_2;
    const int passed = Prefs().HasKey(key) ? WallClock::WholeSecondsSince(Prefs().GetFloat(key)) : 0;
    // Whole minutes are rounded down: 30 seconds in, 259170 seconds are left, which shows as 71
    // and 59. Without a time stamp the full 72 hours show.
    const int minutes = std::max(0, EVENT_SECONDS - passed) / 60;
    label.SetKey("event_countdown", minutes / 60, minutes % 60);
}

}  // namespace sizzlyn
