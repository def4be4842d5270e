/*
 * Looks up the player's class from in-app spending and granted keys each time it is asked, so a
 * purchase or a new key counts at once. Apart from `LoadData`, the methods need a live
 * `DataController`.
 */
#include "foundation/data/PlayerClassifyController.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/StartupHooks.h"

namespace sizzlyn {

void PlayerClassifyController::LoadData() {
    // Parsed before `InitAds`, so that the ads settings are there when the ads manager starts.
    playerClassifyData = FirebaseServiceController::GetPlayerClassifyData().ParseOrDefault<PlayerClassifyData>();
    if (auto* ads = Find<IAdsStartup>()) ads->InitAds();
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    DataController& data = *DataController::instance;
    return playerClassifyData.ClassOf(data.UserIapValue(), data.GetTotalKeyGranted());
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
    return playerClassifyData.adsSettingsCollection.at(GetPlayerClassifyLevel());
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
    return playerClassifyData.adsFullConditions.at(GetPlayerClassifyLevel());
}

void PlayerClassifyController::UpdatePlayerClassifyLevel() const {
    DataController& data = *DataController::instance;
    // Stored first, since the report below reads the paying type back from the save.
    data.SetPayingType(playerClassifyData.PayerBandOf(data.UserIapValue(), data.GetTotalKeyGranted()));
    Host().analytics->SetUserProperty(PAYING_TYPE, data.PayingType());
}

// The counters take every result, while the saved results that set the tier begin at
// `FIRST_TIERED_CHAPTER`.
void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
    ++(gameResult ? winCount : loseCount);
    DataController& data = *DataController::instance;
    if (data.currentChapter >= FIRST_TIERED_CHAPTER) data.gameData.SaveGameResult(gameResult, isUseItem);
}

PlayerTier PlayerClassifyController::GetPlayerTier() const {
    return DataController::instance->Tier();
}

}  // namespace sizzlyn
