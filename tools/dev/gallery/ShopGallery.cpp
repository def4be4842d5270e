/*
 * Stages pictures of the shop, its offers, its video rewards and the offer to continue a lost
 * level. InMenu fixes the date, loads a player and visits the menu, while InLevel loads a player
 * and lets a level run out of time; both then run a staging and wait one second. A staging either
 * follows a list of taps or opens a panel directly where no button leads to the wanted state.
 * Stored marks and cool-downs are written before the panel that reads them is opened.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerState.h"
#include "foundation/data/content/ItemType.h"
#include "platform/time/DateTime.h"
#include "scenes/shop/ExchangePanels.h"
#include "scenes/shop/OfferPanels.h"
#include "shop/Storefront.h"
#include "shop/ads/IronsourceAdsController.h"
#include "shop/exchanges/FreeItemPanel.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/offers/FlashSalePanelController.h"
#include "shop/offers/StarterPackController.h"
#include "shop/packs/PackPanelController.h"
#include "shop/videos/AdsRewardController.h"
#include "shop/videos/FreeCoinPanelController.h"
#include "shop/videos/VideoCoolDown.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

using Staging = std::function<void(Driver&)>;

/// The menu on a weekday in winter, for a player to whom everything is on offer.
GalleryEntry InMenu(std::string name, Staging open) {
    return {std::move(name), [open = std::move(open)](Driver& game) {
                // The jump is the target moment minus the present one, so the entry lands on the
                // same date whenever it is run. It comes first, so that the loading, the stamp and
                // the menu below already see that date.
                game.Simulation().clock.JumpWallClock(
                    DateTime::FromCalendar(2027, 12, 1, 9).SecondsSince(Host().clock->UtcNow()));
                LoadPlayer(20);
                // Stamped after the player is loaded, so that loading cannot replace it, and
                // before the menu is built.
                StampNow(StarterPackController::STARTER_PACK_HASH);
                VisitMenu(game);
                open(game);
                game.Advance(1);
            }};
}

// The number of keys also tells a newcomer from an experienced player: with 0 keys the free
// Add_Seconds is left unclaimed, with 20 it has been used up already.
GalleryEntry InLevel(std::string name, int keys, Staging open) {
    return {std::move(name), [keys, open = std::move(open)](Driver& game) {
                LoadPlayer(keys);
                // Replaces whatever rubies the loaded player had, so it must follow LoadPlayer.
                DataController::instance->SetRuby(12);
                if (keys > 0) DataController::instance->ClaimFree(ItemType::Add_Seconds);
                RunOutOfTime(game);
                open(game);
                game.Advance(1);
            }};
}

// Follows the paths in order, with half a second after each so that the next one can lie on a
// panel just opened. An empty list gives a staging that does nothing, which is how the bare menu
// and the first continue offer are pictured. Three paths take 1.5 seconds, and the entry adds its
// own second.
Staging Taps(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Driver& game) {
        for (const std::string& path : paths) {
            game.TapPath(path);
            game.Advance(0.5);
        }
    };
}

void ShowFlashSale(Driver&) {
    Find<FlashSaleController>()->DisplayFlashSale(ItemType::Double_Coin);
}

void LeaveFlashSale(Driver& game) {
    ShowFlashSale(game);
    // Gives the sale time to open before its quit action is tapped.
    game.Advance(0.5);
    game.TapAction("FlashSalePanelController::OnShowQuitPanel");
}

// Puts the sale panel straight on the popup canvas, without going through a controller or a menu
// button. ShowLastCall does the same with other arguments.
void ShowSuperSale(Driver&) {
    SalePackPanel(2, 1).Instantiate(PopupCanvas());
}

void ShowLastCall(Driver&) {
    SalePackPanel(7, 2).Instantiate(PopupCanvas());
}

// Marks one pack and the gift as taken and stores the current day of the year with them. The clock
// has already jumped by now, so this is the day of the staged date. The button is tapped last,
// once the marks are in place.
void ShowDailyOfferTaken(Driver& game) {
    Prefs().SetInt(DailyOfferController::PACK_TAKEN[0], 1);
    Prefs().SetInt(DailyOfferController::GIFT_TAKEN, 1);
    Prefs().SetInt(PlayerState::DAY_OF_YEAR, Host().clock->LocalNow().DayOfYear());
    DataController::instance->SetRank(PlayerState::MAX_RANK);
    game.TapPath("DailyOfferButton");
}

void ShowLadderWaiting(Driver& game) {
    // The day is stored beside the count of 2, so that the count belongs to the staged day.
    Prefs().SetInt(AdsRewardController::DAY, Host().clock->LocalNow().DayOfYear());
    Prefs().SetInt(AdsRewardController::RECEIVED, 2);
    // The cool-down has to be running before the panel opens, as the picture is of the wait
    // between two videos.
    VideoCoolDown::Start("ads_reward_daily");
    game.TapPath("VideoRewards/Button");
}

void ShowTestAd(Driver& game) {
    // The ad controller is initialised here, before the first ad is asked for. Both callbacks are
    // null because nothing is to follow the ad, and the picture comes two seconds in, counting the
    // second that InMenu adds.
    IronsourceAdsController::Instance->Init();
    IronsourceAdsController::Instance->ShowVideoAds(nullptr, nullptr);
    game.Advance(1);
}

}  // namespace

GalleryEntries ShopGallery() {
    return {
        InMenu("shop_menu_buttons", Taps({})),
        InMenu("shop_packages", Taps({"ShopButton"})),
        InMenu("shop_boosters", Taps({"ShopButton", "Tabs/Boosters", "Booster102000/Info"})),
        InMenu("shop_rubies", Taps({"TopBar/Ruby"})),
        InMenu("shop_rubies_all", Taps({"TopBar/Ruby", "More/Button"})),
        InMenu("shop_starter", Taps({"StarterPackButton"})),
        InMenu("shop_starter_90", [](Driver&) { Find<StarterPackController>()->OpenStarterPackSale90(); }),
        InMenu("shop_starter_appreciation", [](Driver&) { Find<StarterPackController>()->OpenAppreciationPack(); }),
        InMenu("shop_sale_origin", Taps({"OriginPackButton"})),
        InMenu("shop_sale_super", ShowSuperSale),
        InMenu("shop_sale_last_call", ShowLastCall),
        InMenu("shop_flash", ShowFlashSale),
        InMenu("shop_flash_quit", LeaveFlashSale),
        InMenu("shop_zone_offer", Taps({"ZoneOfferButton"})),
        InMenu("shop_daily", Taps({"DailyOfferButton"})),
        InMenu("shop_daily_taken", ShowDailyOfferTaken),
        InMenu("shop_winter", Taps({"WinterSaleButton", "WinterPack1/Buy"})),
        InMenu("shop_ladder", Taps({"VideoRewards/Button"})),
        InMenu("shop_ladder_waiting", ShowLadderWaiting),
        InMenu("shop_free_gold",
               [](Driver&) { Template<FreeCoinPanelController>(AddFreeCoinPanel).Instantiate().Init(180); }),
        InMenu("shop_ruby_exchange",
               [](Driver&) {
                   // The callback does nothing, as the picture is taken before anybody accepts the
                   // exchange.
                   Find<UpgradeWithRubyPanel>()->Init(
                       1200, [] {}, "upgrade_machine");
               }),
        InMenu("shop_free_item",
               [](Driver&) { Template<FreeItemPanel>(AddFreeItemPanel).Instantiate().Init(ItemType::Add_Customers); }),
        InMenu("shop_test_ad", ShowTestAd),
        InLevel("shop_continue_first", 0, Taps({})),
        InLevel("shop_continue", 20, Taps({})),
        InLevel("shop_continue_rubies", 20, Taps({"Booster/Buy"})),
        InLevel("shop_continue_window", 20, Taps({"Booster/Buy", "BuyRubyPanel/Panel/Close"})),
    };
}

}  // namespace sizzlyn
