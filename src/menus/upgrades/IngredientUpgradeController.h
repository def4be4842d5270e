/*
 * Fits the shared upgrade screen to ingredients by handing it the ingredient kind and supplying
 * the one figure that differs, the value in gold. Selection, payment and saving all stay in the
 * base class.
 */
#pragma once

#include <string>

#include "foundation/data/DataController.h"
#include "menus/upgrades/UpgradeScreen.h"

namespace sizzlyn {

/// The tab on which ingredients are upgraded, so that dishes with them sell for more.
class IngredientUpgradeController final : public UpgradeScreen {
public:
    IngredientUpgradeController() : UpgradeScreen(UpgradeKind::INGREDIENT) {}

    UpgradeStat goldValue;

    static bool IsIngredientUpgradeAvailable() {
        // Counts gold alone, unlike LevelSelectHelper::CanUpgrade, which also counts the rubies.
        return UpgradeKind::INGREDIENT.HasUpgradeWithin(DataController::instance->Gold());
    }

    void OnSelectIngredient(UpgradeButton& button) { Select(button); }
    void UpgradeIngredient() { Upgrade(); }
    Vec2 GetIngredientUpgradeBtn() const { return SuggestedButtonPosition(); }

private:
    void ShowStats(int id, bool hasNext) override {
        const DataController& data = *DataController::instance;
        goldValue.Show(std::to_string(data.GetIngredientValue(id)), std::to_string(data.GetIngredientUpgradeValue(id)),
                       hasNext);
    }
};

}  // namespace sizzlyn
