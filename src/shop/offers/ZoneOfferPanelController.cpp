/*
 * Shows the welcome bundle for the highest restaurant reached and grants it when bought. Opening
 * the panel marks the offer as seen, and buying records it as taken, which is what makes the offer
 * buttons disappear. The reward's flight goes through the menu if there is one, and otherwise
 * through an open popup of the level.
 */
#include "shop/offers/ZoneOfferPanelController.h"

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "shop/MenuServices.h"
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"
#include "shop/offers/ZoneOfferController.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.15f;

}  // namespace

void ZoneOfferPanelController::OnStart() {
    SetupData();
    Open();
    PlaySfx(Sounds::POPUP);
}

void ZoneOfferPanelController::SetupData() const {
    const int highest = DataController::instance->HighestRestaurant();
    packageNameTxt->SetWording(
        [name = RestaurantNameKey(highest)] { return TrOr("welcome", "Welcome to the {0}!", Tr(name)); });
    // The stored restaurant only moves up, and a missing entry counts as the first restaurant, so
    // opening the panel there writes nothing.
    if (Prefs().GetInt(ZoneOfferController::HAS_SHOWN, ZoneOfferController::FIRST_RESTAURANT) < highest)
        Prefs().SetInt(ZoneOfferController::HAS_SHOWN, highest);
    DisplayZoneSymbol(highest);
}

void ZoneOfferPanelController::DisplayZoneSymbol(int restaurant) const {
    const int zone = ZoneOfferController::ZoneIndexOf(restaurant);
    leftZoneSymbol->SetArt(leftZoneIconSprites[zone]);
    rightZoneSymbol->SetArt(rightZoneIconSprites[zone]);
    japanSymbol1->SetActive(zone == 0);
    japanSymbol2->SetActive(zone == 0);
}

void ZoneOfferPanelController::OnHide() {
    Close(CLOSING_SECONDS);
}

void ZoneOfferPanelController::OnClickBuy() {
    // Close comes first, so a bundle with mismatched lists still closes its panel but is neither
    // recorded nor granted.
    if (!Close(CLOSING_SECONDS) || !contents.CheckLists()) return;

    DataController& data = *DataController::instance;
    // Must be written before the buttons are refreshed at the end, since ShowZoneOfferBtn compares
    // this value with the highest restaurant to decide whether to hide.
    Prefs().SetInt(ZoneOfferController::HAS_BOUGHT, data.HighestRestaurant());
    contents.AddWithEffects(Owner());
    contents.Report();
    data.SaveData(true);
    if (auto* menu = Find<IMainMenu>()) {
        menu->_IncreaseItem(Owner());
    } else {
        FlyInLevel();
    }
    for (const ZoneOfferController* button : FindAll<ZoneOfferController>()) button->ShowZoneOfferBtn();
}

void ZoneOfferPanelController::FlyInLevel() const {
    const auto flyTo = [this](auto& popup) {
        popup.IncreaseGem(Position(), contents.rubyAmount);
        popup.IncreaseItem(Owner());
    };
    // The booster shop takes precedence over the continue offer. With neither open nothing flies,
    // but the contents have already been added and saved by then.
    if (auto* boosterShop = Find<GamePlayBuyItemPanelController>()) return flyTo(*boosterShop);
    if (auto* continueOffer = Find<BuyOrWatchAdsItemPanel>()) flyTo(*continueOffer);
}

}  // namespace sizzlyn
