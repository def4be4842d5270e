/*
 * Maps an item id to the name of its picture through one switch that covers two sets of ids, those
 * of `RewardItem` and those of `ItemType`. The two must not share a number, or the duplicate case
 * stops the build. The views point at string literals, which last as long as the program.
 */
#include "foundation/ui/Icons.h"

#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/RewardItem.h"

namespace sizzlyn::Icons {

std::string_view OfItem(int itemId) {
    switch (itemId) {
        case RewardItem::GOLD: return "icons/coin";
        case RewardItem::RUBY: return "icons/ruby";
        case RewardItem::UNLIMITED_ENERGY: return "icons/energy_unlimited";
        case ItemType::Anti_OverCook: return "icons/booster_anti_overcook";
        case ItemType::Add_Customers: return "icons/booster_add_customers";
        case ItemType::Add_Seconds: return "icons/booster_add_seconds";
        case ItemType::Second_Chance: return "icons/booster_second_chance";
        case ItemType::Pudding: return "icons/booster_pudding";
        case ItemType::IceCream: return "icons/booster_ice_cream";
        case ItemType::Double_Coin: return "icons/booster_double_coin";
        case ItemType::Instant_Cook: return "icons/booster_instant_cook";
        case ItemType::AutoServe: return "icons/booster_auto_serve";
        default: return {};
    }
}

}  // namespace sizzlyn::Icons
