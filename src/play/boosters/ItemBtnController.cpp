/*
 * Lets the player choose a booster for the next level and teaches buying and equipping it once
 * each. The choice itself lives in LevelDataController; isActive only remembers that this button
 * made it. A tap without stock leads to the shop, and closing the shop leads on to the equip
 * lesson if that has not been given. Lessons are recorded as marks, with older preferences carried
 * over.
 */
#include "play/boosters/ItemBtnController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/LevelServices.h"

namespace sizzlyn {
namespace {

constexpr Vec2 ROW_AT_FIRST_SIGHT{-136, -12};
constexpr Vec2 ROW_AFTER_SHOPPING{-167, -7};

void Mark(int mark) {
    DataController::instance->HasRestaurantTutorial(mark);
}

void NotePopupInFront() {
    if (auto* menu = Find<IMenuTabs>()) menu->setIndexTab(IMenuTabs::POPUP_TAB);
}

}  // namespace

void ItemBtnController::OnEnable() {
    // After this, a choice made earlier no longer counts as this button's own, and
    // OnSelectLevelChange leaves it alone.
    isActive = false;
    BoosterButton::OnEnable();
    if (IsUnlocked()) ShowFirstTutorial();
}

void ItemBtnController::OnUpdate() {
    if (Input().WasPressed()) helperHand->SetActive(false);
}

void ItemBtnController::OnClick() {
    if (ExplainIfLocked()) return;

    // The level's list decides, not the old flag: tapping a chosen booster gives false here and
    // takes it out below.
    isActive = Stock() > 0 && !IsChosen();
    if (isActive) {
        PlaySfx(Sounds::BOOSTER);
        LevelDataController::instance->AddItem(itemId);
    } else {
        if (Stock() <= 0) GoShopping();
        LevelDataController::instance->RemoveItem(itemId);
    }
    Refresh();
}

void ItemBtnController::GoShopping() {
    if (onClickBuy) onClickBuy();
    if (DataController::instance->IsTutorialCompleted(EquipMark())) return;

    if (auto* shop = Find<IShopWindow>()) shop->SetOnShopClose(Guard([this] { ShowEquipTutorial(); }));
    NotePopupInFront();
}

void ItemBtnController::OnSelectLevelChange() {
    // Only this button's own choice is taken back, and a second call finds the flag cleared.
    if (!std::exchange(isActive, false)) return;
    LevelDataController::instance->RemoveItem(itemId);
    Refresh();
}

void ItemBtnController::ShowFirstTutorial() {
    if (Stock() <= 0) {
        // A booster with id 40 uses mark 41 for buying and 40 for equipping, so another booster
        // with id 41 would share a mark.
        if (!HasSeen(BuyMark(), OLD_BUY_MARK)) Teach(itemBuyTutorial, "buy", BuyMark(), ROW_AT_FIRST_SIGHT);
    } else if (!HasSeen(EquipMark(), OLD_EQUIP_MARK)) {
        Teach(itemEquipTutorial, "equip", EquipMark(), ROW_AT_FIRST_SIGHT);
        NotePopupInFront();
    }
}

void ItemBtnController::ShowEquipTutorial() {
    Teach(itemEquipTutorial, "equip", EquipMark(), ROW_AFTER_SHOPPING);
    if (itemEquipTutorial) NotePopupInFront();
}

bool ItemBtnController::HasSeen(int mark, std::string_view oldMark) const {
    // For booster 40 the old key is item_buy_tut40 or item_equip_tut40; a 1 there is copied to the
    // new mark before that is asked.
    if (Prefs().GetInt(fmt::format("{}{}", oldMark, itemId)) == 1) Mark(mark);
    return DataController::instance->IsTutorialCompleted(mark);
}

void ItemBtnController::Teach(const Tutorial& tutorial, std::string_view lesson, int mark, Vec2 rowPosition) {
    Host().analytics->LogEvent("tut_boost_level_select", {{std::string(lesson), itemId}});
    if (boosterRow && itemId == ItemType::AutoServe) boosterRow->localPosition = {rowPosition, 0};
    if (tutorial) tutorial(Guard([this] { OnClick(); }));
    // Marked when the lesson is due, even if its tutorial is left out or the player never taps.
    Mark(mark);
}

void ItemBtnController::ShowHelperHandTutorial() const {
    // The tag is set by Refresh, so the hand appears only for a recommended booster that is
    // unlocked and not yet ticked.
    if (recommendTag->IsActiveSelf()) helperHand->SetActive(true);
}

}  // namespace sizzlyn
