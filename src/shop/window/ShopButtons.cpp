/*
 * Handles the taps on the shop's simpler buttons: ruby piles, the end of ads and the subscription.
 * Purchases change the player's data and save it at once, and visibility is read back from that
 * data.
 */
#include "shop/window/ShopButtons.h"

#include "foundation/data/DataController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/panels/UIView.h"
#include "shop/Storefront.h"
#include "shop/window/ShopController.h"

namespace sizzlyn {

void ShopRubyBtnController::OnClickBuyRuby() const {
    constexpr float CLOSE_TOGETHER = 0.05f;
    Grant(CLOSE_TOGETHER);
}

void ShopRubyBtnController::OnClickShowMore() const {
    if (auto* shop = Owner().GetInParent<ShopController>()) shop->OnShowMore();
}

void BuyRubyBtnController::OnClick() const {
    // Lists that fail the check stop the purchase before anything is added or saved.
    if (!contents.CheckLists()) return;

    contents.AddWithEffects(Owner());
    DataController::instance->SaveData(true);
    contents.Report();
    // Comes last, because this button and its contents go with the popup.
    rootPanel->Destroy();
}

void ShopRemoveAds::ShowIfOnSale() const {
    Owner().SetActive(DataController::instance->RemoveAds() == 0);
}

void ShopRemoveAds::OnBtnBuyClick() const {
    DatabaseController::instance->SpawnRemoveAdsSuccessOverlay();
    DataController::instance->SetRemoveAds(1);
    DataController::instance->SaveData(true);
}

Routine ShopRemoveAds::DelayDeactive() const {
    // Once the flag is bought and saved, the check after this pause hides the button.
    co_await Seconds(0.1f);
    ShowIfOnSale();
}

void SubscribeController::OnStart() {
    // Before that level is won, the button is left in the state it already has.
    if (HasWon(BEGINS_AFTER)) SetSubscribeBtnActive(DataController::instance->Subcribed() != 1);
}

void SubscribeController::OnClickSubscribe() const {
    subcribePanel.Instantiate(PopupCanvas());
}

}  // namespace sizzlyn
