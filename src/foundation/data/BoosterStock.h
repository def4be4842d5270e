#pragma once

#include <string>
#include <vector>

#include "foundation/data/content/ItemsData.h"

namespace sizzlyn {

/// The part of `DataController` that keeps the booster catalogue and the player's stock. Ids are `ItemType`s. Nothing
/// here saves.
class BoosterStock {
public:
    ItemsData itemsData;

    int GetItemQuantity(int itemId) const;
    void AddItem(int itemId, int amount);
    /// Takes from the stock, not below 0, and sends `OnUseItem` whether or not there was any.
    void UseItem(int itemId, int amount);

    /// Whether the one free bundle is gone. A booster that the save does not list never had one.
    bool HasClaimFree(int itemId) const;
    void ClaimFree(int itemId);

    bool IsItemUnlocked(int itemId) const { return itemsData.IsItemUnlock(itemId, save); }
    Wording GetItemUnlockMessage(int itemId) const { return itemsData.GetItemUnlockMessage(itemId, restaurants); }
    const ItemData* GetItemDataById(int itemId) const { return itemsData.GetItemDataById(itemId); }
    std::string GetItemName(int itemId) const { return itemsData.GetItemName(itemId); }
    int GetItemCost(int itemId) const { return itemsData.GetItemCost(itemId); }
    /// One of the unlocked boosters.
    int GetRandomItemId() const;
    /// In catalogue order, without repeats.
    std::vector<int> GetAllItemIds() const;

protected:
    BoosterStock(GameData& save, const std::vector<RestaurantData>& restaurants)
        : save(save), restaurants(restaurants) {}

private:
    GameData& save;
    const std::vector<RestaurantData>& restaurants;
};

}  // namespace sizzlyn
