/*
 * Fills a reward tile with the picture and amount of an item, looking the picture up through a
 * fixed table of ids.
 */
#include "menus/reward/RewardItemController.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/Icons.h"

namespace sizzlyn {
namespace {

// Gold has to stay first, since `GetItemIndex` answers 0 for an id that is not listed. An item
// added here also needs a picture from `Icons::OfItem`.
constexpr std::array PICTURED_ITEMS{RewardItem::GOLD,        RewardItem::RUBY,       RewardItem::UNLIMITED_ENERGY,
                                    ItemType::IceCream,      ItemType::Pudding,      ItemType::Anti_OverCook,
                                    ItemType::Double_Coin,   ItemType::Instant_Cook, ItemType::AutoServe,
                                    ItemType::Add_Customers, ItemType::Add_Seconds,  ItemType::Second_Chance};

}  // namespace

void RewardItemController::Init(int itemId, int quantity) {
    itemImage->SetArt(Icons::OfItem(PICTURED_ITEMS[GetItemIndex(itemId)]));
    itemQuantityTxt->SetText(std::to_string(quantity));
}

int RewardItemController::GetItemIndex(int itemId) {
    const auto found = std::ranges::find(PICTURED_ITEMS, itemId);
    // Ruby gives 1 and ice cream 3; `end()` becomes 0, so the table is never read past its last
    // entry.
    return found == PICTURED_ITEMS.end() ? 0 : static_cast<int>(found - PICTURED_ITEMS.begin());
}

}  // namespace sizzlyn
