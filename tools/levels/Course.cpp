/*
 * Works out what a player has won and bought by a given round, and what each level's key takes.
 * Group ends decide when third plays open, and the highest level won decides which upgrades count.
 */
#include "tools/levels/Course.h"

#include <algorithm>

#include "foundation/data/content/LevelData.h"

namespace sizzlyn {
namespace {

constexpr int LAST_STATE = LevelData::COLUMNS - 1;
/// Not the size of a group, so that the keys that take a replay fall on every place in one.
constexpr int REPLAY_KEY_SPACING = 6;
/// Of those keys, every so many take a third win.
constexpr int THIRD_WIN_SPACING = 3;

}  // namespace

// Members are initialised in the order of their declaration, so brief must stay ahead of upgrades.
// The plan is held by reference and must outlive the course.
Course::Course(const KitchenPlan& plan) : plan(plan), brief(Brief::Of(plan)), upgrades(UpgradePath(plan, brief)) {}

// Rounds up to a multiple of five, within the plan: level 7 gives 10, and level 11 of 13 gives 13.
int Course::GroupEnd(int level) const {
    return std::min((level + GROUP_SIZE - 1) / GROUP_SIZE * GROUP_SIZE, plan.levels);
}

// With a firstReplayKey of 7, levels 7 and 13 take two wins and level 19 takes three.
int Course::KeyOf(int level) const {
    const int since = level - brief.firstReplayKey;
    if (IsEventChapter(plan.chapter) || since < 0 || since % REPLAY_KEY_SPACING != 0) return 1;
    return (since / REPLAY_KEY_SPACING + 1) % THIRD_WIN_SPACING == 0 ? 3 : 2;
}

bool Course::IsLesson(int level) const {
    const auto isNewMachine = [&](const StationPlan& station) {
        return station.IsUpgradable() && plan.UnlockLevel(station) == level;
    };
    return std::ranges::count(brief.lessons, level) > 0 || std::ranges::any_of(plan.stations, isNewMachine);
}

bool Course::IsFinale(Round round) const {
    return plan.chapter > 1 && round.state == LAST_STATE && GroupEnd(round.level) == plan.levels;
}

int Course::HighestBefore(Round round) const {
    if (round.state == 0) return round.level - 1;
    return round.state == LAST_STATE ? GroupEnd(round.level) : round.level;
}

std::vector<Upgrade> Course::UpgradesBy(Round round) const {
    // A first play counts the upgrades due at its own level, though only the level before is won.
    const int reached = std::max(round.level, HighestBefore(round));
    // The binary search needs the upgrades sorted by due.
    return {upgrades.begin(), std::ranges::upper_bound(upgrades, reached, {}, &Upgrade::due)};
}

int Course::UpgradeLevel(int id, Round round) const {
    return 1 + static_cast<int>(std::ranges::count(UpgradesBy(round), id, &Upgrade::id));
}

}  // namespace sizzlyn
