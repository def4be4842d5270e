/*
 * Plays each level of a restaurant in a parallel job and turns the results into a list of
 * complaints. A job owns one Rehearsal, plays the level's states in it over a row of seeds, and
 * hands its record back as JSON, which the handler in Run stores by index. After that the records
 * are judged as a whole, prices first and then wins. Levels are looked up by number less one, so
 * the tables must list them in order from 1.
 */
#include "tools/dev/levels/ChapterTrial.h"

#include <algorithm>
#include <limits>

#include "engine/json/Json.h"
#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

using Faults = std::vector<std::string>;

struct LevelRecord {
    /// By state; empty when the level could not be played.
    std::vector<RoundRecord> rounds;

    void ListFields(Fields& field) { field("rounds", rounds); }
};

// The speeds can be compared exactly, since a player whose speed was not changed holds this very
// constant.
bool IsUsual(const Player& player) {
    return player.hasUpgrades && player.tapsPerSecond == Bot::USUAL_TAPS_PER_SECOND;
}

RoundRecord PlayRound(const ChapterTrial& trial, Rehearsal& rehearsal, const LevelData& table, int state,
                      bool isFinale) {
    // Both minima start at the largest int so that the first play replaces them, which takes at
    // least one seed.
    constexpr int MOST = std::numeric_limits<int>::max();
    RoundRecord record{.leastGained = MOST, .leastGold = MOST};
    for (int i = 0; i < trial.seeds; ++i) {
        // The player is taken by value, so MISER and DAWDLER stay as they are and meet the same
        // seed as the main player.
        const auto play = [&](Player player) {
            player.seed = trial.player.seed + i;
            return rehearsal.Play(table, state, player);
        };

        const Outcome outcome = play(trial.player);
        record.wins += outcome.IsWon();
        record.leastGained = std::min(record.leastGained, outcome.run.Gained());
        record.leastGold = std::min(record.leastGold, outcome.run.GoldReward());
        record.longestSeconds = std::max(record.longestSeconds, static_cast<int>(outcome.run.playTime));
        if (!outcome.IsWon()) record.lostSeed = static_cast<int>(trial.player.seed) + i;
        if (isFinale && IsUsual(trial.player)) {
            record.miserWins += play(MISER).IsWon();
            record.dawdlerWins += play(DAWDLER).IsWon();
        }
    }
    return record;
}

void JudgeWins(const Course& course, const std::vector<LevelRecord>& records, int seeds, Faults& faults) {
    int finalePlays = 0, miserWins = 0, dawdlerWins = 0;
    for (int level = 1; level <= std::ssize(records); ++level) {
        for (int state = 0; const RoundRecord& round : records[level - 1].rounds) {
            // Whole numbers keep the bound of four fifths exact: of 5 plays, 4 wins pass (20 < 20
            // is false) and 3 do not (15 < 20).
            if (5 * round.wins < 4 * seeds) {
                faults.push_back(fmt::format("level {}, state {}: won {} of {}; lost with --seed {}", level, state,
                                             round.wins, seeds, round.lostSeed));
            }
            finalePlays += course.IsFinale({level, state++}) ? seeds : 0;
            miserWins += round.miserWins;
            dawdlerWins += round.dawdlerWins;
        }
    }

    // Half of the finale's plays is already too many: of 15, 7 wins pass (14 < 15) and 8 do not.
    // Asking for a win first keeps 0 of 0 quiet.
    for (const auto& [wins, how] : {std::pair(miserWins, "without upgrades"), {dawdlerWins, "at half a tap a second"}})
        if (wins > 0 && 2 * wins >= finalePlays)
            faults.push_back(fmt::format("the finale is won {} times of {} {}", wins, finalePlays, how));
}

/// Walks through the restaurant with an empty purse, winning each key and buying each upgrade when it is due.
void JudgePrices(const Course& course, const ChapterTables& tables, const std::vector<LevelRecord>& records,
                 Faults& faults) {
    // An upgrade is paid for before the gold of its own level comes in. Each round brings its
    // least gold, and the walk ends at the first shortfall.
    int gold = 0;
    for (const LevelData& level : tables.levels) {
        for (const Upgrade& upgrade : course.upgrades) {
            if (upgrade.due != level.id) continue;
            gold -= upgrade.isMachine ? tables.restaurant.GetMachine(upgrade.id)->UpgradePrice(upgrade.level - 1)
                                      : tables.restaurant.GetIngredient(upgrade.id)->UpgradePrice(upgrade.level - 1);
        }
        if (gold < 0)
            return faults.push_back(fmt::format("the upgrades due by level {} lack {} gold", level.id, -gold));
        for (int state = 0; state < level.key; ++state) gold += records[level.id - 1].rounds[state].leastGold;
    }
}

}  // namespace

void RoundRecord::ListFields(Fields& field) {
    field("wins", wins);
    field("leastGained", leastGained);
    field("leastGold", leastGold);
    field("longestSeconds", longestSeconds);
    field("lostSeed", lostSeed);
    field("miserWins", miserWins);
    field("dawdlerWins", dawdlerWins);
}

std::vector<std::string> ChapterTrial::Run(const KitchenPlan& plan) const {
    const Course course(plan);
    const ChapterTables tables = ChapterTables::Read(plan.chapter);
    std::vector<LevelRecord> records(tables.levels.size());
    Faults faults;

    const auto playLevel = [&](std::size_t index) {
        const LevelData& table = tables.levels[index];
        Rehearsal rehearsal(course, tables.restaurant);
        LevelRecord record;
        for (int state = 0; state < LevelData::COLUMNS; ++state)
            record.rounds.push_back(PlayRound(*this, rehearsal, table, state, course.IsFinale({table.id, state})));
        return ToJson(record);
    };
    ForEachInParallel(records.size(), playLevel, [&](std::size_t index, const JobResult& result) {
        // The record of a failed job stays without rounds, and onLevel does not hear of it.
        if (!result.succeeded) return faults.push_back(fmt::format("level {}, {}", index + 1, result.text));
        records[index] = FromJson<LevelRecord>(result.text).value();
        if (onLevel) onLevel(tables.levels[index], records[index].rounds);
    });

    if (!IsUsual(player)) return faults;
    // JudgePrices indexes the rounds of the levels, which are missing if a job failed. JudgeWins
    // loops over what there is, so it can run after failures too.
    if (faults.empty()) JudgePrices(course, tables, records, faults);
    JudgeWins(course, records, seeds, faults);
    return faults;
}

}  // namespace sizzlyn
