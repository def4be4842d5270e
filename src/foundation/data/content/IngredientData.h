#pragma once

#include <string>
#include <vector>

#include "foundation/data/content/UpgradeData.h"

namespace sizzlyn {

/// One ingredient of a restaurant and what it adds to a dish's price, at each upgrade level.
struct IngredientData : UpgradeData {
    static constexpr int FULLY_UPGRADED_PRICE = 1'000'000;

    std::string ingredientName;
    std::vector<int> golds;

    int Gold(int upgradeLevel) const { return AtLevel(golds, upgradeLevel); }
    int GetUpgradedGoldValue(int upgradeLevel) const { return Gold(upgradeLevel + 1); }
    int UpgradePrice(int upgradeLevel) const { return PriceOr(upgradeLevel, FULLY_UPGRADED_PRICE); }

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

}  // namespace sizzlyn
