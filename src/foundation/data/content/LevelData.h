#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

class Fields;
class TableCheck;

enum class ObjectiveKind { Gold = 1, Hearts = 2, Dishes = 3 };
enum class LimitKind { Seconds = 1, Customers = 2 };
enum class ConditionKind { None = 0, NothingBurned = 1, NothingThrownAway = 2, NobodyUnserved = 3 };

/// One level's table. Every list has a column for the first, the second and every later play; the lookups read the
/// column of the level's state in the main save.
struct LevelData {
    static constexpr int COLUMNS = 3;

    int chapter = 1;
    int id = 1;
    /// The state at which the level's key counts as granted, 1..3.
    int key = 1;
    std::vector<ObjectiveKind> objectiveType = std::vector(COLUMNS, ObjectiveKind::Gold);
    std::vector<int> objective{10, 10, 10};
    std::vector<LimitKind> limitType = std::vector(COLUMNS, LimitKind::Seconds);
    std::vector<int> limit{10, 10, 10};
    std::vector<ConditionKind> conditionType = std::vector(COLUMNS, ConditionKind::NothingBurned);
    std::vector<int> experiences{50, 50, 50};
    /// Three, or six: the second set is for a player who has come far in the restaurant.
    std::vector<std::string> waves;
    std::vector<std::string> foodSpawnPercents;
    std::vector<float> customerSpeed{0, 0, 0};
    std::vector<int> customerIntervals{5, 5, 4};
    std::vector<int> customerWaitTime{30, 30, 30};

    LevelId Id() const { return {chapter, id}; }
    bool IsEvent() const { return IsEventChapter(chapter); }

    /// How often the level was won, 0..3, by the main save. Event progress is `ProgressOf(chapter)`'s to tell.
    int State() const;
    /// The column in force, 0..2.
    int Column() const;
    bool IsKeyGranted() const { return State() >= key; }
    bool IsJustGrantKey() const { return State() == key; }

    ObjectiveKind ObjectiveType() const { return objectiveType[Column()]; }
    int Objective() const { return objective[Column()]; }
    LimitKind LimitType() const { return limitType[Column()]; }
    int Limit() const { return limit[Column()]; }
    ConditionKind ConditionType() const { return conditionType[Column()]; }
    int GetRewardExperience() const { return experiences[Column()]; }
    const std::string& GetCurrentWave() const { return waves[Column()]; }
    const std::string& GetFoodSpawnPercent() const { return foodSpawnPercents[Column()]; }
    float GetCustomerSpeed() const { return customerSpeed[Column()]; }
    int GetCustomerAppearInterval() const { return customerIntervals[Column()]; }
    /// Seconds of patience, corrected for the player's tier.
    int GetCustomerWaitTime() const;

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

/// How level records are handed around; empty for "no level".
using LevelDataPtr = std::shared_ptr<const LevelData>;

}  // namespace sizzlyn
