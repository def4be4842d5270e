#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/RestaurantProgress.h"
#include "foundation/ui/bus/TavroMessageType.h"

namespace sizzlyn {

/// All that sets machines and ingredients apart where they are upgraded. Ids are those of the current restaurant.
struct UpgradeKind {
    static const UpgradeKind MACHINE;
    static const UpgradeKind INGREDIENT;

    std::vector<int> (*listIds)(const RestaurantData&);
    int (RestaurantProgress::*level)(int) const;
    void (RestaurantProgress::*setLevel)(int, int);
    int (RestaurantProgress::*price)(int) const;
    bool (RestaurantProgress::*isUnlocked)(int, int);
    int (RestaurantProgress::*recommended)() const;
    std::string (RestaurantProgress::*name)(int) const;
    TavroMessageType message;
    /// What analytics call this way of spending.
    std::string_view source;
    std::string_view lockedKey;
    std::string_view lockedFallback;
    /// Seconds before a selection's details show, and before an upgrade does. 0 is one frame.
    float detailDelay;
    float effectDelay;

    int Level(int id) const;
    void SetLevel(int id, int newLevel) const;
    int Price(int id) const;
    std::string Name(int id) const;
    bool IsUnlocked(int id) const;
    bool IsRecommended(int id) const;
    bool IsMaxed(int id) const { return Level(id) >= MAX_UPGRADE_LEVEL; }

    /// Whether any that is unlocked has a next level that costs no more than `budget`.
    bool HasUpgradeWithin(int budget) const;
};

}  // namespace sizzlyn
