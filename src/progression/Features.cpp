/*
 * Gives the progression features one way to reach the menu, take rubies and ask about videos.
 */
#include "progression/Features.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"

namespace sizzlyn {

IMainMenu& Features::MainMenu() {
    return *Ref<IMainMenu>(Find<IMainMenu>());
}

bool Features::PayRubies(int price) {
    DataController& data = *DataController::instance;
    // A price equal to the purse can be paid: 5 out of 5 leaves 0. Without a shop window, a failed
    // payment just answers false.
    const bool canPay = data.Ruby() >= price;
    if (canPay) {
        data.AddRuby(-price);
    } else if (auto* shop = Find<IShopWindow>()) {
        shop->OpenShopPanel(IShopWindow::RUBY_TAB);
    }
    return canPay;
}

bool Features::IsVideoOffered(std::string_view adsName) {
    auto* ads = Find<ILevelAds>();
    return ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(adsName);
}

}  // namespace sizzlyn
