/*
 * Assembles the shop window: a resident popup with three tabs, a ruby balance and a page for each
 * tab. The package and booster pages are built at once under one group, while the ruby pages are
 * handed to the controller as templates together with that group. The balance and the tabs come
 * before the pages, because the cards keep references to their icons through a shared Counter. On
 * each card the controller is added before the button whose action is bound to it.
 */
#include "scenes/shop/ShopWindow.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/Icons.h"
#include "platform/base/Math.h"
#include "play/Descriptions.h"
#include "play/level/TooltipController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/shop/PriceList.h"
#include "scenes/shop/ShopWidgets.h"
#include "scenes/tutorials/MenuTutorials.h"
#include "shop/packs/Packs.h"
#include "shop/videos/ShopVideoController.h"
#include "shop/window/BouncingIcon.h"
#include "shop/window/ShopButtons.h"
#include "shop/window/ShopController.h"
#include "shop/window/ShopItemBtnController.h"
#include "shop/window/ShopPackController.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// Five tall cards just fit: 5 * 316 + 4 * 14 = 1636 of the 1640 across.
constexpr Vec2 PAGE_SIZE{1640, 640};
constexpr float CARD_GAP = 14;
constexpr Vec2 TALL_CARD{316, 630};
// Tied to the six pictures of RubyPileArt. A ruby page that shows fewer packs than this gets the
// card that leads to more.
constexpr int RUBY_PACKS = 6;

Place CardButton() {
    return {Anchors::BOTTOM, 0, 76, 276, 104};
}

/// What the pages need of the window.
struct Counter {
    // Decides whether a ruby page may hold the video tile.
    ShopSite site;
    // Sits on the icon of the balance at the top of the window.
    Ref<BouncingIcon> rubyIcon;
    // Sits on the tab of the boosters.
    Ref<BouncingIcon> itemIcon;
};

// Makes an icon a BouncingIcon, with AddPurchaseProp itself as the template of its props.
BouncingIcon& MakeTarget(Object& icon) {
    auto& target = icon.Add<BouncingIcon>();
    target.propPrefab = AddPurchaseProp;
    return target;
}

Object& AddPage(Object& parent, std::string name) {
    Object& page = AddGroup(parent, std::move(name), {Vec2(0), PAGE_SIZE});
    Animate(page, Motion::FADE_IN);
    return page;
}

// `index` counts from 0 and picks the picture, while the object name and the text key count from
// 1: index 0 is "Bundle1" with "shop_bundle_1". The first two cards are blue, the others gold. An
// index above 3 throws at the picture.
void AddPackage(Object& row, const Counter& counter, const Pack& pack, int index) {
    Object& card = AddCard(row, fmt::format("Bundle{}", index + 1), {Vec2(0), TALL_CARD},
                           index < 2 ? "ui/card_blue" : "ui/card_gold");
    auto& package = card.Add<ShopPackController>();
    package.contents = pack.contents;
    package.rubyIcon = counter.rubyIcon;
    package.itemIcon = counter.itemIcon;

    AddText(card, "Name", {0, 268, 290, 56}, Key(fmt::format("shop_bundle_{}", index + 1)), HEADING.Sized(34));
    AddRays(card, {0, 130, 250, 250}, Palette::WHITE);
    AddPicture(card, "Pack", {0, 138, 252, 210},
               std::array{"shop/bag", "shop/basket", "shop/stockpot", "shop/feast"}.at(index));
    AddCounter(card, "Rubies", {0, 2, 250, 54}, {.text = pack.contents.rubyAmount, .icon = "icons/ruby"});
    AddCounter(card, "Energy", {0, -56, 250, 54},
               {.text = Key("common_minutes", pack.contents.unlimitedEnergyTime), .icon = "icons/energy_unlimited"});
    // Passes on the items alone, because the rubies and the energy have their own counters above.
    AddContents(card, {0, -134, 290, 96}, {.itemIds = pack.contents.itemIds, .itemAmounts = pack.contents.itemAmounts});
    AddPriceButton(card, CardButton(), pack.price, Call<&ShopPackController::OnClickBuy>(package));
}

void AddNoAds(Object& row, const Pack& pack) {
    Object& card = AddCard(row, "NoAds", {Vec2(0), TALL_CARD}, "ui/card_green");
    AddText(card, "Name", {0, 268, 290, 56}, "shop_no_ads", HEADING.Sized(34));
    AddRays(card, {0, 130, 250, 250}, Palette::WHITE);
    AddPicture(card, "Picture", {0, 130, 200, 200}, "account/no_ads");
    AddText(card, "About", {0, -80, 270, 190}, "shop_no_ads_about", BODY.Sized(30));
    // Nothing but the button needs this controller, so it is added right where its action is
    // bound.
    AddPriceButton(card, CardButton(), pack.price, Call<&ShopRemoveAds::OnBtnBuyClick>(card.Add<ShopRemoveAds>()));
}

Object& AddPackagePage(Object& parent, const Counter& counter) {
    // Must not exceed the four pictures in AddPackage. With the card against ads this makes the
    // five that fill the row.
    constexpr int PACKAGES = 4;
    Object& page = AddPage(parent, "Packages");
    Object& row = AddRow(page, "Row", Anchors::FILL, CARD_GAP);
    const PriceList prices;
    for (int index = 0; index < PACKAGES; ++index) AddPackage(row, counter, prices.Numbered("bundle", index), index);
    AddNoAds(row, prices.Named("removeads"));
    return page;
}

// The controller sits on the card and not on the tip, so it stays active while the tip is switched
// off.
TooltipController& AddBoosterTip(Object& card, int itemId) {
    auto& tooltip = card.Add<TooltipController>();
    Object& tip = AddCard(card, "Tip", {0, 50, 360, 220}, "ui/card_gold");
    // At 360 across, the tip is wider than its card of 316 and reaches over the neighbours, hence
    // a layer apart from the cards.
    tip.layer = Layer::EFFECT;
    tip.SetActive(false);
    Animate(tip, Motion::POP_IN);
    tooltip.tipPanel = tip;
    tooltip.descriptionText =
        AddText(tip, "Description", Place::Inside(20, 14, 20, 26), BoosterDescription(itemId), BODY.Sized(30));
    return tooltip;
}

// Takes no Counter: the item's icon on the card itself is the target, and `rubyIcon` is the one on
// the buy button. `canClaimFree` is true for the boosters of the upper row and false for those of
// the lower.
void AddBooster(Object& row, int itemId, bool canClaimFree) {
    using Booster = ShopItemBtnController;
    Object& card = AddCard(row, fmt::format("Booster{}", itemId), {0, 0, TALL_CARD.x, 310}, "ui/card_blue");
    auto& booster = card.Add<Booster>();
    booster.itemId = itemId;
    booster.canClaimFree = canClaimFree;
    AttachTutorials(booster);

    // The name arrives as finished text, so Plain keeps it from being taken for a text key.
    // DataController::instance must exist before the window is built.
    AddText(card, "Name", {0, 118, 290, 46}, Plain(DataController::instance->GetItemName(itemId)), HEADING.Sized(30));
    AddGlow(card, {0, 30, 190, 190});
    booster.itemIcon = MakeTarget(AddPicture(card, "Icon", {0, 30, 130, 130}, Icons::OfItem(itemId)).Owner());
    booster.padlock = AddPicture(card, "Padlock", {-48, -6, 64, 64}, "icons/lock").Owner();
    AddText(card, "Bundle", {108, -10}, Key("booster_bundle", Booster::BUNDLE), OUTLINED);
    Object& stock = AddPicture(card, "Stock", {-106, 56, 76, 46}, "ui/pill_dark").Owner();
    booster.itemCount = AddText(stock, "Count", Anchors::FILL, 0, SMALL.Colored(Palette::WHITE));
    MakeTappable(AddPicture(card, "Info", {112, 56, 54, 54}, "icons/info").Owner(),
                 Call<&Booster::OnClickInfo>(booster));

    const ButtonParts buy =
        AddButton(card, "Buy", {Anchors::BOTTOM, 0, 66, 256, 96},
                  {.text = 0, .icon = "icons/ruby", .onClick = Call<&Booster::OnClickBuy>(booster)});
    booster.buyBtn = buy.button;
    booster.costText = buy.label;
    // The icon exists because the options above name one.
    booster.rubyIcon = buy.icon->Owner();
    booster.tooltip = AddBoosterTip(card, itemId);
}

Object& AddBoosterPage(Object& parent) {
    Object& page = AddPage(parent, "Boosters");
    // Shares its place with the package page, which is left on, so one of the two has to start
    // switched off.
    page.SetActive(false);
    // Rows 310 high with 320 between their places leave a gap of 10, and together take 630 of the
    // page's 640.
    Object& upper = AddRow(page, "BeforeLevel", {0, 160, PAGE_SIZE.x, 310}, CARD_GAP);
    for (const int itemId : LEVEL_BOOSTERS) AddBooster(upper, itemId, true);
    // These come with free units of their own, inside a level.
    Object& lower = AddRow(page, "InLevel", {0, -160, PAGE_SIZE.x, 310}, CARD_GAP);
    using namespace ItemType;
    for (const int itemId : {IceCream, Pudding, Add_Customers, Add_Seconds, Second_Chance})
        AddBooster(lower, itemId, false);
    return page;
}

// Like CardButton, but follows the card's width, since ruby cards shrink when a page holds many.
Place ButtonOn(Vec2 card) {
    return {Anchors::BOTTOM, 0, 76, card.x - 30, 104};
}

// `index` numbers the pack in the whole price list and not on the page, so a pack keeps its name
// and picture on whichever page it appears.
void AddRubyPack(Object& row, const Counter& counter, const Pack& pack, int index, Vec2 size) {
    Object& card = AddPileCard(row, fmt::format("Ruby{}", index + 1), size, RubyPileArt(index),
                               pack.contents.rubyAmount, "ui/card_gold");
    auto& button = card.Add<ShopRubyBtnController>();
    button.contents = pack.contents;
    button.rubyIcon = counter.rubyIcon;
    AddPriceButton(card, ButtonOn(size), pack.price, Call<&ShopRubyBtnController::OnClickBuyRuby>(button));
}

void AddVideoTile(Object& row, Vec2 size) {
    using Tile = ShopVideoController;
    // The range shown comes from the controller's own constants, so text and reward limits change
    // together.
    Object& card = AddPileCard(row, "Video", size, "shop/ruby_video",
                               Key("shop_video_range", Tile::FEWEST_RUBIES, Tile::MOST_RUBIES), "ui/card_blue");
    AddText(card, "Name", {Anchors::TOP, 0, -52, size.x - 24, 76}, "shop_free_rubies", HEADING.Sized(34));
    auto& tile = card.Add<Tile>();
    const ButtonParts watch =
        AddButton(card, "Watch", ButtonOn(size),
                  {.text = "shop_watch_video", .skin = Skin::Blue, .onClick = Call<&Tile::OnClickClaim>(tile)});
    tile.watchBtn = watch.button;
    // The button's label doubles as the status line.
    tile.statusText = watch.label;
}

void AddMoreCard(Object& row, Vec2 size) {
    Object& card = AddCard(row, "More", {Vec2(0), size});
    AddPicture(card, "Picture", {0, 70, 200, 200}, "icons/shop");
    AddText(card, "About", {Anchors::BOTTOM, 0, 178, size.x - 30, 84}, "shop_more_about", BODY.Sized(32));
    // This controller gets no contents and no ruby icon, as only its OnClickShowMore is bound
    // here.
    AddButton(card, "Button", ButtonOn(size),
              {.text = "shop_more",
               .skin = Skin::Purple,
               .onClick = Call<&ShopRubyBtnController::OnClickShowMore>(card.Add<ShopRubyBtnController>())});
}

/// `count` packs from the one at `first`. A page that does not show them all ends with the way to the rest.
Template<> RubyPage(Counter counter, int first, int count, bool hasVideo) {
    // Settled once, when the template is made: in a level the tile is dropped whatever the caller
    // asked for.
    hasVideo = hasVideo && counter.site == ShopSite::Menu;
    // Runs whenever a page is wanted, after this call has returned, so the counter and the numbers
    // are captured by value.
    return [counter = std::move(counter), first, count, hasVideo](Object& parent) -> Object& {
        const bool hasMore = count < RUBY_PACKS;
        const auto cards = static_cast<float>(count + hasVideo + hasMore);
        // n cards and n - 1 gaps fill the page, so a card is (1640 + 14) / n - 14 wide. Three
        // packs, the video and the way to more make five: 316.8, cut to 316. Six packs and the
        // video make seven: about 222.
        const Vec2 size{std::min((PAGE_SIZE.x + CARD_GAP) / cards - CARD_GAP, TALL_CARD.x), 540};

        Object& page = AddPage(parent, "Rubies");
        Object& row = AddRow(page, "Row", Anchors::FILL, CARD_GAP);
        if (hasVideo) AddVideoTile(row, size);
        const PriceList prices;
        // `first + count` may not pass RUBY_PACKS, or RubyPileArt throws.
        for (int index = first; index < first + count; ++index)
            AddRubyPack(row, counter, prices.Numbered("ruby", index), index, size);
        if (hasMore) AddMoreCard(row, size);
        return page;
    };
}

}  // namespace

ShopController& AddShopWindow(Object& parent, ShopSite site) {
    using Shop = ShopController;
    auto [shop, root] = AddResidentPopup<Shop>(parent, "Shop");
    shop.shopPanel = root;
    Object& panel = AddPanel(root, {"shop_title", {1760, 950}, Skin::Red, Call<&Shop::OnHide>(shop)});

    shop.tabs =
        AddTabs(panel, "Tabs", {-220, 332, 1200, 96},
                {{"Packages", "shop_tab_packages", "icons/gift", Call<&Shop::OnClickPackagePanel>(shop)},
                 {"Boosters", "shop_tab_items", "icons/booster_instant_cook", Call<&Shop::OnClickItemPanel>(shop)},
                 {"Rubies", "shop_tab_rubies", "icons/ruby", Call<&Shop::OnClickRubyPanel>(shop)}});
    const IconTextParts rubies = AddCounter(panel, "Balance", {620, 332, 330, 84}, {.text = 0, .icon = "icons/ruby"});
    shop.rubyText = rubies.label;
    // The tab constant counts from one and the array from zero. Reordering the tabs above without
    // changing Shop::ITEM_TAB would put the target on another tab.
    const Counter counter{site, MakeTarget(rubies.icon->Owner()), MakeTarget(shop.tabs[Shop::ITEM_TAB - 1]->Owner())};
    AddText(panel, "NoPayment", {0, -398, 1600, 44}, "shop_no_payment", SMALL);

    Object& pages = AddGroup(panel, "Pages", {0, -52});
    shop.packagePanel = AddPackagePage(pages, counter);
    shop.itemPanel = AddBoosterPage(pages);
    shop.rubyPanelContainer = pages;
    // On the menu the first three end up with the video, three packs and the way to more. The last
    // two show four packs and no video, which is again five cards.
    shop.rubyPanelPrefabs = {RubyPage(counter, 0, 3, true), RubyPage(counter, 0, 3, true),
                             RubyPage(counter, 1, 3, true), RubyPage(counter, 1, 4, false),
                             RubyPage(counter, 2, 4, false)};
    shop.rubyPanelFullWithAds = RubyPage(counter, 0, RUBY_PACKS, true);
    shop.rubyPanelFullWithoutAds = RubyPage(counter, 0, RUBY_PACKS, false);
    return shop;
}

}  // namespace sizzlyn
