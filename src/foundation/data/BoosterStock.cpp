/*
 * Reads and changes the booster counts directly in the save it was given by reference, and answers
 * catalogue questions from `itemsData`. Changes stay in memory until the owner writes the save.
 */
#include "foundation/data/BoosterStock.h"

#include <algorithm>

#include "engine/Host.h"
#include "foundation/data/rules/Saturate.h"
#include "foundation/data/save/GameData.h"
#include "foundation/ui/bus/MessageManager.h"

namespace sizzlyn {

int BoosterStock::GetItemQuantity(int itemId) const {
    return save.GetItemQuantity(itemId);
}

// A booster that the save does not list yet gets its entry here; otherwise the sum is held at the
// integer's limit instead of wrapping round.
void BoosterStock::AddItem(int itemId, int amount) {
    if (ItemState* state = save.FindItem(itemId)) {
        state->quantity = SaturatingAdd(state->quantity, amount);
    } else {
        save.itemStates.push_back({.id = itemId, .quantity = amount});
    }
}

void BoosterStock::UseItem(int itemId, int amount) {
    if (ItemState* state = save.FindItem(itemId))
        state->quantity = std::max(0, SaturatingAdd(state->quantity, -amount));
    Broadcast(TavroMessageType::OnUseItem, {itemId});
}

bool BoosterStock::HasClaimFree(int itemId) const {
    const ItemState* state = save.FindItem(itemId);
    return !state || state->hasClaimFree;
}

void BoosterStock::ClaimFree(int itemId) {
    // Without an entry there is nothing to mark, and `HasClaimFree` already answers true.
    if (ItemState* state = save.FindItem(itemId)) state->hasClaimFree = true;
}

int BoosterStock::GetRandomItemId() const {
    return itemsData.GetRandomItemId(save, Rng());
}

std::vector<int> BoosterStock::GetAllItemIds() const {
    std::vector<int> ids;
    for (const ItemData& item : itemsData.items) {
        // The first of several entries with the same id sets its place in the order.
        if (std::ranges::find(ids, item.id) == ids.end()) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace sizzlyn
