/*
 * Offers energy by two routes, rubies or a video, which both raise the energy first and then meet
 * in `CompletePurchase`. The presence of a buy callback also tells the menu from a level, which
 * decides how a lack of rubies is handled.
 */
#include "progression/energy/EnergyPanelController.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/level/GameController.h"
#include "progression/Features.h"
#include "shop/Storefront.h"

namespace sizzlyn {

EnergyPanelController& EnergyPanelController::Spawn(const Template<EnergyPanelController>& prefab, Object& parent,
                                                    std::function<void()> onBuyCallback) {
    Host().analytics->LogEvent("energy", {{"click", 1}});
    EnergyPanelController& panel = prefab.Instantiate(parent);
    panel.onBuyCompleted = std::move(onBuyCallback);
    return panel;
}

void EnergyPanelController::OnCreate() {
    PlaySfx(Sounds::POPUP);
    videoOffer->SetActive(Features::IsVideoOffered(adsName));
    Open();
}

void EnergyPanelController::OnClickBuyEnergy() {
    DataController& data = *DataController::instance;
    // In a level, 30 rubies open the ruby panel beside this one and end the attempt. With a
    // callback, the shortage is left to `PayRubies`, whose false ends it.
    if (data.Ruby() < REFILL_PRICE && !onBuyCompleted) {
        endGameRubyPanelPrefab.Instantiate(*Owner().Parent());
        return;
    }
    if (!Features::PayRubies(REFILL_PRICE)) return;

    APIController::Instance->LogEventSpentRuby(REFILL_PRICE, "buy_energy");
    // Sets the maximum rather than adding, so the price is the same however much is missing.
    data.SetEnergy(MAX_ENERGY);
    data.SaveData(true);
    CompletePurchase();
}

void EnergyPanelController::OnClickShowVideo() {
    if (auto* game = Find<GameController>()) game->isShowAds = true;
    // Both buttons go, so no refill or second video can start while one is showing.
    SetAvailable(*videoRewardBtn, false);
    SetAvailable(*refillBtn, false);
    Find<ILevelAds>()->ShowVideoReward(Guard([this] { OnEarnReward(); }), [] {});
}

void EnergyPanelController::OnEarnReward() {
    Find<ILevelAds>()->OnWatchAdsCompleted(adsName);
    DataController::instance->IncreaseOneEnergy();
    CompletePurchase();
}

// The energy must have been raised by now, because the menu's callback works out the gain from it.
void EnergyPanelController::CompletePurchase() {
    PlaySfx(Sounds::REWARD);
    if (onBuyCompleted) onBuyCompleted();
    Close();
}

}  // namespace sizzlyn
