/*
 * Fills the popups that stand before places the player cannot enter yet, and sends their buttons
 * on to the main menu. A zone's number travels through the stored preferences: `Init` writes it
 * and `OnClickGo` reads it back, so `Init` has to run first.
 */
#include "menus/map/UnlockPanels.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "menus/hub/MainMenuController.h"
#include "menus/map/Zones.h"

namespace sizzlyn {

void UnlockPanel::OnCreate() {
    Open();
    PlaySfx(Sounds::POPUP);
}

void UnlockPanel::OnClickFind() {
    if (Close(SECONDS_TO_CLOSE)) Find<MainMenuController>()->OpenLastestRestaurant();
}

void RestaurantUnlockPanel::Init(int chapter) {
    DataController& data = *DataController::instance;
    const RestaurantData* restaurant = data.GetRestaurantById(chapter);
    const bool isKeptSecret = chapter == Zones::FIRST_RESTAURANT[0] || chapter == Zones::FIRST_RESTAURANT[1];
    // These chapters get the "coming soon" text and keep the picture they had. With first
    // restaurants 1 and 5, chapter 5 stops here, while chapter 6 goes on and takes sprite 5.
    if (!restaurant || chapter > MAX_RESTAURANT || isKeptSecret) {
        resName->SetKey("res_comming_soon");
        unlockCondition->SetText("");
        return;
    }
    resImage->SetArt(resSprites.at(chapter - 1));
    resName->SetKey(RestaurantNameKey(chapter));
    unlockCondition->SetKey("res_unlock_message", data.GetTotalKeyGranted(), restaurant->keyRequired);
}

void ZoneUnlockPanelController::Init(int zone) {
    Prefs().SetInt(SWITCH_ZONE_INDEX, zone);
}

void ZoneUnlockPanelController::OnClickGo() {
    OnHide();
    // `BUILDING` is 4, so zones 0 to 3 are entered and zone 4 just closes the panel.
    if (const int zone = Prefs().GetInt(SWITCH_ZONE_INDEX); zone < Zones::BUILDING)
        Find<MainMenuController>()->OnChooseZone(zone);
}

}  // namespace sizzlyn
