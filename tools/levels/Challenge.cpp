#include "tools/levels/Challenge.h"

#include <algorithm>
#include <cmath>

namespace sizzlyn {
namespace {

using enum ObjectiveKind;
using enum LimitKind;
using enum ConditionKind;

struct Goals {
    ObjectiveKind objective;
    LimitKind limit;
    /// At the first play, and at the replays.
    ConditionKind condition;
    ConditionKind replayCondition;
};

/// Neighbours differ in their objective, so they still differ where a lesson takes the rest away. The length is no
/// multiple of a group's, so no two groups are alike.
constexpr Goals ROTATION[] = {
    {Gold, Seconds, None, None},
    {Dishes, Customers, None, NobodyUnserved},
    {Gold, Customers, None, NothingBurned},
    {Dishes, Seconds, None, NothingThrownAway},
    {Gold, Seconds, None, NobodyUnserved},
    {Hearts, Customers, None, None},
    {Gold, Seconds, NothingBurned, NothingBurned},
    {Dishes, Seconds, None, None},
    {Gold, Customers, NobodyUnserved, NobodyUnserved},
    {Hearts, Seconds, None, NothingBurned},
    {Gold, Customers, None, None},
    {Dishes, Customers, NothingThrownAway, NothingThrownAway},
    {Hearts, Seconds, None, NothingThrownAway},
    {Dishes, Seconds, NothingBurned, NothingBurned},
    {Gold, Customers, NothingThrownAway, NothingThrownAway},
    {Hearts, Customers, None, NobodyUnserved},
    {Dishes, Seconds, NobodyUnserved, NobodyUnserved},
};

/// A figure in the game's easiest round and in its hardest.
struct Scale {
    float easiest, hardest;

    float At(float difficulty) const { return std::lerp(easiest, hardest, difficulty); }
};

constexpr Scale DISHES_PER_CUSTOMER{1.1f, 2.8f};
constexpr Scale TAPS_PER_SECOND{1.1f, 1.9f};
constexpr Scale PATIENCE{36, 22};
constexpr Scale SHARE{0.55f, 0.85f};
constexpr Scale FIRST_PLAY_SECONDS{60, 100};
constexpr int SECONDS_PER_REPLAY = 15;
constexpr int SECONDS_STEP = 5;

constexpr float CHAPTER_WEIGHT = 0.3f, LEVEL_WEIGHT = 0.5f, STATE_WEIGHT = 0.1f;
/// An event is open to anybody, so it is as hard as an early restaurant.
constexpr int EVENT_RANK = 3;
constexpr float LESSON_RELIEF = 0.8f;

float Progress(const Course& course, int level) {
    return static_cast<float>(level - 1) / static_cast<float>(course.plan.levels - 1);
}

/// From 0 to 1. Every restaurant starts easy again, though less so than the one before.
float Difficulty(const Course& course, Round round) {
    const int rank = IsEventChapter(course.plan.chapter) ? EVENT_RANK : course.plan.chapter;
    const float chapter = std::sqrt(static_cast<float>(rank - 1) / (MAX_RESTAURANT - 1));
    const float sum = CHAPTER_WEIGHT * chapter + LEVEL_WEIGHT * Progress(course, round.level) +
                      STATE_WEIGHT * static_cast<float>(round.state);
    const float relief = round.state == 0 && course.IsLesson(round.level) ? LESSON_RELIEF : 1;
    return std::clamp(sum * relief * course.brief.difficulty, 0.0f, 1.0f);
}

const Goals& GoalsOf(const Course& course, int level) {
    // Past the gentle levels each restaurant joins the rotation at a place of its own.
    const auto at = [](int index) -> const Goals& { return ROTATION[index % std::ssize(ROTATION)]; };
    const int gentle = course.brief.gentleLevels;
    if (level <= gentle) return at(level - 1);

    int join = gentle + (IsEventChapter(course.plan.chapter) ? 1 : course.plan.chapter - 1);
    if (gentle > 0 && at(join).objective == at(gentle - 1).objective) ++join;
    return at(join + level - gentle - 1);
}

}  // namespace

Challenge Challenge::Of(const Course& course, Round round) {
    const Goals& goals = GoalsOf(course, round.level);
    const float difficulty = Difficulty(course, round);
    const int firstSeconds = static_cast<int>(FIRST_PLAY_SECONDS.At(Progress(course, round.level)));

    Challenge challenge{
        .objective = goals.objective,
        .limit = goals.limit,
        .condition = round.state == 0 ? goals.condition : goals.replayCondition,
        .seconds = firstSeconds / SECONDS_STEP * SECONDS_STEP + SECONDS_PER_REPLAY * round.state,
        .dishesPerCustomer = DISHES_PER_CUSTOMER.At(difficulty),
        .tapsPerSecond = TAPS_PER_SECOND.At(difficulty),
        .patience = static_cast<int>(PATIENCE.At(difficulty)),
        .share = SHARE.At(difficulty),
    };
    // A walk-through brings customers of its own and takes others out of the wave, which a clock does not mind.
    if (round.state == 0 && course.IsLesson(round.level)) {
        challenge.limit = Seconds;
        challenge.condition = None;
    }
    // Full seats hold the queue back, so without a clock even a slow kitchen serves nearly every dish.
    if (course.IsFinale(round) && challenge.objective == Dishes) challenge.limit = Seconds;
    return challenge;
}

}  // namespace sizzlyn
