/*
 * Judges one play of a level by setting its tallies against the level's goals. Gained and
 * Remaining boil the tallies down to one number each for the objective and the limit, and the win
 * check, the reward and the progress text build on them. The condition is judged apart, since a
 * broken one denies the win however far the objective has come. Forgive and Cheat change the
 * tallies themselves, so that later checks come out differently.
 */
#include "play/level/LevelRun.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/data/content/ItemType.h"

namespace sizzlyn {
namespace {

constexpr int GOLD_PER_HEART = 10;
constexpr int GOLD_PER_DISH = 5;
constexpr int CHEAT_DISH = 1;

}  // namespace

LevelGoals LevelGoals::Of(const LevelData& level) {
    return {level.ObjectiveType(), level.Objective(), level.LimitType(), level.Limit(), level.ConditionType()};
}

int LevelRun::Gained() const {
    switch (goals.objectiveType) {
        case ObjectiveKind::Gold: return totalGold;
        case ObjectiveKind::Hearts: return totalHeart;
        case ObjectiveKind::Dishes: return static_cast<int>(servedFoods.size());
    }
    return 0;
}

int LevelRun::Remaining() const {
    switch (goals.limitType) {
        // Play time is cut down to whole seconds, so a second that has begun still counts as left:
        // a limit of 60 with 20 bonus seconds and a play time of 79.9 gives 1, and 0 from 80 on.
        case LimitKind::Seconds: return std::max(0, goals.limit + bonusTime - static_cast<int>(playTime));
        case LimitKind::Customers: return std::max(0, goals.limit + bonusCustomer - totalServerCustomer);
    }
    return 0;
}

bool LevelRun::CheckGameLimit() const {
    // Remaining answers 0 for any other kind of limit, so without this test such a level would
    // count as used up from the start.
    const bool isLimited = goals.limitType == LimitKind::Seconds || goals.limitType == LimitKind::Customers;
    return !isLimited || Remaining() > 0;
}

bool LevelRun::CheckGameCondition() const {
    switch (goals.conditionType) {
        case ConditionKind::NothingBurned: return burnedFoods.empty();
        case ConditionKind::NothingThrownAway: return throwFoods.empty();
        case ConditionKind::NobodyUnserved: return totalUnservedCustomer == 0;
        case ConditionKind::None: break;
    }
    return true;
}

int LevelRun::ContinueItem() const {
    // A broken condition goes first, since more time or customers would not mend it.
    if (!CheckGameCondition()) return ItemType::Second_Chance;
    return goals.limitType == LimitKind::Seconds ? ItemType::Add_Seconds : ItemType::Add_Customers;
}

int LevelRun::LoseType() const {
    if (CheckGameCondition())
        return goals.objectiveType == ObjectiveKind::Gold ? ItemType::Double_Coin : ItemType::Second_Chance;
    if (goals.conditionType == ConditionKind::NothingBurned) return ItemType::Anti_OverCook;
    return goals.conditionType == ConditionKind::NothingThrownAway ? ItemType::AutoServe : ItemType::Second_Chance;
}

int LevelRun::GoldReward() const {
    switch (goals.objectiveType) {
        case ObjectiveKind::Gold: return totalGold;
        // Of the gold, only the combo part is paid here: 12 hearts with 30 combo gold give 30 + 10
        // * 12 = 150.
        case ObjectiveKind::Hearts: return comboGold + GOLD_PER_HEART * Gained();
        case ObjectiveKind::Dishes: return comboGold + GOLD_PER_DISH * Gained();
    }
    return 0;
}

std::string LevelRun::ProgressText() const {
    if (CheckObjective()) return fmt::format("{}/{}", Gained(), goals.objective);
    return fmt::format("<color=#FF0000>{}</color>/{}", Gained(), goals.objective);
}

void LevelRun::Forgive() {
    if (goals.conditionType == ConditionKind::NothingBurned) burnedFoods.clear();
    if (goals.conditionType == ConditionKind::NobodyUnserved) totalUnservedCustomer = 0;
    throwFoods.clear();
}

void LevelRun::Cheat() {
    isCheat = true;
    switch (goals.objectiveType) {
        case ObjectiveKind::Gold: totalGold = goals.objective; break;
        case ObjectiveKind::Hearts: totalHeart = goals.objective; break;
        // These come on top of the dishes already served, so Gained may pass the objective: 4
        // served and an objective of 10 make 14.
        case ObjectiveKind::Dishes: servedFoods.insert(servedFoods.end(), goals.objective, CHEAT_DISH); break;
    }
    if (goals.limitType == LimitKind::Customers) totalServerCustomer = goals.limit + bonusCustomer;
    // One second past the limit, which Remaining clips to 0.
    if (goals.limitType == LimitKind::Seconds) playTime = static_cast<float>(goals.limit + bonusTime + 1);
}

}  // namespace sizzlyn
