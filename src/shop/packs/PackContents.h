#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/data/content/ItemsData.h"

namespace sizzlyn {

/// What a buy button gives. Every pack and offer is granted through here; saving is left to the caller.
struct PackContents {
    /// The source under which analytics hears of what was bought.
    static constexpr std::string_view BOUGHT = "buy_IAP";

    int rubyAmount = 0;
    int goldAmount = 0;
    /// Minutes.
    int unlimitedEnergyTime = 0;
    std::vector<int> itemIds;
    std::vector<int> itemAmounts;

    /// False, with an error in the log, when the two lists differ in length. Such a pack must not be granted.
    bool CheckLists() const;
    /// Everything in it, with the currencies as `RewardItem`s.
    std::vector<Items> Lines() const;
    /// A booster's id for each unit of it.
    std::vector<int> BoosterUnits() const;

    void Add() const;
    /// Also has the menu, where there is one, fly the currencies from `source` to their counters.
    void AddWithEffects(const Object& source, Object* energyParent = nullptr) const;
    /// Tells analytics of the rubies and the gold, where there are any.
    void Report(std::string_view source = BOUGHT) const;
};

}  // namespace sizzlyn
