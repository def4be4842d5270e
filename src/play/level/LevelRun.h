#pragma once

#include <string>
#include <vector>

#include "foundation/data/content/LevelData.h"

namespace sizzlyn {

/// What a level asks for at this play of it.
struct LevelGoals {
    ObjectiveKind objectiveType = ObjectiveKind::Gold;
    int objective = 0;
    LimitKind limitType = LimitKind::Seconds;
    int limit = 0;
    ConditionKind conditionType = ConditionKind::None;

    static LevelGoals Of(const LevelData& level);
};

/// The tally of one play of a level, and the rules that judge it. It needs no scene.
struct LevelRun {
    static constexpr int MAX_CONTINUES = 3;

    LevelGoals goals;

    float playTime = 0;
    /// Added to the limit by continues.
    int bonusTime = 0;
    int bonusCustomer = 0;
    /// The number of continues taken.
    int itemUsed = 0;

    int totalGold = 0;
    /// The part of `totalGold` that combos paid.
    int comboGold = 0;
    int totalHeart = 0;
    /// Dish ids.
    std::vector<int> servedFoods;
    std::vector<int> throwFoods;
    std::vector<int> burnedFoods;
    /// Everybody who has left a seat, served or not.
    int totalServerCustomer = 0;
    int totalUnservedCustomer = 0;

    /// A tester has skipped the level, which a broken condition then cannot lose.
    bool isCheat = false;

    /// How far the objective has come.
    int Gained() const;
    /// Whole seconds or customers left.
    int Remaining() const;

    bool CheckObjective() const { return Gained() >= goals.objective; }
    /// True while there is some of the limit left.
    bool CheckGameLimit() const;
    /// True while the condition holds.
    bool CheckGameCondition() const;
    bool IsWon() const { return (CheckGameCondition() || isCheat) && CheckObjective(); }

    /// The booster with which a run that has stopped short could go on.
    int ContinueItem() const;
    /// The booster that would have saved a lost run.
    int LoseType() const;
    int GoldReward() const;
    /// "12/40", with a number that falls short in red.
    std::string ProgressText() const;

    /// Wipes out what broke the condition.
    void Forgive();
    /// Reaches the objective and the limit at once.
    void Cheat();
};

}  // namespace sizzlyn
