/*
 * Sells a bundle of one booster, either for rubies or as a free first claim. OnEnable reads the
 * lock, stock and price afresh each time the tile appears. A purchase changes and saves the data
 * first and then sends props to the icon, whose arrivals bring the stock label up to date.
 */
#include "shop/window/ShopItemBtnController.h"

#include <string>

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/base/Log.h"
#include "play/boosters/ItemMessagePanel.h"
#include "play/level/TooltipController.h"
#include "shop/PurchaseProp.h"
#include "shop/Storefront.h"
#include "shop/window/BouncingIcon.h"
#include "shop/window/ShopController.h"

namespace sizzlyn {

void ShopItemBtnController::OnCreate() {
    // The data already holds the whole bundle by then: with 2 in stock, the first landing shows 5.
    itemIcon->onArrival.Connect(*this, [this] { ShowStock(); });
}

void ShopItemBtnController::OnEnable() {
    const bool isUnlocked = DataController::instance->IsItemUnlocked(itemId);
    SetAvailable(*buyBtn, isUnlocked);
    itemIcon->Owner().isGrey = !isUnlocked;
    padlock->SetActive(!isUnlocked);
    ShowStock();
    ShowCost();
    // The tutorial comes up only in the level that unlocks the booster, while its free bundle is
    // unclaimed. Its tap goes through the same purchase as the button's.
    if (IsFree() && UnlocksAtCurrentLevel() && freeItemTutorialPanel)
        freeItemTutorialPanel(itemId, buyBtn->Owner(), Guard([this] { OnClickBuy(); }));
}

bool ShopItemBtnController::IsFree() const {
    const DataController& data = *DataController::instance;
    return canClaimFree && data.IsItemUnlocked(itemId) && !data.HasClaimFree(itemId);
}

bool ShopItemBtnController::UnlocksAtCurrentLevel() const {
    const LevelDataPtr& level = LevelDataController::instance->currentLevel;
    // Without a current level the answer is false.
    return level && level->Id() == DataController::instance->GetItemDataById(itemId)->GetUnlockCondition();
}

void ShopItemBtnController::ShowStock() const {
    itemCount->SetText(std::to_string(DataController::instance->GetItemQuantity(itemId)));
}

void ShopItemBtnController::ShowCost() const {
    rubyIcon->SetActive(!IsFree());
    if (IsFree()) return costText->SetKey("shop_free");
    costText->SetText(std::to_string(DataController::instance->GetItemCost(itemId)));
}

void ShopItemBtnController::OnClickBuy() {
    if (!IsLive()) return;

    DataController& data = *DataController::instance;
    const int cost = data.GetItemCost(itemId);
    // Checked before the free claim, so a booster without a cost is not given away either. Below
    // this line, a price of 0 can only mean a free claim.
    if (cost <= 0) return Log::Error("Booster {} has no cost, and is not sold", itemId);

    const int price = IsFree() ? 0 : cost;
    // With 10 rubies and a price of 12, nothing is taken and the ruby tab opens instead.
    if (data.Ruby() < price) {
        if (auto* shop = Find<ShopController>()) shop->OnClickRubyPanel();
        return;
    }

    data.SetRuby(data.Ruby() - price);
    // Must come before ShowCost, which would otherwise still call the next bundle free.
    if (price == 0) data.ClaimFree(itemId);
    data.AddItem(itemId, BUNDLE);
    // Saved before the props fly, so the purchase does not depend on the animation.
    data.SaveData(true);
    PlaySfx(Sounds::REWARD);
    FlyBundle();
    ShowCost();
    APIController::Instance->LogEventSpentRuby(price, "buy_item");
}

void ShopItemBtnController::FlyBundle() const {
    // The props take 0.25, 0.31 and 0.37 seconds, and so land one after another.
    for (int i = 0; i < BUNDLE; ++i)
        itemIcon->SpawnProp(itemId, buyBtn->Position())
            .ScatterTo(itemIcon->Position(), {.inSeconds = 0.25f + 0.06f * static_cast<float>(i)});
}

void ShopItemBtnController::OnClickInfo() const {
    const DataController& data = *DataController::instance;
    // A locked booster tells how to unlock it instead of showing its tip.
    if (data.IsItemUnlocked(itemId)) return tooltip->OnClickNormalTip();
    ItemMessagePanel::Tell(data.GetItemUnlockMessage(itemId));
}

}  // namespace sizzlyn
