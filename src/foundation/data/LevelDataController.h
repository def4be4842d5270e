#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "foundation/data/PlayedLevelData.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/LevelData.h"

namespace sizzlyn {

/// Loads level tables as they are needed, and carries a level from scene to scene: the one chosen and its boosters on
/// the way in, the result on the way out. A level without a table is logged and comes back empty.
class LevelDataController final : public Component, public Singleton<LevelDataController> {
public:
    static constexpr std::array itemArray{
        ItemType::Anti_OverCook, ItemType::Double_Coin,   ItemType::Instant_Cook,
        ItemType::AutoServe,     ItemType::Add_Customers, ItemType::Add_Seconds,
        ItemType::Second_Chance, ItemType::Pudding,       ItemType::IceCream,
    };

    /// The level being selected or played.
    LevelDataPtr currentLevel;
    /// The level just won and its gold, for the menu.
    LevelDataPtr lastestPassedLevel;
    int collectedGold = 0;
    /// The menu has raised the level's state and paid its gold.
    bool isWinCommitted = false;
    LevelDataPtr lastestLoseLevel;
    /// Empty until a level has ended.
    std::optional<PlayedLevelData> playedLevelData;
    /// The boosters chosen for the next or the running level. One may be there twice.
    std::vector<int> items;

    /// Reads the level afresh, main or event, and makes it `currentLevel`.
    void LoadLevel(int chapter, int levelId);
    /// A main level, read once and then kept for as long as the app runs.
    LevelDataPtr GetLevelData(int chapter, int levelId);
    /// An event level, read afresh.
    static LevelDataPtr GetEventLevelData(int chapter, int levelId);

    /// The built-in levels in playing order, known from the tables' names alone.
    static std::vector<LevelId> ListLevels();
    static std::vector<LevelId> ListEventLevels();
    /// The same with every built-in table read, which is slow.
    static std::vector<LevelData> LoadAllLevels();
    static std::vector<LevelData> LoadAllEventsLevels();

    void AddItem(int id) { items.push_back(id); }
    /// Removes one occurrence.
    void RemoveItem(int id);
    bool CheckItemActive(int id) const;
    void ConsumeItems() { items.clear(); }
    /// The unlocked booster that best helps with `currentLevel`, or 0.
    int GetRecommendItemId() const;
    /// Any of the nine boosters, unlocked or not.
    static int GetItemRandom();

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }

    std::map<LevelId, LevelDataPtr> levelsData;
};

}  // namespace sizzlyn
