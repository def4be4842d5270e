/*
 * Builds a new player's save, fits an old one to the current content, and gives clamped access to
 * the levels in it. Fresh lists are made from the content tables and take over saved progress by
 * key; a new save goes the same way with empty lists. Getters correct a level out of range without
 * rewriting the record, while setters cap it at the top and add a state that is missing.
 */
#include "foundation/data/save/GameData.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "foundation/data/content/FindById.h"
#include "foundation/data/content/ItemsData.h"
#include "foundation/data/content/RestaurantData.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr int ADS_REWARD_RECORDS = 5;

std::vector<ItemState> FreshStates(const ItemsData& catalogue) {
    std::vector<ItemState> states;
    states.reserve(catalogue.items.size());
    for (const ItemData& item : catalogue.items) states.push_back({.id = item.id});
    return states;
}

template <class Row>
std::vector<UpgradeState> FreshStates(const std::vector<RestaurantData>& restaurants,
                                      std::vector<Row> RestaurantData::*rows) {
    std::vector<UpgradeState> states;
    for (const RestaurantData& restaurant : restaurants) {
        for (const Row& row : restaurant.*rows) states.push_back({row.id, row.level});
    }
    return states;
}

std::vector<LevelState> FreshStates(const std::vector<LevelId>& levels) {
    std::vector<LevelState> states;
    states.reserve(levels.size());
    for (const LevelId& level : levels) states.push_back({level.chapter, level.id});
    return states;
}

/// Makes `saved` the `fresh` list, in which each state takes over the last saved one with its key.
template <class State>
void Rebuild(std::vector<State>& saved, std::vector<State> fresh) {
    std::unordered_map<std::int64_t, State> savedByKey;
    for (const State& state : saved) savedByKey[state.Key()] = state;
    for (State& state : fresh) {
        // The saved state is taken whole, so a starting level changed in the content does not
        // reach a player who already has a state for it.
        if (const auto old = savedByKey.find(state.Key()); old != savedByKey.end()) state = old->second;
    }
    // Saved states whose key is not in the fresh list are dropped here.
    saved = std::move(fresh);
}

/// A list that is already long enough may come from a newer version, and is left alone.
template <class State>
void RebuildIfShorter(std::vector<State>& saved, std::vector<State> fresh) {
    // The test is on length alone: with 10 saved and 10 fresh states nothing changes, even if the
    // ids differ.
    if (saved.size() < fresh.size()) Rebuild(saved, std::move(fresh));
}

int UpgradeLevelOf(const UpgradeState* state) {
    return state ? std::clamp(state->level, 1, MAX_UPGRADE_LEVEL) : 1;
}

/// False when the state had to be added.
template <class State>
bool StoreLevel(std::vector<State>& states, const StateFinder& finder, State wanted, int maxLevel) {
    // Only the top is capped: a wanted level of 5 is stored as 3 for a machine, while one below
    // the range is stored as it is and left for the getters to clamp.
    wanted.level = std::min(wanted.level, maxLevel);
    if (State* state = finder.Find(states, wanted.Key())) {
        *state = wanted;
        return true;
    }
    states.push_back(wanted);
    return false;
}

}  // namespace

GameData::GameData(const ItemsData& items, const std::vector<RestaurantData>& restaurants,
                   const std::vector<LevelId>& levels, double now)
    : energy(MAX_ENERGY),
      energyTimeStamp(now),
      IceCreamTimeStamp(now),
      videoRewardTimeStamp(now),
      gameResultRecords(GAME_RESULTS_KEPT, GameResult::None),
      adsRewardRecords(ADS_REWARD_RECORDS),
      keyBoxChapter(1),
      payingType("f1") {
    // The state lists are empty at this point, which makes the update fill them from the content.
    UpdateGameData(items, restaurants, levels);
}

void GameData::UpdateGameData(const ItemsData& items, const std::vector<RestaurantData>& restaurants,
                              const std::vector<LevelId>& levels) {
    RebuildIfShorter(itemStates, FreshStates(items));
    RebuildIfShorter(machineStates, FreshStates(restaurants, &RestaurantData::machines));
    RebuildIfShorter(ingredientStates, FreshStates(restaurants, &RestaurantData::ingredients));
    // Duplicates go first, because they pad the count tested next: four states for two levels,
    // against content of three, would skip the rebuild, but two pass. It also settles which copy
    // wins, as Rebuild alone would keep the last.
    RemoveDuplicateLevelStates();
    // Unlike the other lists, one of equal length is rebuilt too, so a level swapped in the
    // content gets its state; a longer list is left alone.
    if (levelStates.size() <= levels.size()) Rebuild(levelStates, FreshStates(levels));
}

void GameData::RemoveDuplicateLevelStates() {
    std::unordered_set<std::int64_t> seen;
    // insert reports false for a key already seen, which marks the state for removal. The set is
    // captured by reference because the algorithm may copy the predicate.
    std::erase_if(levelStates, [&](const LevelState& state) { return !seen.insert(state.Key()).second; });
}

int GameData::GetLevelState(int chapter, int id) {
    const LevelState unplayed{chapter, id};
    if (const LevelState* state = levelFinder.Find(levelStates, unplayed.Key())) {
        return std::clamp(state->level, 0, MAX_LEVEL_STATE);
    }
    // Adding may move the list's storage, so a pointer to a level state must not be held across
    // this getter.
    levelStates.push_back(unplayed);
    return 0;
}

void GameData::SetLevelState(int chapter, int id, int value) {
    if (!StoreLevel(levelStates, levelFinder, {chapter, id, value}, MAX_LEVEL_STATE)) {
        Log::Warning("Cant find this level state. Init a new one");
    }
}

int GameData::GetMachineState(int id) const {
    // Unlike GetLevelState, this adds nothing for an unknown id, so it can be const.
    return UpgradeLevelOf(machineFinder.Find(machineStates, id));
}

int GameData::GetIngredientState(int id) const {
    return UpgradeLevelOf(ingredientFinder.Find(ingredientStates, id));
}

void GameData::SetMachineState(int id, int level) {
    if (!StoreLevel(machineStates, machineFinder, {id, level}, MAX_UPGRADE_LEVEL)) {
        Log::Error("Cant find this machine, init a new one");
    }
}

void GameData::SetIngredientState(int id, int level) {
    if (!StoreLevel(ingredientStates, ingredientFinder, {id, level}, MAX_UPGRADE_LEVEL)) {
        Log::Warning("Cant find this ingredient. init a new one");
    }
}

ItemState* GameData::FindItem(int id) {
    const auto state = std::ranges::find(itemStates, id, &ItemState::id);
    // The pointer leads into itemStates and must not be kept once the list grows or is rebuilt.
    return state != itemStates.end() ? &*state : nullptr;
}

int GameData::GetItemQuantity(int id) const {
    const ItemState* state = FindById(itemStates, id);
    return state ? state->quantity : 0;
}

void GameData::SaveGameResult(bool isWin, bool isUseItem) {
    RecordGameResult(gameResultRecords, isWin, isUseItem);
    // Runs after the recording so that the new result counts, and blanks the older records when
    // the tier drops.
    playerTier = CalculatePlayerTier(gameResultRecords, playerTier);
}

void GameData::ListFields(Fields& field) {
    // The strings are the keys in the stored save, so their spelling must stay even if a member is
    // renamed. playerTier and the finders are left out.
    field("xp", xp);
    field("gold", gold);
    field("ruby", ruby);
    field("energy", energy);
    field("rank", rank);
    field("energyTimeStamp", energyTimeStamp);
    field("unlimitedEnergyTimeStamp", unlimitedEnergyTimeStamp);
    field("IceCreamTimeStamp", IceCreamTimeStamp);
    field("videoRewardTimeStamp", videoRewardTimeStamp);
    field("unlimitedEnergyTime", unlimitedEnergyTime);
    field("IceCreamTimeDuration", IceCreamTimeDuration);
    field("videoRewardDuration", videoRewardDuration);
    field("highestRestaurant", highestRestaurant);
    field("restaunrantUnlockReward", restaunrantUnlockReward);
    field("gameResultRecords", gameResultRecords);
    field("adsRewardRecords", adsRewardRecords);
    field("restaurantRewardRecords", restaurantRewardRecords);
    field("itemStates", itemStates);
    field("machineStates", machineStates);
    field("ingredientStates", ingredientStates);
    field("levelStates", levelStates);
    field("achivementDatas", achivementDatas);
    field("completedTutorials", completedTutorials);
    field("IceCreamLevel", IceCreamLevel);
    field("userID", userID);
    field("SaveTime", SaveTime);
    field("IapDaily", IapDaily);
    field("userIapValue", userIapValue);
    field("keyBoxChapter", keyBoxChapter);
    field("isShowLogin", isShowLogin);
    field("isNewUser", isNewUser);
    field("payingType", payingType);
    field("RemoveAds", RemoveAds);
    field("hasClaimLoginReward", hasClaimLoginReward);
    field("Subscribed", Subscribed);
    field("isFirstIAP", isFirstIAP);
    field("isFirstJoinGamePlay", isFirstJoinGamePlay);
    field("isUnlockRes2Tracking", isUnlockRes2Tracking);
    field("isUnlockRes3Tracking", isUnlockRes3Tracking);
}

}  // namespace sizzlyn
