#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/content/LevelId.h"
#include "foundation/data/rules/PlayerTier.h"
#include "foundation/data/save/SavedStates.h"
#include "foundation/data/save/StateFinder.h"

namespace sizzlyn {

struct ItemsData;
struct RestaurantData;

inline constexpr int MAX_ENERGY = 5;

/// The player's whole progress, as the save file and the cloud copy hold it. The game changes it through
/// `DataController`. Stamps are seconds since 2000-01-01 UTC, durations are seconds.
struct GameData {
    int xp = 0;
    int gold = 0;
    int ruby = 0;
    int energy = 0;
    int rank = 0;
    double energyTimeStamp = 0;
    double unlimitedEnergyTimeStamp = 0;
    double IceCreamTimeStamp = 0;
    double videoRewardTimeStamp = 0;
    int unlimitedEnergyTime = 0;
    int IceCreamTimeDuration = 0;
    int videoRewardDuration = 0;
    int highestRestaurant = 0;
    int restaunrantUnlockReward = 0;
    /// Oldest first.
    std::vector<GameResult> gameResultRecords;
    std::vector<int> adsRewardRecords;
    /// Entry c - 1 is 1 once restaurant c's completion reward was given.
    std::vector<int> restaurantRewardRecords;
    std::vector<ItemState> itemStates;
    std::vector<MachineState> machineStates;
    std::vector<IngredientState> ingredientStates;
    std::vector<LevelState> levelStates;
    AchivementDatas achivementDatas;
    std::vector<int> completedTutorials;
    int IceCreamLevel = 0;
    std::string userID;
    /// The local time of the last stamped write, in `DateTime` ticks.
    std::int64_t SaveTime = 0;
    float IapDaily = 0;
    float userIapValue = 0;
    int keyBoxChapter = 0;
    bool isShowLogin = false;
    bool isNewUser = false;
    std::string payingType;
    int RemoveAds = 0;
    int hasClaimLoginReward = 0;
    int Subscribed = 0;
    bool isFirstIAP = false;
    bool isFirstJoinGamePlay = false;
    bool isUnlockRes2Tracking = false;
    bool isUnlockRes3Tracking = false;

    /// Never stored: every launch starts at normal.
    PlayerTier playerTier = PlayerTier::Normal;

    /// All zero and empty, to be read into.
    GameData() = default;
    /// A new player's save.
    GameData(const ItemsData& items, const std::vector<RestaurantData>& restaurants, const std::vector<LevelId>& levels,
             double now);

    /// Fits a save from an older version to today's content, keeping the progress.
    void UpdateGameData(const ItemsData& items, const std::vector<RestaurantData>& restaurants,
                        const std::vector<LevelId>& levels);
    /// Keeps the first state of each level.
    void RemoveDuplicateLevelStates();

    /// 0..3, whatever the record holds. A level without a state is given one.
    int GetLevelState(int chapter, int id);
    void SetLevelState(int chapter, int id, int value);

    /// The upgrade level: 1..3, whatever the record holds, and 1 when it holds none.
    int GetMachineState(int id) const;
    int GetIngredientState(int id) const;
    void SetMachineState(int id, int level);
    void SetIngredientState(int id, int level);

    ItemState* FindItem(int id);
    int GetItemQuantity(int id) const;

    /// Records a level's result and works out the tier anew.
    void SaveGameResult(bool isWin, bool isUseItem);

    void ListFields(Fields& field);

private:
    StateFinder levelFinder;
    StateFinder machineFinder;
    StateFinder ingredientFinder;
};

}  // namespace sizzlyn
