/*
 * Looks up boosters by id and decides which of them the player has unlocked. The `unlock` text is
 * parsed anew for each query, and the level before the one it names is then looked up in the save.
 * The `ItemsData` methods find the row first and leave the decision to `ItemData`.
 */
#include "foundation/data/content/ItemsData.h"

#include "engine/json/Fields.h"
#include "engine/text/Localization.h"
#include "foundation/data/content/FindById.h"
#include "foundation/data/content/RestaurantData.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/data/content/TableCheck.h"
#include "foundation/data/content/TableText.h"
#include "foundation/data/save/GameData.h"
#include "platform/base/Random.h"

namespace sizzlyn {
namespace {
/// The level before this one gives its key on the second win, and only then is this one reached.
constexpr LevelId LEVEL_BEHIND_TWO_WINS{1, 12};
}  // namespace

// Text that is not a pair becomes {0, 0}, which `Validate` refuses because chapter and level must
// both be at least 1.
LevelId ItemData::GetUnlockCondition() const {
    const auto [chapter, level] = TableText::ParsePair(unlock).value_or(std::pair(0, 0));
    return {chapter, level};
}

bool ItemData::IsUnlock(GameData& save) const {
    const LevelId first = GetUnlockCondition();
    // Level 1 has no level before it to win, so its booster is open from the start. An id of 0 or
    // less stays locked.
    if (first.id <= 1) return first.id == 1;
    const int winsNeeded = first == LEVEL_BEHIND_TWO_WINS ? 2 : 1;
    // "1_10" needs a state of 1 in level 9 of chapter 1, while "1_12" needs a state of 2 in level
    // 11.
    return save.GetLevelState(first.chapter, first.id - 1) >= winsNeeded;
}

Wording ItemData::GetItemUnlockMessage(const std::vector<RestaurantData>& restaurants) const {
    const LevelId first = GetUnlockCondition();
    const RestaurantData* restaurant = FindById(restaurants, first.chapter);
    // Captures the level number and the name's key by value, so the wording does not depend on the
    // row or the restaurant list staying alive. The translation is looked up when the wording is
    // called.
    return [level = first.id, name = restaurant ? RestaurantNameKey(restaurant->id) : std::string()] {
        return Tr("item_panel_message", level, name.empty() ? "" : Tr(name));
    };
}

void ItemData::ListFields(Fields& field) {
    field("id", id);
    field("itemName", itemName);
    field("unlock", unlock);
    field("cost", cost);
}

const ItemData* ItemsData::GetItemDataById(int id) const {
    return FindById(items, id);
}

std::string ItemsData::GetItemName(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->itemName : "";
}

int ItemsData::GetItemCost(int id) const {
    const ItemData* item = GetItemDataById(id);
    // A cost of 0 passes `Validate`, so an unknown id needs a negative answer to be told apart.
    return item ? item->cost : -1;
}

bool ItemsData::IsItemUnlock(int id, GameData& save) const {
    const ItemData* item = GetItemDataById(id);
    return item && item->IsUnlock(save);
}

Wording ItemsData::GetItemUnlockMessage(int id, const std::vector<RestaurantData>& restaurants) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->GetItemUnlockMessage(restaurants) : Wording();
}

int ItemsData::GetRandomItemId(GameData& save, Random& random) const {
    std::vector<int> unlocked;
    for (const ItemData& item : items) {
        if (item.IsUnlock(save)) unlocked.push_back(item.id);
    }
    return unlocked.empty() ? 0 : random.Pick(unlocked);
}

void ItemsData::ListFields(Fields& field) {
    field("items", items);
}

void ItemsData::Validate(TableCheck& check) const {
    check.RequireList("items", items, 1, [](const ItemData& item) {
        const LevelId first = item.GetUnlockCondition();
        return first.chapter >= 1 && first.id >= 1 && item.cost >= 0;
    });
}

}  // namespace sizzlyn
