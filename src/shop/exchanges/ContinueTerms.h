#pragma once

#include <string_view>

#include "foundation/data/content/ItemType.h"

namespace sizzlyn {

/// What a continue booster does, and how that is put to the player.
struct ContinueTerms {
    /// Customers or seconds: for the booster, and for a video in its place.
    int amount = 0;
    int videoAmount = 0;
    /// Localization keys, empty for an id that is no continue booster.
    std::string_view description;
    std::string_view videoDescription;

    static constexpr ContinueTerms Of(int itemId) {
        switch (itemId) {
            case ItemType::Add_Customers: return {3, 1, "gp_item_add3cus", "gp_item_add1cus"};
            case ItemType::Add_Seconds: return {30, 10, "gp_item_add20sec", "gp_item_add10sec"};
            case ItemType::Second_Chance: return {0, 0, "gp_item_second_chance", "gp_item_second_chance"};
            default: return {};
        }
    }
};

}  // namespace sizzlyn
