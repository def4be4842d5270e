/*
 * Turns a course into level tables by estimating how long a customer takes to serve and what a
 * whole wave yields. For each state DraftLevel goes from the challenge to a pace, from the pace to
 * the wave and its yield, and from the yield to the objective. The wave is not passed along: Deal
 * seeds its random numbers from the round, so the estimate and the table get the same wave as long
 * as they ask with the same arguments.
 */
#include "tools/levels/LevelTable.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "scenes/kitchens/Method.h"
#include "tools/levels/Challenge.h"
#include "tools/levels/DealtWave.h"
#include "tools/levels/RestaurantTable.h"

namespace sizzlyn {
namespace {

constexpr int SHORTEST_INTERVAL = 3;
constexpr int FEWEST_CUSTOMERS = 5;
/// A customer waits at least for the one before and for the own order, and then some.
constexpr float PATIENCE_IN_ORDERS = 3;
constexpr float WALKING_SPEED = 5, WALKING_SPEED_PER_STATE = 0.5f;
constexpr int BASE_EXPERIENCE = 30, EXPERIENCE_PER_LEVEL = 2, EXPERIENCE_PER_STATE = 10;
constexpr int GOLD_STEP = 5;
/// The game turns to a level's second set of waves once the player has won this level.
constexpr int SECOND_SET_FROM = 12, SECOND_SET_FROM_IN_FIRST_CHAPTER = 5;
/// In a level against the clock, the last customers are still being served when it runs out.
constexpr float SERVED_IN_TIME = 0.8f;

// The key is folded into the seed letter by letter, and its spaces keep chapter 1, level 12 apart
// from chapter 11, level 2. Another seed in the brief deals other waves for the whole restaurant.
DealtWave Deal(const Course& course, Round round, int menuLevel, int customers) {
    const auto key = fmt::format("{} {} {} {}", course.plan.chapter, round.level, round.state, course.brief.seed);
    std::uint64_t seed = 0;
    for (const char letter : key) seed = Random(seed + letter).Next();
    Random random(seed);
    return {course.plan, menuLevel, customers, Challenge::Of(course, round).dishesPerCustomer, random};
}

// Rounds up so that arrivals fill the time: 60 seconds at an interval of 7 give 66 / 7 = 9
// customers. The interval must not be zero, which Pace::For ensures.
int CustomersOf(const Challenge& challenge, Pace pace) {
    return std::max((challenge.seconds + pace.interval - 1) / pace.interval, FEWEST_CUSTOMERS);
}

/// The player's hands or the busiest machine, whichever takes longer.
float EstimateSecondsPerCustomer(const Course& course, Round round) {
    constexpr int SAMPLE = 20;
    constexpr float HANDLING_SECONDS = 1.5f;

    // A fixed sample, because the real number of customers depends on the interval that is derived
    // from this estimate.
    const DealtWave wave = Deal(course, round, round.level, SAMPLE);
    float taps = 0;
    std::map<int, float> busy;
    for (const Recipe* dish : wave.Dishes()) {
        for (const MethodStep& step : MethodOf(course.plan, *dish)) taps += step.verb != MethodStep::Verb::Await;
        for (const int ingredient : *dish) {
            const StationPlan& source = course.plan.SourceOf(ingredient);
            // Sources that cannot be upgraded are taken to cost no machine time.
            if (!source.IsUpgradable()) continue;
            const int level = course.UpgradeLevel(source.id, round);
            // The machines of a station share its work: a work time of 6 seconds on two machines
            // adds (6 + 1.5) / 2 = 3.75 for each portion.
            busy[source.id] += (source.workTimes.at(level - 1) + HANDLING_SECONDS) / float(source.Count(level));
        }
    }

    // Hands and machines work side by side, so the times are compared and not added. With 60 taps
    // at 1.5 a second and a machine busy for 50 seconds, 40 loses to 50, and a customer takes 50 /
    // 20 = 2.5 seconds.
    float seconds = taps / Challenge::Of(course, round).tapsPerSecond;
    for (const auto& [id, machineSeconds] : busy) seconds = std::max(seconds, machineSeconds);
    return seconds / SAMPLE;
}

// Counts in the objective's own unit: a heart for each customer, the dishes, or the gold at the
// upgrade levels of that round.
int EstimateYield(const Course& course, Round round, Pace pace) {
    const Challenge challenge = Challenge::Of(course, round);
    const int customers = CustomersOf(challenge, pace);
    const DealtWave wave = Deal(course, round, round.level, customers);

    int yield = challenge.objective == ObjectiveKind::Hearts ? customers : static_cast<int>(wave.Dishes().size());
    if (challenge.objective == ObjectiveKind::Gold) {
        yield = 0;
        for (const Recipe* dish : wave.Dishes())
            for (const int id : *dish) yield += GoldOf(course.plan.Ingredient(id), course.UpgradeLevel(id, round));
    }
    return challenge.limit == LimitKind::Seconds ? static_cast<int>(float(yield) * SERVED_IN_TIME) : yield;
}

/// Only a restaurant's first level has so little on its menu that it needs other waves for one who comes back to it.
bool HasSecondSet(int level) {
    return level == 1;
}

}  // namespace

// The interval is rounded up so that customers do not come faster than they can be served. With
// 13.5 seconds each and a least patience of 30, the interval is 14 and the patience 40; with 2
// seconds they are 3 and 30.
Pace Pace::For(float secondsPerCustomer, int leastPatience) {
    return {.interval = std::max(static_cast<int>(std::ceil(secondsPerCustomer)), SHORTEST_INTERVAL),
            .patience = std::max(static_cast<int>(secondsPerCustomer * PATIENCE_IN_ORDERS), leastPatience)};
}

LevelData DraftLevel(const Course& course, int level) {
    LevelData table{.chapter = course.plan.chapter, .id = level, .key = course.KeyOf(level)};
    table.waves.resize(HasSecondSet(level) ? 2 * LevelData::COLUMNS : LevelData::COLUMNS);
    // There is one set of shares even where there are two sets of waves.
    table.foodSpawnPercents.resize(LevelData::COLUMNS);

    for (int state = 0; state < LevelData::COLUMNS; ++state) {
        const Round round{level, state};
        const Challenge challenge = Challenge::Of(course, round);
        table.objectiveType[state] = challenge.objective;
        table.limitType[state] = challenge.limit;
        table.conditionType[state] = challenge.condition;
        table.experiences[state] = BASE_EXPERIENCE + EXPERIENCE_PER_LEVEL * level + EXPERIENCE_PER_STATE * state;
        table.customerSpeed[state] = WALKING_SPEED + WALKING_SPEED_PER_STATE * static_cast<float>(state);

        const Pace pace = Pace::For(EstimateSecondsPerCustomer(course, round), challenge.patience);
        SetPace(table, course, state, pace);
        SetObjective(table, course, state, EstimateYield(course, round, pace));
    }
    return table;
}

// Replaces all that depends on the pace and leaves the objective alone. The table needs its
// chapter, its id and the size of its lists beforehand.
void SetPace(LevelData& table, const Course& course, int state, Pace pace) {
    const Round round{table.id, state};
    const Challenge challenge = Challenge::Of(course, round);
    const int customers = CustomersOf(challenge, pace);
    const DealtWave wave = Deal(course, round, round.level, customers);

    table.customerIntervals[state] = pace.interval;
    table.customerWaitTime[state] = pace.patience;
    table.limit[state] = challenge.limit == LimitKind::Seconds ? challenge.seconds : customers;
    table.waves[state] = wave.Text();
    table.foodSpawnPercents[state] = wave.SharesText();
    if (HasSecondSet(table.id)) {
        const int menuLevel = table.chapter == 1 ? SECOND_SET_FROM_IN_FIRST_CHAPTER : SECOND_SET_FROM;
        // The second set lies behind the first and keeps the number of customers, so a limit
        // counted in customers fits both.
        table.waves[state + LevelData::COLUMNS] = Deal(course, round, menuLevel, customers).Text();
    }
}

// States must be set in ascending order, because a replay looks at the objective before it.
void SetObjective(LevelData& table, const Course& course, int state, int yield) {
    const Challenge challenge = Challenge::Of(course, {table.id, state});
    const int step = challenge.objective == ObjectiveKind::Gold ? GOLD_STEP : 1;

    // The division drops the remainder: a yield of 203 gold at a share of 0.7 is 142, which
    // becomes 140.
    int objective = static_cast<int>(static_cast<float>(yield) * challenge.share) / step * step;
    // A replay asks for a step more than the play before, as far as the yield allows. After 140, a
    // computed 130 rises to 145 with a yield of 160, but only to 140 with a yield of 145.
    if (state > 0) objective = std::max(objective, std::min(table.objective[state - 1] + step, yield - step));
    // Even a yield of nothing leaves an objective of one step, never zero.
    table.objective[state] = std::max(objective, step);
}

}  // namespace sizzlyn
