/*
 * Shows the recommended booster, and closes either by starting play through the level selection or
 * by tapping that booster's own button.
 */
#include "play/boosters/ItemHelperController.h"

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/Icons.h"
#include "play/Descriptions.h"
#include "play/LevelServices.h"
#include "play/boosters/ItemBtnController.h"

namespace sizzlyn {

void ItemHelperController::OnStart() {
    itemId = LevelDataController::instance->GetRecommendItemId();
    // An id of 0 means there is no recommendation, and a stand-by booster fills the picture and
    // text.
    const int shown = itemId != 0 ? itemId : ItemType::Anti_OverCook;
    itemImage->SetArt(Icons::OfItem(shown));
    descriptionText->SetKey(BoosterDescription(shown));
    Open();
}

void ItemHelperController::OnClickContinue() {
    if (!Close()) return;
    if (auto* selector = Find<ILevelStarter>()) selector->OnClickPlay();
}

void ItemHelperController::OnClickEquipAndContinue() {
    if (!Close()) return;
    // Going through the button keeps its checks for lock and stock, including the way to the shop.
    for (ItemBtnController* button : FindAll<ItemBtnController>())
        if (button->ItemId() == itemId) button->OnClick();
}

}  // namespace sizzlyn
