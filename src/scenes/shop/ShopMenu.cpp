/*
 * Fills the menu with the shop window, the offers and the buttons that open them. The helpers
 * follow one pattern: make the controller, add a button that calls it, then give the controller
 * that button and its labels so it can update them. Many popups are registered as builders for
 * later. The menu's root, camera canvas, bottom row, shop slot and settings links must be in place
 * before AddShop runs, since the helpers read them straight away.
 */
#include "scenes/shop/ShopMenu.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/panels/UIView.h"
#include "menus/settings/SubcribePanelController.h"
#include "platform/base/Math.h"
#include "scenes/GameSettings.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/SettingsScreens.h"
#include "scenes/shop/ExchangePanels.h"
#include "scenes/shop/OfferPanels.h"
#include "scenes/shop/ShopWidgets.h"
#include "scenes/shop/ShopWindow.h"
#include "shop/offers/ChristmasEventController.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/StarterPackController.h"
#include "shop/offers/ZoneOfferController.h"
#include "shop/packs/PacksLogicController.h"
#include "shop/videos/FreeRubyVideoRewards.h"
#include "shop/window/ShopButtons.h"
#include "shop/window/ShopController.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// The packs 0..7 that SalePackId and SalePackPanel accept. A larger count would register builders
// that throw when used.
constexpr int SALE_SLOTS = 8;

// Answers the label so that a caller can hand it to a controller; the starter pack does so with a
// blank text, while the sale button keeps a fixed one.
Label& AddSaleTag(Object& button, const Words& text) {
    Label& label = *AddSticker(button, "Tag", {Anchors::TOP_LEFT, 4, -30, 112, 112}, text).label;
    label.fontSize = MIN_TEXT_SIZE;
    label.Owner().size = Vec2(-10);
    return label;
}

void AddWindowAndButton(MenuScene& menu) {
    ShopController& shop = AddShopWindow(*menu.cameraCanvas, ShopSite::Menu);
    // Set before the button below, which reuses `onGoldClick` and so opens the same tab as a click
    // on the gold.
    menu.onGoldClick = Call<&ShopController::OpenShopPanel>(shop, ShopController::PACKAGE_TAB);
    menu.onRubyClick = Call<&ShopController::OpenShopPanel>(shop, ShopController::RUBY_TAB);
    AddRoundButton(*menu.shopSlot, "ShopButton", {Vec2(0), SizeOf(*menu.shopSlot)},
                   {.text = "shop_title", .icon = "icons/shop", .skin = Skin::Gold, .onClick = menu.onGoldClick});
}

void AddStarterButton(MenuScene& menu) {
    StarterPackController& starter = AddStarterPack(*menu.cameraCanvas);
    // The caption is blank because it serves as the countdown, which the controller writes.
    const OfferButtonParts button = AddOfferButton(
        *menu.bottomRow, "StarterPackButton", {},
        {.text = Plain(""), .icon = "shop/basket", .onClick = Call<&StarterPackController::OnClickOpenPanel>(starter)});
    starter.starterPackBtn = button.object;
    starter.starterPackCountdown = button.caption;
    starter.saleTag = AddSaleTag(*button.object, Plain(""));
}

// Both sale buttons call the same method without saying which was pressed. The animator sits on
// the picture, so it is separate from the button object.
PacksLogicController::Icon AddSaleButton(Object& column, PacksLogicController& sales, std::string name, Skin skin,
                                         std::string_view art) {
    const OfferButtonParts button =
        AddOfferButton(column, std::move(name), {},
                       {.text = Plain(""),
                        .icon = art,
                        .skin = skin,
                        .onClick = Call<&PacksLogicController::OnClickOpenPackPanel>(sales)});
    return {button.object, button.caption, button.picture->Owner().Add<Animator>("ui/offer")};
}

void AddSalePacks(MenuScene& menu) {
    auto& sales = menu.root.AddChild("SalePacks").Add<PacksLogicController>();
    sales.shopBtn = menu.shopSlot;
    // Entry 0 is the origin pack and entry 1 the sale pack. The tag below relies on that order,
    // and the braces also add the buttons to the row from left to right.
    sales.packIcons = {AddSaleButton(*menu.bottomRow, sales, "OriginPackButton", Skin::Gold, "shop/stockpot"),
                       AddSaleButton(*menu.bottomRow, sales, "SalePackButton", Skin::Red, "shop/bag")};
    AddSaleTag(*sales.packIcons[1].button, "sale_button");

    // Pointers, so the loop fills the controller's own lists rather than copies. The position is
    // the level passed to SalePackId: list 2 with pack 4 receives "pack5_sale2". In all 24 ids are
    // stored, each with its builder.
    const std::array levels{&sales.originPacks, &sales.salePacksLevel1, &sales.salePacksLevel2};
    for (int level = 0; level < std::ssize(levels); ++level)
        for (int pack = 0; pack < SALE_SLOTS; ++pack)
            levels[level]->push_back({SalePackId(pack, level), SalePackPanel(pack, level)});
}

void AddDailyOffer(MenuScene& menu) {
    auto& daily = menu.root.AddChild("DailyOffer").Add<DailyOfferController>();
    const OfferButtonParts button = AddOfferButton(*menu.bottomRow, "DailyOfferButton", {},
                                                   {.text = Plain(""),
                                                    .icon = "shop/treasure_crate",
                                                    .skin = Skin::Purple,
                                                    .onClick = Call<&DailyOfferController::OnClickShowPanel>(daily)});
    daily.dailyOfferBtn = button.object;
    daily.coundownTime = button.caption;
    // Stores the builder only; the panel and its cards are not made here.
    daily.dailyOfferPrefab = AddDailyOfferPanel;
}

void AddWinterSale(MenuScene& menu) {
    ChristmasEventController& event = AddChristmasEvent(*menu.cameraCanvas);
    const OfferButtonParts button =
        AddOfferButton(*menu.bottomRow, "WinterSaleButton", {},
                       {.text = "christmas_button",
                        .icon = "shop/winter_gift",
                        .skin = Skin::Blue,
                        .onClick = Call<&ChristmasEventController::OnClickOpenPanel>(event)});
    event.eventBtn = button.object;
    // This button's caption holds a fixed text, so the countdown needs a label of its own at the
    // top edge.
    event.eventBtnCountdown =
        AddText(*button.object, "Countdown", {Anchors::TOP, 0, 18, 200, 44}, Plain(""), OUTLINED.Sized(28));
}

void AddVideoLadder(MenuScene& menu) {
    // The controller lives on this slot and the button is its child, so hiding the button would
    // leave the controller's object active. The slot takes the button's size to keep its room in
    // the row.
    Object& slot = AddGroup(*menu.bottomRow, "VideoRewards", {Vec2(0), MenuScene::BUTTON_SIZE});
    auto& videos = slot.Add<FreeRubyVideoRewards>();
    videos.adsRewardPanel = AddVideoLadderPanel;
    const OfferButtonParts button =
        AddOfferButton(slot, "Button", {},
                       {.text = "ladder_button",
                        .icon = "shop/ruby_video",
                        .onClick = Call<&FreeRubyVideoRewards::OnClickShowAdsPanel>(videos)});
    videos.notification = AddBadge(*button.object, "Badge", {Anchors::TOP_RIGHT, -12, -12}).object;
}

void AddSubscription(MenuScene& menu) {
    auto& club = menu.root.AddChild("Subscription").Add<SubscribeController>();
    club.subscribeBtn = AddOfferButton(*menu.bottomRow, "SubscribeButton", {},
                                       {.text = "shop_club",
                                        .icon = "icons/chef_hat",
                                        .skin = Skin::Purple,
                                        .onClick = Call<&SubscribeController::OnClickSubscribe>(club)})
                            .object;
    // Hidden from the start; showing it is left to the controller.
    club.subscribeBtn->SetActive(false);
    // The links are copied into the builder, which may run after this function has returned, so it
    // doesn't depend on `menu` still being there.
    club.subcribePanel = [links = menu.settings.links](Object& parent) -> UIView& {
        return AddSubscriptionPanel(parent, links);
    };
}

}  // namespace

// The order of the calls is the order in which buttons join the bottom row: starter, two sale
// packs, zone, daily, subscription, winter, videos. The ruby upgrade panel and the flash sale get
// no button here.
void AddShop(MenuScene& menu) {
    AddWindowAndButton(menu);
    AddUpgradeWithRubyPanel(*menu.cameraCanvas);
    AddFlashSale(*menu.cameraCanvas);

    AddStarterButton(menu);
    AddSalePacks(menu);
    SetUpZoneOffer(menu.root.AddChild("ZoneOffer").Add<ZoneOfferController>(), *menu.bottomRow, {});
    AddDailyOffer(menu);

    AddSubscription(menu);
    AddWinterSale(menu);
    AddVideoLadder(menu);
}

}  // namespace sizzlyn
