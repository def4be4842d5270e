/*
 * Answers questions about restaurants by combining two sources: the content gives prices, times
 * and level counts, the save gives wins and upgrade levels. The restaurants have to be loaded
 * before the save, which is fitted to them. Level methods take a chapter, while those for machines
 * and ingredients work on `currentChapter`, which has to be set first. Derived classes supply the
 * level tables, and may add a tier and a reaction to progress.
 */
#include "foundation/data/RestaurantProgress.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ContentTable.h"
#include "foundation/data/content/FindById.h"
#include "foundation/data/rules/Saturate.h"

namespace sizzlyn {
namespace {

constexpr int UNKNOWN_RESTAURANT_LEVELS = 10;
constexpr ByTier<float> WORK_TIME_FACTOR{.struggling = 0.7f, .normal = 1, .doingWell = 1.15f};
constexpr ByTier<double> FOOD_VALUE_FACTOR{.struggling = 1.5, .normal = 1, .doingWell = 1};

// The empty restaurant is static, so the reference stays valid after the call.
const RestaurantData& OrEmpty(const RestaurantData* restaurant) {
    static const RestaurantData empty;
    return restaurant ? *restaurant : empty;
}

}  // namespace

RestaurantProgress& ProgressOf(int chapter) {
    if (IsEventChapter(chapter)) return *EventDataController::instance;
    return *DataController::instance;
}

RestaurantProgress& CurrentProgress() {
    const LevelDataPtr& level = LevelDataController::instance->currentLevel;
    return ProgressOf(level ? level->chapter : RestaurantProgress::NO_CHAPTER);
}

RestaurantProgress::RestaurantProgress(std::string_view fileName) : file(Host().dataDir / fileName) {}

void RestaurantProgress::LoadRestaurants(TableSource source, int firstChapter, std::size_t shortestText) {
    // Pointers and references from `GetRestaurantById` and `CurrentRestaurant` point into this
    // vector, so none may be kept across a reload.
    restaurantDatas.clear();
    // Chapters have to be numbered without a gap: if 3 is missing, 4 is never asked for. A table
    // that does not parse ends the list too, and the restaurants before it stay.
    for (int chapter = firstChapter;; ++chapter) {
        const ContentTable table = source(fmt::format("res_config_{}", chapter));
        if (table.Text().value_or("").size() < shortestText) return;
        auto restaurant = table.Parse<RestaurantData>(
            [chapter](const RestaurantData& found, TableCheck& check) { check.Require("id", found.id == chapter); });
        if (!restaurant) return;
        restaurantDatas.push_back(std::move(*restaurant));
    }
}

bool RestaurantProgress::LoadSave(const ItemsData& items, const std::vector<LevelId>& levels) {
    auto record = file.Load<GameData>();
    if (!record) return false;
    // The local record is fitted before it replaces anything, so a failed load leaves `gameData`
    // as it was. It takes `restaurantDatas`, hence `LoadRestaurants` has to run first.
    record->UpdateGameData(items, restaurantDatas, levels);
    SetSave(std::move(*record));
    return true;
}

void RestaurantProgress::SetSave(GameData record) {
    gameData = std::move(record);
    // Opens the way for `WriteSave`, which until now would have put an empty save over the
    // player's file.
    isLoaded = true;
}

bool RestaurantProgress::WriteSave() {
    return isLoaded && file.Save(gameData);
}

const RestaurantData* RestaurantProgress::GetRestaurantById(int id) const {
    return FindById(restaurantDatas, id);
}

const RestaurantData& RestaurantProgress::CurrentRestaurant() const {
    return OrEmpty(GetRestaurantById(currentChapter));
}

std::string RestaurantProgress::GetGamePlayScene(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->sceneName : "";
}

const std::vector<int>& RestaurantProgress::GetLevelProgressUnlock(int chapter) const {
    return OrEmpty(GetRestaurantById(chapter)).levelProgressLock;
}

int RestaurantProgress::GetTotalLevelsPerRestaurant(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->LevelCount() : UNKNOWN_RESTAURANT_LEVELS;
}

void RestaurantProgress::SetLevelState(int chapter, int levelId, int value) {
    gameData.SetLevelState(chapter, levelId, value);
    // Comes after the change, so that an override reading `gameData` sees the new value.
    OnProgressSet();
}

// Searches from the top, so unwon levels further down do not matter. Level 1 is not looked at: the
// answer 1 does not tell whether it was won.
int RestaurantProgress::GetHighestLevel(int chapter) {
    for (int level = GetTotalLevelsPerRestaurant(chapter); level > 1; --level) {
        if (GetLevelState(chapter, level) > 0) return level;
    }
    return 1;
}

int RestaurantProgress::GetNextLevel(int chapter) {
    const int last = GetTotalLevelsPerRestaurant(chapter);
    if (last < 1) return 1;
    // The wins of the last level count the finished passes. With wins of 2, 1, 1 one pass is done
    // and level 2 is next; with 1, 1, 1 the second pass starts at level 1. The loop below stops at
    // the last level at the latest, as its count cannot exceed itself.
    const int passesDone = GetLevelState(chapter, last);
    int level = 1;
    while (GetLevelState(chapter, level) > passesDone) ++level;
    return level;
}

int RestaurantProgress::GetFrontierLevel(int chapter) {
    const int total = GetTotalLevelsPerRestaurant(chapter);
    const int highest = std::min(total, GetHighestLevel(chapter));
    const int next = GetNextLevel(chapter);
    // With ten levels, four won give highest 4 and next 5, so 5. All won give highest 10 and next
    // 1, so 11, and it stays 11 through later passes. Nothing won gives 1 and 1, which `highest >
    // 1` tells apart from a finished pass.
    if (highest < next) return next;
    return highest > 1 ? total + 1 : highest;
}

bool RestaurantProgress::IsKeyGranted(int chapter, int levelId) {
    // A key takes one to three wins, so counting keys loads only the tables of levels in between.
    const int state = GetLevelState(chapter, levelId);
    // No wins earn no key and the full count earns it without a lookup. Between them, a level
    // whose `key` is 2 withholds it at one win and grants it at two.
    if (state == 0 || state == MAX_LEVEL_STATE) return state > 0;
    const LevelDataPtr level = FindLevel(chapter, levelId);
    return level && state >= level->key;
}

int RestaurantProgress::GetFocusKeyLevel(int chapter) {
    const int last = GetTotalLevelsPerRestaurant(chapter);
    for (int level = 1; level <= last; ++level) {
        if (!IsKeyGranted(chapter, level)) return level;
    }
    return GetNextLevel(chapter);
}

int RestaurantProgress::GetRestaurantKeyGranted(int chapter) {
    int keys = 0;
    const int last = GetTotalLevelsPerRestaurant(chapter);
    for (int level = 1; level <= last; ++level) keys += IsKeyGranted(chapter, level) ? 1 : 0;
    return keys;
}

int RestaurantProgress::GetTotalKeyGranted() {
    int keys = 0;
    for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
    return keys;
}

void RestaurantProgress::SetMachineLevel(int machineId, int level) {
    gameData.SetMachineState(machineId, level);
    OnProgressSet();
}

bool RestaurantProgress::IsMachineUnlocked(int machineId, int currentLevel) {
    return IsUnlocked(CurrentRestaurant().GetMachine(machineId), currentLevel);
}

std::string RestaurantProgress::GetMachineName(int machineId) const {
    return CurrentRestaurant().GetMachineName(machineId);
}

int RestaurantProgress::GetMachineCount(int machineId) const {
    return CurrentRestaurant().GetMachineCount(machineId, gameData);
}

int RestaurantProgress::GetNextLevelMachineCount(int machineId) const {
    return CurrentRestaurant().GetNextLevelMachineCount(machineId, gameData);
}

float RestaurantProgress::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
    const float seconds = CurrentRestaurant().GetWorkTime(machineId, gameData);
    return ignoreNoobMode ? seconds : seconds * WORK_TIME_FACTOR[Tier()];
}

// Leaves out the tier's factor, so it compares with `GetMachineWorkTime` only when that is called
// with `ignoreNoobMode`.
float RestaurantProgress::GetMachineNextLevelWorkTime(int machineId) const {
    return CurrentRestaurant().GetNextLevelWorkTime(machineId, gameData);
}

int RestaurantProgress::GetMachineUpgradeCost(int machineId) const {
    return CurrentRestaurant().GetMachineUpgradeCost(machineId, gameData);
}

int RestaurantProgress::GetMachineUpgradeExp(int machineId) const {
    return CurrentRestaurant().GetMachineUpgradeExp(machineId, gameData);
}

void RestaurantProgress::SetIngredientLevel(int ingredientId, int level) {
    gameData.SetIngredientState(ingredientId, level);
    OnProgressSet();
}

bool RestaurantProgress::IsIngredientUnlocked(int ingredientId, int currentLevel) {
    return IsUnlocked(CurrentRestaurant().GetIngredient(ingredientId), currentLevel);
}

std::string RestaurantProgress::GetIngredientName(int ingredientId) const {
    return CurrentRestaurant().GetIngredientName(ingredientId);
}

int RestaurantProgress::GetIngredientValue(int ingredientId) const {
    return CurrentRestaurant().GetCurrentIngredientValue(ingredientId, gameData);
}

int RestaurantProgress::GetIngredientUpgradeValue(int ingredientId) const {
    return CurrentRestaurant().GetUpgradeIngredientValue(ingredientId, gameData);
}

int RestaurantProgress::GetIngredientUpgradeCost(int ingredientId) const {
    return CurrentRestaurant().GetIngredientUpgradeCost(ingredientId, gameData);
}

int RestaurantProgress::GetIngredientRewardExp(int ingredientId) const {
    return CurrentRestaurant().GetIngredientUpgradeExp(ingredientId, gameData);
}

int RestaurantProgress::GetFoodValue(std::span<const int> ingredientIds) const {
    // Summed in double, so that large values cannot overflow an int, and corrected once at the
    // end: 10 and 20 give 45 for a struggling player. An id listed twice counts twice.
    double sum = 0;
    for (const int id : ingredientIds) sum += GetIngredientValue(id);
    return Saturate(sum * FOOD_VALUE_FACTOR[Tier()]);
}

int RestaurantProgress::GetRecommendUpgradeId() const {
    return CurrentRestaurant().GetRecommendUpgradeId(gameData);
}

int RestaurantProgress::GetRecommendMachineUpgradeId() const {
    return CurrentRestaurant().GetRecommendMachineUpgradeId(gameData);
}

int RestaurantProgress::GetRecommendIngredientUpgradeId() const {
    return CurrentRestaurant().GetRecommendIngredientUpgradeId(gameData);
}

std::vector<int> RestaurantProgress::GetAllUpgradeableMachines() const {
    std::vector<int> ids;
    for (const MachineData& machine : CurrentRestaurant().machines) {
        // A cost equal to the gold still qualifies. The gold is that of this object's own save.
        if (GetMachineUpgradeCost(machine.id) <= gameData.gold) ids.push_back(machine.id);
    }
    return ids;
}

std::vector<int> RestaurantProgress::GetAllUpgradeableIngredients() const {
    std::vector<int> ids;
    for (const IngredientData& ingredient : CurrentRestaurant().ingredients) {
        if (GetIngredientUpgradeCost(ingredient.id) <= gameData.gold) ids.push_back(ingredient.id);
    }
    return ids;
}

bool RestaurantProgress::IsUnlocked(const UpgradeData* upgrade, int currentLevel) {
    if (!upgrade) return false;
    const int highest = GetHighestLevel(currentChapter);
    // True once the whole restaurant was won, as the next level has then fallen back to or behind
    // the highest. Everything up to one past the last level then counts as reached, also on a
    // replay of level 1. `highest > 1` keeps out a new player, for whom both are 1.
    const bool hasBeenThrough = highest > 1 && highest >= GetNextLevel(currentChapter);
    const int reached = hasBeenThrough ? GetTotalLevelsPerRestaurant(currentChapter) + 1 : highest;
    // The level being played can be ahead of the highest one won: after four wins, level 5 is
    // tested with 5. The -1 from menus leaves the choice to `reached`.
    return upgrade->IsUnlocked(std::max(reached, currentLevel));
}

}  // namespace sizzlyn
