/*
 * Offers the welcome bundle of the highest restaurant reached until HAS_BOUGHT catches up with it.
 * The player's rank picks the panel, while the restaurant picks the icon and the zone.
 */
#include "shop/offers/ZoneOfferController.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "shop/Storefront.h"
#include "shop/offers/ZoneOfferPanelController.h"

namespace sizzlyn {

void ZoneOfferController::ShowZoneOfferBtn() const {
    const int highest = DataController::instance->HighestRestaurant();
    // The max keeps the first restaurant from being offered, so the icon index below cannot be
    // negative. With restaurant 3 reached and 2 bought, the button shows icon 1.
    const bool isOffered = highest > std::max(Prefs().GetInt(HAS_BOUGHT), FIRST_RESTAURANT);
    zoneOfferBtn->SetActive(isOffered);
    if (isOffered) zoneOfferBtnIcon->SetArt(iconSprites.at(highest - FIRST_RESTAURANT - 1));
}

void ZoneOfferController::OnClickZoneOfferBtn() const {
    zoneOfferPanel[GetSalePackIndex()].Instantiate(PopupCanvas());
    NotePopupInMenu();
}

bool ZoneOfferController::CanShowZoneOfferPanel() {
    const LevelDataPtr& passed = LevelDataController::instance->lastestPassedLevel;
    return passed && passed->chapter > FIRST_RESTAURANT && passed->id == 1 &&
           DataController::instance->GetLevelState(passed->chapter, passed->id) == 1;
}

int ZoneOfferController::GetSalePackIndex() {
    return std::max(DataController::instance->Rank() - 2, 0);
}

int ZoneOfferController::ZoneIndexOf(int restaurant) {
    constexpr std::array LAST_OF_ZONE{4, 8, 13};
    // Finds the first zone whose last restaurant is not below this one: 4 gives 0, 5 gives 1, and
    // 14 gives 3.
    return static_cast<int>(std::ranges::lower_bound(LAST_OF_ZONE, restaurant) - LAST_OF_ZONE.begin());
}

}  // namespace sizzlyn
