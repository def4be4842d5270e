/*
 * Decides whether to offer gold for a video and draws the amount, using the last win, the ad
 * service, a stored refusal and the upgrades within reach.
 */
#include "menus/levels/FreeGold.h"

#include <algorithm>
#include <array>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/LevelServices.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"
#include "shop/videos/FreeCoinPanelController.h"

namespace sizzlyn {

bool FreeGold::TakeOccasion() {
    const DataController& data = *DataController::instance;
    if (!LevelDataController::instance->lastestPassedLevel || data.currentChapter <= 0) return false;

    auto* ads = Find<ILevelAds>();
    const bool hasVideo = ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(FreeCoinPanelController::ADS_NAME);
    const bool hasDeclined = Prefs().GetInt(UpgradeWithRubyPanel::CLOSE_RUBY_UPGRADE) == 1;
    // Cleared even when no video is ready, so the refusal is spent without an offer. The early
    // return above leaves it in place.
    if (hasDeclined) Prefs().SetInt(UpgradeWithRubyPanel::CLOSE_RUBY_UPGRADE, 0);

    const bool canUpgrade = !data.GetAllUpgradeableMachines().empty() || !data.GetAllUpgradeableIngredients().empty();
    return hasVideo && (hasDeclined || !canUpgrade);
}

int FreeGold::Draw(Random& random) {
    constexpr int BAND = 100;
    // Each of these percentiles that the roll reaches lifts the amount by a band.
    constexpr std::array STEPS{70.0f, 90.0f, 98.0f};
    const float roll = random.Range(0.0f, 100.0f);
    // The number of steps at or below the roll picks the band. A roll of 95 passes 70 and 90, so
    // least is 300 and the draw runs from 300 to 399; a roll of exactly 70 already gives 200.
    const int least = BAND * (1 + static_cast<int>(std::ranges::upper_bound(STEPS, roll) - STEPS.begin()));
    return random.Range(least, least + BAND);
}

}  // namespace sizzlyn
