#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/RestaurantData.h"
#include "foundation/data/save/GameData.h"
#include "foundation/data/save/SaveFile.h"

namespace sizzlyn {

class ContentTable;

/// A set of restaurants and the player's progress in them: all that `DataController` and `EventDataController` have in
/// common. Code that serves both kinds of restaurant asks `CurrentProgress()` or `ProgressOf(chapter)` and need not
/// know which it got. Unknown ids answer null, "", 0 or false.
class RestaurantProgress {
public:
    static constexpr int NO_CHAPTER = -1;

    /// The save. Empty until it is loaded; a load, a reset or the cloud's copy replaces its contents.
    GameData gameData;
    std::vector<RestaurantData> restaurantDatas;
    /// The restaurant being entered or played. Accessors that take only a machine or ingredient id work on it.
    int currentChapter = NO_CHAPTER;

    bool IsLoaded() const { return isLoaded; }
    const Files::Path& DataPath() const { return file.Path(); }

    // Restaurants

    const RestaurantData* GetRestaurantById(int id) const;
    /// An empty restaurant when `currentChapter` names none.
    const RestaurantData& CurrentRestaurant() const;
    std::string GetGamePlayScene(int chapter) const;
    /// The last level of each group.
    const std::vector<int>& GetLevelProgressUnlock(int chapter) const;
    /// 10 for a restaurant that is not loaded.
    int GetTotalLevelsPerRestaurant(int chapter) const;

    // Levels and keys

    /// How often the level was won, 0..3.
    int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
    void SetLevelState(int chapter, int levelId, int value);
    /// The highest level that was won, or 1.
    int GetHighestLevel(int chapter);
    /// Levels are played in passes: the first one not yet won in the pass under way.
    int GetNextLevel(int chapter);
    /// The level that the player has come to. Once all were played, it lies beyond the last.
    int GetFrontierLevel(int chapter);
    bool IsKeyGranted(int chapter, int levelId);
    /// The first level whose key is missing, else the next level.
    int GetFocusKeyLevel(int chapter);
    int GetRestaurantKeyGranted(int chapter);
    int GetTotalKeyGranted();

    // Machines

    /// The upgrade level, 1..3.
    int GetMachineLevel(int machineId) const { return gameData.GetMachineState(machineId); }
    void SetMachineLevel(int machineId, int level);
    /// Whether the player has it when playing `currentLevel`; menus pass -1.
    bool IsMachineUnlocked(int machineId, int currentLevel);
    std::string GetMachineName(int machineId) const;
    int GetMachineCount(int machineId) const;
    int GetNextLevelMachineCount(int machineId) const;
    /// Seconds; corrected for the player's tier in a main restaurant, unless `ignoreNoobMode`.
    float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;
    float GetMachineNextLevelWorkTime(int machineId) const;
    int GetMachineUpgradeCost(int machineId) const;
    int GetMachineUpgradeExp(int machineId) const;

    // Ingredients

    int GetIngredientLevel(int ingredientId) const { return gameData.GetIngredientState(ingredientId); }
    void SetIngredientLevel(int ingredientId, int level);
    bool IsIngredientUnlocked(int ingredientId, int currentLevel);
    std::string GetIngredientName(int ingredientId) const;
    int GetIngredientValue(int ingredientId) const;
    int GetIngredientUpgradeValue(int ingredientId) const;
    int GetIngredientUpgradeCost(int ingredientId) const;
    int GetIngredientRewardExp(int ingredientId) const;
    /// The gold for a dish of these ingredients; corrected for the player's tier in a main restaurant.
    int GetFoodValue(std::span<const int> ingredientIds) const;

    // Upgrade advice

    /// The next upgrade on the restaurant's recommended path, or -1.
    int GetRecommendUpgradeId() const;
    int GetRecommendMachineUpgradeId() const;
    int GetRecommendIngredientUpgradeId() const;
    /// The ids whose next upgrade the player can pay for.
    std::vector<int> GetAllUpgradeableMachines() const;
    std::vector<int> GetAllUpgradeableIngredients() const;

protected:
    using TableSource = ContentTable (*)(std::string_view key);

    /// The save is the file of that name in the data folder.
    explicit RestaurantProgress(std::string_view fileName);
    ~RestaurantProgress() = default;

    /// Reads the restaurants from `firstChapter` on, up to the first whose text is missing or too short to be one.
    void LoadRestaurants(TableSource source, int firstChapter, std::size_t shortestText);
    /// Reads the file and fits it to the content. False when it is missing or unreadable.
    bool LoadSave(const ItemsData& items, const std::vector<LevelId>& levels);
    void SetSave(GameData record);
    /// Writes nothing before a save is loaded, when `gameData` is still empty.
    bool WriteSave();

private:
    virtual LevelDataPtr FindLevel(int chapter, int levelId) const = 0;
    /// The tier that work times and dish values are corrected for.
    virtual PlayerTier Tier() const { return PlayerTier::Normal; }
    /// A level state or an upgrade level was set.
    virtual void OnProgressSet() {}

    bool IsUnlocked(const UpgradeData* upgrade, int currentLevel);

    SaveFile file;
    bool isLoaded = false;
};

/// The event restaurants' progress for an event chapter, the main one for any other.
RestaurantProgress& ProgressOf(int chapter);
/// The progress that `LevelDataController::currentLevel` belongs to; the main one when there is no level.
RestaurantProgress& CurrentProgress();

}  // namespace sizzlyn
