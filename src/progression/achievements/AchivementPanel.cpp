/*
 * Makes one tile for each defined achievement at the first opening and keeps them. Each opening
 * then fills the tiles anew from the save before it reorders them.
 */
#include "progression/achievements/AchivementPanel.h"

#include "engine/scene/Find.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "progression/achievements/AchivementController.h"
#include "progression/achievements/ItemAchivement.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

void AchivementPanel::OnShow() {
    Owner().SetActive(true);
    PlaySfx(Sounds::POPUP);
    Open();

    // Making the tiles again would list each achievement twice.
    if (itemAchivements.empty()) InitItemAchivement();
    for (const ItemAchivement* tile : itemAchivements) tile->SetUpData();
    ReSortItemAchivement();
    // Undoes any scrolling from an earlier opening, so the claimable tiles are in view.
    list->content->localPosition.y = 0;
    if (auto* sideMenu = Find<ISideMenu>()) sideMenu->OnHideAchivementNotification(false);
}

void AchivementPanel::InitItemAchivement() {
    for (const AchivementID id : AchivementController::instance->Listed()) {
        ItemAchivement& tile = itemAchivementPrefab.Instantiate(*list->content);
        tile.id = id;
        // The enum's value, which is one less than the number in the name: `Achivement_1` becomes
        // "0".
        tile.Owner().name = std::to_string(static_cast<int>(id));
        itemAchivements.emplace_back(tile);
    }
}

void AchivementPanel::ReSortItemAchivement() const {
    for (const ItemAchivement* tile : itemAchivements) tile->ReSortItemAchivement();
}

}  // namespace sizzlyn
