/*
 * Works out whether a suggestion is due before a level, from the time of the last one, the
 * affordable upgrades and the boosters in stock. CanShowHelper only asks; OpenHelperPanel restarts
 * the waiting time.
 */
#include "menus/upgrades/LevelSelectHelper.h"

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/rules/Saturate.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"

namespace sizzlyn {
namespace {

/// Upgrades are suggested once this level was won.
constexpr LevelId FIRST_ADVICE{1, 7};

}  // namespace

int LevelSelectHelper::Budget() {
    const DataController& data = *DataController::instance;
    // The sum is made in double, so a large stock of rubies can't overflow int before Saturate.
    return Saturate(data.Gold() + UpgradeWithRubyPanel::GOLD_PER_RUBY * static_cast<double>(data.Ruby()));
}

bool LevelSelectHelper::CanUpgrade(const UpgradeKind& kind) {
    // An upgrade that would take the very last coin is not suggested.
    return DataController::instance->GetLevelState(FIRST_ADVICE.chapter, FIRST_ADVICE.id) > 0 &&
           kind.HasUpgradeWithin(Budget() - 1);
}

bool LevelSelectHelper::ShouldUseBoost() {
    return DataController::instance->GetItemQuantity(LevelDataController::instance->GetRecommendItemId()) > 0;
}

bool LevelSelectHelper::CanShowHelper() {
    // If the last suggestion was at second 10000, the next can come from second 11800.
    if (WallClock::Now() - Prefs().GetFloat(HELPER_TIMESTAMP) < SECONDS_BETWEEN_SUGGESTIONS) return false;
    return CanUpgradeMachine() || CanUpgradeIngredients() || ShouldUseBoost();
}

void LevelSelectHelper::OpenHelperPanel() const {
    // The wait restarts even when there is no booster to show.
    Prefs().SetFloat(HELPER_TIMESTAMP, static_cast<float>(WallClock::Now()));
    if (ShouldUseBoost()) itemHelperPrefab.Instantiate(*cameraCanvas);
}

}  // namespace sizzlyn
