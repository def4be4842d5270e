/*
 * Builds the popups, cards and controllers of the timed offers and wires them together. The sale,
 * starter, flash and zone panels share AddOffer: each builder adds a popup, fills its controller,
 * picks a look and a pack, and then keeps whichever labels the controller has to rewrite. Most
 * panels are handed over as builders with their numbers already bound, so they still need a parent
 * object to be built; the winter sale is built at once. Prices come from PriceList, which throws
 * for an unknown id, so every numbered slot needs a pack in the built-in catalogue.
 */
#include "scenes/shop/OfferPanels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Label.h"
#include "platform/base/Math.h"
#include "scenes/shop/PriceList.h"
#include "scenes/shop/ShopWidgets.h"
#include "shop/offers/ChristmasEventController.h"
#include "shop/offers/ChristmasPackController.h"
#include "shop/offers/DailyOfferItemController.h"
#include "shop/offers/DailyOfferPanelController.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/offers/FlashSalePanelController.h"
#include "shop/offers/StarterPackController.h"
#include "shop/offers/StarterPackPanelController.h"
#include "shop/offers/ZoneOfferController.h"
#include "shop/offers/ZoneOfferPanelController.h"
#include "shop/packs/PackContents.h"
#include "shop/packs/PackPanelController.h"
#include "shop/packs/Packs.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// AddZonePanel hands both symbol lists to the controller and leaves the two symbol pictures
// without art. The views point at literals, so they stay valid for the whole run.
constexpr std::array<std::string_view, 4> LEFT_SYMBOLS{"shop/zone_pizza", "shop/zone_sushi", "shop/zone_burger",
                                                       "shop/zone_taco"};
constexpr std::array<std::string_view, 4> RIGHT_SYMBOLS{"shop/zone_lifebuoy", "shop/zone_lantern", "shop/zone_cone",
                                                        "shop/zone_pie"};

// What sets one AddOffer panel apart from another. `banner` and `art` are views that own nothing,
// so give them literals or strings that outlive the call.
struct OfferLook {
    Words title;
    Words about;
    /// Under the contents: a countdown, or how long the offer lasts.
    Words note = Plain("");
    Skin skin = Skin::Red;
    std::string_view banner;
    std::string_view art;
    // Feeds both the discount sticker and the old price, so the two agree.
    int percentOff = 0;
};

// The pieces a caller may go on filling after AddOffer: the stage takes extra pictures, and either
// label can be passed to a controller as its countdown or name. They are references into the panel
// and last only as long as it does.
struct OfferParts {
    Object& stage;
    Label& about;
    Label& note;
};

// The two actions are kept apart so that closing need not mean leaving: the flash sale passes its
// quit prompt as `onClose`, while the others pass OnHide.
OfferParts AddOffer(Object& root, const OfferLook& look, const Pack& pack, Action onBuy, Action onClose) {
    Object& panel = AddPanel(root, {look.title, {1520, 860}, look.skin, std::move(onClose)});

    // The stage takes the left of the 1520 wide panel, from -700 to -140. The terms are centred on
    // 295 with a well 810 wide, from -110 to 700, which leaves a gap of 30. Widen one and the
    // other has to give way.
    Object& stage = AddPicture(panel, "Stage", {-420, -24, 560, 680}, look.banner).Owner();
    AddRays(stage, {0, -10, 540, 540}, Palette::WHITE);
    Animate(AddPicture(stage, "Pack", {0, -40, 528, 440}, look.art).Owner(), Motion::BOB);
    AddTwinkle(stage, {0, 0, 460, 480});
    AddDiscountSticker(stage, {Anchors::TOP_LEFT, 50, -50}, look.percentOff);

    Object& side = AddGroup(panel, "Terms", {295, 0});
    Label& about = AddText(side, "About", {0, 275, 800, 100}, look.about, HEADING.Sized(40));
    AddContents(AddInset(side, "Well", {0, 45, 810, 350}), Place::Inside(22), pack.contents);
    Label& note = AddText(side, "Note", {0, -175, 800, 60}, look.note, BODY.Sized(36));
    AddOldPrice(side, {-240, -286}, pack.price, look.percentOff);
    Animate(*AddPriceButton(side, {110, -292, 420, 136}, pack.price, std::move(onBuy)).object, Motion::PULSE);
    return {stage, about, note};
}

// `window` runs from 0 and picks the pack id, texts, colour and discount together. The `at` calls
// throw for a window beyond those lists.
StarterPackPanelController& AddStarterPanel(Ref<StarterPackController> starter, int window, Object& parent) {
    using Panel = StarterPackPanelController;
    auto& panel = AddPopup<Panel>(parent, "StarterPackPanel", CanvasKind::Camera);
    panel.starterPack = std::move(starter);
    panel.window = static_cast<StarterPackController::Window>(window);

    Pack pack = PriceList().At(StarterPackController::PACK_IDS.at(window));
    // The price stays the listed one, but the contents come from the controller, so the panel
    // shows what the controller reports. They are read through the panel because `starter` has
    // been moved from by now.
    pack.contents = panel.starterPack->Contents();
    const OfferLook look{.title = Key(fmt::format("starter_title_{}", window)),
                         .about = Key(fmt::format("starter_about_{}", window)),
                         .skin = std::array{Skin::Green, Skin::Blue, Skin::Purple}.at(window),
                         .banner = "shop/banner_meadow",
                         .art = "shop/basket",
                         .percentOff = StarterPackController::PERCENT_OFF.at(window)};
    // The look sets no note, so this label starts blank and serves as the countdown that the
    // controller writes.
    panel.countDownText =
        AddOffer(panel.Owner(), look, pack, Call<&Panel::OnClickBuy>(panel), Call<&Panel::OnHide>(panel)).note;
    return panel;
}

// The prompt between the sale's close button and really leaving. Leave calls the sale's OnHide,
// and Stay calls OnHideQuitPanel, which concerns the prompt alone.
Object& AddFlashQuitPanel(FlashSalePanelController& sale) {
    using Sale = FlashSalePanelController;
    Object& root = AddPopupRoot(sale.Owner(), "QuitPanel");
    // Starts hidden, since the sale itself has to be seen first.
    root.SetActive(false);
    // No close action is passed here, so the answer comes through one of the two buttons below.
    Object& panel = AddPanel(root, {.title = "flash_quit_title", .size = {1000, 600}});
    AddChef(panel, {-310, 55, 230, 320}, Chef::SAD);
    AddText(panel, "Message", {130, 55, 580, 240}, "flash_quit_message", HEADING.Sized(44));
    AddButton(panel, "Leave", {-220, -180, 400, 120},
              {.text = "flash_quit_leave", .skin = Skin::Red, .onClick = Call<&Sale::OnHide>(sale)});
    AddButton(panel, "Stay", {220, -180, 400, 120},
              {.text = "flash_quit_stay", .onClick = Call<&Sale::OnHideQuitPanel>(sale)});
    return root;
}

// `family` is counted from 1 and `variant` from 0, because Numbered adds one to the variant only.
// Family 2 with variant 0 looks up "flashsale2_1" behind the catalogue prefix.
FlashSalePanelController& AddFlashPanel(int family, int variant, Object& parent) {
    using Panel = FlashSalePanelController;
    auto& panel = AddPopup<Panel>(parent, "FlashSalePanel", CanvasKind::Camera);
    const Pack pack = PriceList().Numbered(fmt::format("flashsale{}_", family), variant);
    panel.packId = pack.id;
    panel.contents = pack.contents;
    panel.packValue = pack.price;
    panel.itemPropPrefab = AddPurchaseProp;

    // The 60 percent is fixed here, not worked out from the price list. A new configured price
    // changes the price button, but the sticker still says 60. The art list has three entries, so
    // a variant above 2 throws.
    const OfferLook look{.title = "flash_title",
                         .about = "flash_about",
                         .note = "flash_once",
                         .skin = Skin::Purple,
                         .banner = "shop/banner_storm",
                         .art = std::array{"shop/bag", "shop/stockpot", "shop/feast"}.at(variant),
                         .percentOff = 60};
    // The parts are not kept, because this panel has fixed texts and no countdown. The prompt is
    // added next, as OnShowQuitPanel needs `quitPanel`.
    AddOffer(panel.Owner(), look, pack, Call<&Panel::OnClickBuy>(panel), Call<&Panel::OnShowQuitPanel>(panel));
    panel.quitPanel = AddFlashQuitPanel(panel);
    return panel;
}

// One builder for each slot of the family, with only the parent left to supply. FlashFamily(3)[1]
// builds the panel for "flashsale3_2".
FlashSaleController::Family FlashFamily(int family) {
    FlashSaleController::Family panels;
    for (int variant = 0; variant < std::ssize(panels); ++variant)
        panels[variant] = std::bind_front(AddFlashPanel, family, variant);
    return panels;
}

// `variant` 0..3 stands for "zoneoffer1" to "zoneoffer4". The first two differ in pack but share
// the ruby bowl.
ZoneOfferPanelController& AddZonePanel(int variant, Object& parent) {
    using Panel = ZoneOfferPanelController;
    auto& panel = AddPopup<Panel>(parent, "ZoneOfferPanel", CanvasKind::Camera);
    const Pack pack = PriceList().Numbered("zoneoffer", variant);
    panel.contents = pack.contents;

    const OfferLook look{
        .title = "zone_offer_title",
        .about = Plain(""),
        .note = "zone_offer_once",
        .skin = Skin::Blue,
        .banner = "shop/banner_opening",
        .art = std::array{"shop/ruby_bowl", "shop/ruby_bowl", "shop/ruby_chest", "shop/ruby_cart"}.at(variant),
        .percentOff = 50};
    const OfferParts parts =
        AddOffer(panel.Owner(), look, pack, Call<&Panel::OnClickBuy>(panel), Call<&Panel::OnHide>(panel));
    // AddOffer drew this label with an empty text; here it becomes the package name, which the
    // controller has to supply.
    panel.packageNameTxt = parts.about;
    panel.leftZoneIconSprites = LEFT_SYMBOLS;
    panel.rightZoneIconSprites = RIGHT_SYMBOLS;
    // Both symbols are children of the stage, so they move with it, and they have no art until one
    // is set from the lists above.
    panel.leftZoneSymbol = AddPicture(parts.stage, "LeftSymbol", {-195, -255, 190, 190}, {});
    panel.rightZoneSymbol = AddPicture(parts.stage, "RightSymbol", {195, -255, 190, 190}, {});
    panel.japanSymbol1 = AddPicture(parts.stage, "Blossom1", {215, 235, 130, 130}, "shop/blossom").Owner();
    panel.japanSymbol2 = AddPicture(parts.stage, "Blossom2", {0, -295, 100, 100}, "shop/blossom").Owner();
    return panel;
}

// Shared by the gift and the packs. The height is also that of the row the packs stand in, so the
// cards fill it exactly.
constexpr Vec2 DAILY_CARD{440, 680};

// One spot for the watch button and the buy buttons. On a card 680 high it reaches from 32 to 148
// above the lower edge, and the contents begin 14 higher, at 162.
Place DailyButton() {
    return {Anchors::BOTTOM, 0, 90, 340, 116};
}

// The picture comes back without art: the gift sets it at once, and a pack leaves it to its
// controller.
struct DailyCard {
    Object& object;
    Image& picture;
};

// A place without a size gets DAILY_CARD through OrSized. That is why the gift passes just a
// position and the packs pass an empty place for the row to arrange.
DailyCard AddDailyCard(Object& parent, std::string name, const Place& place, std::string_view card, const Words& title,
                       const PackContents& contents) {
    Object& object = AddCard(parent, std::move(name), place.OrSized(DAILY_CARD), card);
    AddText(object, "Title", {0, 284, 380, 64}, title, HEADING.Sized(42));
    AddRays(object, {0, 120, 330, 330}, Palette::WHITE);
    Image& picture = AddPicture(object, "Pack", {0, 115, 342, 285}, {});
    AddContents(object, {0, -108, 400, 140}, contents);
    return {object, picture};
}

/// Veils a card and takes its taps. It answers the label that says why.
Label& AddCover(Object& card, const Words& reason) {
    Image& veil = AddPicture(card, "Cover", Anchors::FILL, "ui/card");
    veil.color = Palette::DIM;
    // Not interactable, so a tap ends here with no action instead of reaching the buy or watch
    // button beneath.
    veil.Owner().Add<Button>().interactable = false;
    // The label is a child of the veil. Callers rely on that: from the label, Owner().Parent() is
    // the cover itself.
    return AddText(veil.Owner(), "Reason", {0, 20, 380, 200}, reason, TITLE.Sized(52));
}

// `index` 0..4 is bounded by the gold list, whose `at` throws beyond it. Index 2 gives
// "dailyoffer3" with 5500 gold on a card named "DailyPack3".
DailyOfferItemController& AddDailyPack(int index, Object& parent) {
    constexpr std::array GOLD{500, 2500, 5500, 12000, 32000};
    Pack pack = PriceList().Numbered("dailyoffer", index);
    // Replaces the catalogue's gold before anything reads the pack, so the card and the
    // controller's contents show the same amount.
    pack.contents.goldAmount = GOLD.at(index);

    const DailyCard card = AddDailyCard(parent, fmt::format("DailyPack{}", index + 1), {}, "ui/card_gold",
                                        "daily_offer_pack", pack.contents);
    auto& item = card.object.Add<DailyOfferItemController>();
    item.contents = pack.contents;
    item.packValue = pack.price;
    item.iconPack = card.picture;
    item.iconPackSprites = {"shop/treasure_crate", "shop/treasure_chest"};
    AddPriceButton(card.object, DailyButton(), pack.price, Call<&DailyOfferItemController::OnClickBuyDailyOffer>(item));
    item.ribbon =
        AddSticker(card.object, "Ribbon", {Anchors::TOP_RIGHT, -36, -140, 170, 170}, "daily_offer_best").object;
    // Added last, after the price button it has to cover. Nothing here hides it, so that is up to
    // the controller.
    item.blur = AddCover(card.object, "offer_taken").Owner().Parent();
    return item;
}

// `index` picks only the art and the card's name; the pack is looked up by the caller. The
// discount is a fixed 50 percent, whatever the configured price.
ChristmasPackController& AddChristmasPack(Object& row, const Pack& pack, int index) {
    const std::string_view art = std::array{"shop/winter_stocking", "shop/winter_gift", "shop/winter_sleigh"}.at(index);
    Object& card = AddCard(row, fmt::format("WinterPack{}", index + 1), {0, 0, 400, 570});
    auto& item = card.Add<ChristmasPackController>();
    item.packSku = pack.id;
    item.contents = pack.contents;
    AddRays(card, {0, 115, 320, 320});
    // The first entry is the card's own image, so the background changes along with the pictures
    // on it. The rays and the buy button are not in these lists.
    item.packImageElements = {card.Get<Image>(), AddPicture(card, "Pack", {0, 115, 360, 300}, art),
                              AddPicture(card, "Ruby", {-100, -60, 72, 72}, "icons/ruby")};
    item.packTextElements = {AddText(card, "Amount", {40, -60, 200, 84}, pack.contents.rubyAmount, TITLE.Sized(64)),
                             AddOldPrice(card, {0, -124}, pack.price, 50)};
    item.buyBtn = AddPriceButton(card, {Anchors::BOTTOM, 0, 78, 320, 104}, pack.price,
                                 Call<&ChristmasPackController::OnCompleteBuyPack>(item))
                      .button;
    return item;
}

}  // namespace

// Level 0 has no suffix: pack 0 gives "pack1", and pack 4 at level 2 gives "pack5_sale2", each
// behind the catalogue prefix.
std::string SalePackId(int pack, int level) {
    return PriceList::IdOf(fmt::format("pack{}{}", pack + 1, level == 0 ? "" : fmt::format("_sale{}", level)));
}

// The lambda holds only the two numbers and looks up the prices when the panel is built, not when
// it is registered. Two neighbouring packs share a picture through pack / 2, so a pack above 7
// throws.
Template<PackPanelController> SalePackPanel(int pack, int level) {
    return [pack, level](Object& parent) -> PackPanelController& {
        using Panel = PackPanelController;
        auto& panel = AddPopup<Panel>(parent, "SalePackPanel", CanvasKind::Camera);
        const PriceList prices;
        const Pack listed = prices.At(SalePackId(pack, level));
        panel.packId = listed.id;
        panel.contents = listed.contents;
        panel.itemPropPrefab = AddPurchaseProp;

        // The origin pack is half of the full price, and its variants are measured against the same.
        const float fullPrice = std::max(2 * prices.At(SalePackId(pack, 0)).price, 1.0f);
        const std::string kind = level == 0 ? "origin" : std::to_string(level);
        // With an origin price of 5 the full price is 10: the origin shows 50 percent off, and a
        // variant at 2.50 shows 75. The floor of 1 avoids dividing by zero, and the clamp turns a
        // price above the full one into 0 and a free pack into 99. Fractions are cut off.
        const OfferLook look{.title = Key("sale_title_" + kind),
                             .about = Key("sale_about_" + kind),
                             .skin = level == 0 ? Skin::Gold : Skin::Red,
                             .banner = level == 0 ? "shop/banner_market" : "shop/banner_flames",
                             .art = std::array{"shop/bag", "shop/basket", "shop/stockpot", "shop/feast"}.at(pack / 2),
                             .percentOff = std::clamp(static_cast<int>(100 * (1 - listed.price / fullPrice)), 0, 99)};
        panel.countDownText =
            AddOffer(panel.Owner(), look, listed, Call<&Panel::OnClickBuy>(panel), Call<&Panel::OnHide>(panel)).note;
        return panel;
    };
}

StarterPackController& AddStarterPack(Object& parent) {
    auto& starter = AddGroup(parent, "StarterPack").Add<StarterPackController>();
    // Each builder carries a reference to this controller, as the panel asks it for the contents.
    // There must be no more slots than the lists in AddStarterPanel have entries.
    for (int window = 0; window < std::ssize(starter.starterPackPanels); ++window)
        starter.starterPackPanels[window] =
            std::bind_front(AddStarterPanel, Ref<StarterPackController>(starter), window);
    return starter;
}

FlashSaleController& AddFlashSale(Object& parent) {
    auto& sale = AddGroup(parent, "FlashSale").Add<FlashSaleController>();
    // These numbers become part of the catalogue ids, so they start at 1.
    sale.FS_01 = FlashFamily(1);
    sale.FS_02 = FlashFamily(2);
    sale.FS_03 = FlashFamily(3);
    sale.FS_04 = FlashFamily(4);
    return sale;
}

void SetUpZoneOffer(ZoneOfferController& offer, Object& buttonParent, const Place& buttonPlace) {
    const OfferButtonParts button = AddOfferButton(buttonParent, "ZoneOfferButton", buttonPlace,
                                                   {.text = "zone_offer_button",
                                                    .skin = Skin::Blue,
                                                    .onClick = Call<&ZoneOfferController::OnClickZoneOfferBtn>(offer)});
    offer.zoneOfferBtn = button.object;
    offer.zoneOfferBtnIcon = button.picture;
    // The list starts one past FIRST_RESTAURANT, so entry 0 belongs to FIRST_RESTAURANT + 1. The
    // names are appended, so a second call on the same offer would double them.
    for (int restaurant = ZoneOfferController::FIRST_RESTAURANT + 1; restaurant <= MAX_RESTAURANT; ++restaurant)
        offer.iconSprites.push_back(fmt::format("map/restaurant_{}", restaurant));
    for (int variant = 0; variant < std::ssize(offer.zoneOfferPanel); ++variant)
        offer.zoneOfferPanel[variant] = std::bind_front(AddZonePanel, variant);
}

DailyOfferPanelController& AddDailyOfferPanel(Object& parent) {
    using Panel = DailyOfferPanelController;
    auto& offer = AddPopup<Panel>(parent, "DailyOfferPanel", CanvasKind::Camera);
    Object& panel =
        AddPanel(offer.Owner(), {"daily_offer_title", {1520, 860}, Skin::Gold, Call<&Panel::OnHide>(offer)});

    // The gift covers -684 to -244 and the row of packs -220 to 684, which leaves 24 between them.
    const DailyCard gift =
        AddDailyCard(panel, "Gift", {-464, -24}, "ui/card_blue", "daily_offer_gift", Panel::VideoGift());
    gift.picture.SetArt("shop/treasure_gift");
    AddWatchButton(gift.object, DailyButton(), Call<&Panel::OnClickAds>(offer));
    offer.rewardTab = gift.object;
    // The reason is left blank for the controller to write. The label is stored first because the
    // cover is found through it.
    offer.adsBlurText = AddCover(gift.object, Plain(""));
    offer.adsBlur = offer.adsBlurText->Owner().Parent();

    // 904 is room for two cards of 440 and a gap of 24. The row starts empty: the loop below
    // stores builders, not cards.
    offer.ItemPanel = AddRow(panel, "Packs", {232, -24, 904, DAILY_CARD.y});
    for (int index = 0; index < std::ssize(offer.DailyOfferPrefabs); ++index)
        offer.DailyOfferPrefabs[index] = std::bind_front(AddDailyPack, index);
    return offer;
}

ChristmasEventController& AddChristmasEvent(Object& parent) {
    // Must match the three pictures in AddChristmasPack. Three cards of 400 with two gaps of 40
    // take 1280 of the row's 1300.
    constexpr int PACK_COUNT = 3;
    auto [event, root] = AddResidentPopup<ChristmasEventController>(parent, "WinterSale");
    event.eventPanel = root;
    // Only a size is passed, because the title ribbon and the close button are added by hand after
    // the winter picture.
    Object& panel = AddPanel(root, {.size = {1520, 900}});
    AddTwinkle(AddPicture(panel, "Night", {0, -10, 1420, 770}, "shop/banner_winter").Owner(), Place::Inside(30));
    AddRibbon(panel, "Title", {Anchors::TOP, 0, -18, 860, 0}, "christmas_title");
    AddCloseButton(panel, {Anchors::TOP_RIGHT, -34, -34}, Call<&ChristmasEventController::OnClickClose>(event));
    AddText(panel, "About", {0, 300, 1300, 70}, "christmas_about", OUTLINED);
    event.eventPanelCountDown = AddText(panel, "Countdown", {0, -362, 600, 56}, Plain(""), OUTLINED);

    Object& row = AddRow(panel, "Packs", {0, -42, 1300, 570}, 40);
    const PriceList prices;
    // The controllers are stored in catalogue order, "christmas1" first.
    for (int index = 0; index < PACK_COUNT; ++index)
        event.packControllers.emplace_back(AddChristmasPack(row, prices.Numbered("christmas", index), index));
    return event;
}

}  // namespace sizzlyn
