#pragma once

#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

class Fields;
class Random;
class TableCheck;
struct GameData;
struct RestaurantData;

/// One booster of the catalogue.
struct ItemData {
    /// An `ItemType`.
    int id = 0;
    std::string itemName;
    /// The first level at which it can be used: "1_10".
    std::string unlock;
    /// Rubies for a bundle of three.
    int cost = 0;

    LevelId GetUnlockCondition() const;
    bool IsUnlock(GameData& save) const;
    /// Tells the player at which level of which restaurant it unlocks.
    Wording GetItemUnlockMessage(const std::vector<RestaurantData>& restaurants) const;

    void ListFields(Fields& field);
};

/// The booster catalogue. An id that it does not have answers null, "", false or a cost of -1.
struct ItemsData {
    std::vector<ItemData> items;

    const ItemData* GetItemDataById(int id) const;
    std::string GetItemName(int id) const;
    int GetItemCost(int id) const;
    bool IsItemUnlock(int id, GameData& save) const;
    /// Empty for an id that it does not have.
    Wording GetItemUnlockMessage(int id, const std::vector<RestaurantData>& restaurants) const;
    /// One of the unlocked boosters, or 0 when none is.
    int GetRandomItemId(GameData& save, Random& random) const;

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

/// A number of one booster, as reward popups and offers list them.
struct Items {
    int itemId = 0;
    int itemQuantity = 0;
};

}  // namespace sizzlyn
