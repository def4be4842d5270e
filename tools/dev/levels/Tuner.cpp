#include "tools/dev/levels/Tuner.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/levels/Challenge.h"
#include "tools/levels/LevelTable.h"

namespace sizzlyn {
namespace {

/// Apart from the seeds that `levels` tries, or it would prove nothing.
constexpr std::uint64_t FIRST_SEED = 1000;
/// By condition. A broken one loses outright, however good the margin, and a customer who leaves is the likeliest.
constexpr std::array PLAYS{2, 3, 3, 6};
constexpr int MAX_ADJUSTMENTS = 8;
constexpr int PATIENCE_STEP = 3;

constexpr int RUSH_SECONDS = 45;
/// Of those, the ones in which nothing can be served yet.
constexpr float RUSH_WARM_UP = 5;
constexpr int ENDLESS_PATIENCE = 600;
/// The part of its top speed that a kitchen is asked for.
constexpr float LOAD = 0.9f;

/// What is left of the emptiest bar in a play that was not a scramble.
constexpr float SPARE_PATIENCE = 0.15f, SPARE_PATIENCE_IF_NOBODY_MAY_LEAVE = 0.35f;
constexpr float HEARTS_PER_CUSTOMER = 0.8f;
/// In a finale: how far the objective lies above a weak player's yield, and how near it may come to the bot's.
constexpr float ABOVE_THE_WEAK = 1.15f, HIGHEST_SHARE = 0.9f;

/// Combos come and go with the luck of the orders, so only half of their gold is counted on.
int SureYield(const LevelRun& run) {
    return run.Gained() - (run.goals.objectiveType == ObjectiveKind::Gold ? run.comboGold / 2 : 0);
}

class RoundTuner {
public:
    RoundTuner(Rehearsal& rehearsal, LevelData& table, int state)
        : course(rehearsal.course),
          rehearsal(rehearsal),
          table(table),
          state(state),
          challenge(Challenge::Of(course, {table.id, state})) {}

    void Run() {
        Pace pace = Pace::For(MeasureSecondsPerCustomer() / LOAD, challenge.patience);
        // One unlucky rush must not make a replay slacker than the play before it.
        if (state > 0) pace.interval = std::min(pace.interval, table.customerIntervals[state - 1] + 1);
        std::optional<int> yield = YieldAt(pace);
        for (int step = 1; !yield; ++step) {
            if (step > MAX_ADJUSTMENTS) throw DriverError(fmt::format("state {}: {}", state, complaint));
            pace.patience += PATIENCE_STEP;
            pace.interval += step % 2 == 0;
            yield = YieldAt(pace);
        }
        SetObjective(table, course, state, *yield);
        if (course.IsFinale({table.id, state})) ShutOutTheWeak(*yield);
    }

private:
    /// With every seat taken all the time.
    float MeasureSecondsPerCustomer() {
        LevelData rush = table;
        rush.limitType[state] = LimitKind::Seconds;
        rush.limit[state] = RUSH_SECONDS;
        rush.conditionType[state] = ConditionKind::None;
        rush.customerIntervals[state] = 1;
        rush.customerWaitTime[state] = ENDLESS_PATIENCE;

        const auto dishes = Play(rush, {.tapsPerSecond = challenge.tapsPerSecond}, 0).run.servedFoods.size();
        if (dishes == 0) throw DriverError(fmt::format("state {}: the bot could not serve a dish", state));
        return challenge.dishesPerCustomer * (RUSH_SECONDS - RUSH_WARM_UP) / static_cast<float>(dishes);
    }

    /// The least of a few plays, or nothing when one of them was a struggle.
    std::optional<int> YieldAt(Pace pace) {
        SetPace(table, course, state, pace);
        std::optional<int> least;
        for (int play = 0; play < PLAYS.at(static_cast<int>(challenge.condition)); ++play) {
            const Outcome outcome = Play(table, {}, play);
            complaint = ComplaintAbout(outcome);
            if (!complaint.empty()) return std::nullopt;
            const int yield = SureYield(outcome.run);
            least = std::min(yield, least.value_or(yield));
        }
        return least;
    }

    std::string_view ComplaintAbout(const Outcome& outcome) const {
        const LevelRun& run = outcome.run;
        const bool mayLeave = challenge.condition != ConditionKind::NobodyUnserved;
        if (!run.CheckGameCondition()) return "the bot cannot keep the condition";
        if (outcome.lowestPatience < (mayLeave ? SPARE_PATIENCE : SPARE_PATIENCE_IF_NOBODY_MAY_LEAVE))
            return "the bot cannot serve everybody in time";

        const auto served = static_cast<float>(run.totalServerCustomer - run.totalUnservedCustomer);
        const bool lacksHearts =
            challenge.objective == ObjectiveKind::Hearts &&
            static_cast<float>(run.totalHeart) < HEARTS_PER_CUSTOMER * std::min(served, Arrivals());
        return lacksHearts ? "the bot earns too few hearts" : "";
    }

    /// Those who come early enough to be served before the level ends.
    float Arrivals() const {
        const int seconds = challenge.seconds - table.customerWaitTime[state] / 2;
        const int customers = seconds / table.customerIntervals[state];
        return static_cast<float>(customers);
    }

    /// Raises the objective out of their reach, as far as that stays fair.
    void ShutOutTheWeak(int yield) {
        const int needed = static_cast<int>(static_cast<float>(WeakYield()) * ABOVE_THE_WEAK) + 1;
        const int highest = static_cast<int>(static_cast<float>(yield) * HIGHEST_SHARE);
        table.objective[state] = std::max(table.objective[state], std::min(needed, highest));
    }

    int WeakYield() {
        int most = 0;
        for (const Player& player : {MISER, DAWDLER}) {
            const LevelRun run = Play(table, player, 0).run;
            if (run.CheckGameCondition()) most = std::max(most, run.Gained());
        }
        return most;
    }

    Outcome Play(const LevelData& level, Player player, int play) {
        player.seed = FIRST_SEED + play;
        return rehearsal.Play(level, state, player);
    }

    const Course& course;
    Rehearsal& rehearsal;
    LevelData& table;
    const int state;
    const Challenge challenge;
    std::string_view complaint;
};

}  // namespace

LevelData Tune(Rehearsal& rehearsal, LevelData draft) {
    for (int state = 0; state < LevelData::COLUMNS; ++state) RoundTuner(rehearsal, draft, state).Run();
    return draft;
}

}  // namespace sizzlyn
