/*
 * Builds the popups in which the player trades rubies, videos or gifts for boosters, gold or more
 * rubies. They follow one pattern: create the popup with its controller, add a panel with a title
 * and mostly a close handler, then store the widgets that change in the controller. Amounts start
 * at 0 or blank, and the click handlers lead back into the controllers. The continue panel also
 * takes the ruby panel's builder, so that rubies can be bought from within it.
 */
#include "scenes/shop/ExchangePanels.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Label.h"
#include "play/boosters/GamePlayBuyRuby.h"
#include "play/boosters/OfferCycle.h"
#include "play/panels/EndGameItemPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/shop/OfferPanels.h"
#include "scenes/shop/PriceList.h"
#include "scenes/shop/ShopWidgets.h"
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"
#include "shop/exchanges/FreeItemPanel.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"
#include "shop/offers/ZoneOfferController.h"
#include "shop/packs/Packs.h"
#include "shop/videos/AdsRewardBtnController.h"
#include "shop/videos/AdsRewardController.h"
#include "shop/videos/FreeCoinPanelController.h"
#include "shop/window/ShopButtons.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// Returns the parts of a card to the caller that wires them up. The members are references, so
// they are good for as long as the card exists.
struct Choice {
    Object& card;
    Image& icon;
    Label& description;
};

// One place for the use, buy and watch buttons, so that they line up across the two cards.
Place ChoiceButton() {
    return {Anchors::BOTTOM, 0, 92, 360, 120};
}

// Makes a card with a pulsing icon and a line of text, both still empty, centred at the given x.
Choice AddChoice(Object& panel, std::string name, float x, std::string_view art) {
    Object& card = AddCard(panel, std::move(name), {x, -10, 480, 500}, art);
    AddRays(card, {0, 100, 290, 290}, Palette::WHITE);
    Image& icon = AddPicture(card, "Icon", {0, 105, 200, 200}, {});
    Animate(icon.Owner(), Motion::PULSE);
    return {card, icon, AddText(card, "Description", {0, -50, 440, 76}, Plain(""), HEADING)};
}

void AddBoosterChoice(BuyOrWatchAdsItemPanel& offer, Object& panel) {
    using Offer = BuyOrWatchAdsItemPanel;
    // The card is 480 wide and starts in the middle, spanning -240 to 240. The video card is
    // centred at 260 and begins at 20, so the two overlap unless this one is moved to the left
    // while both are shown.
    const Choice booster = AddChoice(panel, "Booster", 0, "ui/card_gold");
    offer.buyOrUseItem = booster.card;
    offer.itemIcon = booster.icon;
    offer.descriptionText = booster.description;
    offer.itemQuantity = AddBadge(booster.card, "Stock", {130, 180, 84, 68}, 0).label;
    // Use and Buy lie on the same spot of the card. Which one should show depends on whether the
    // player has the booster in stock.
    offer.useItem = AddButton(booster.card, "Use", ChoiceButton(),
                              {.text = "gp_item_use", .onClick = Call<&Offer::OnClickUseItem>(offer)})
                        .object;
    offer.buyItem =
        AddButton(booster.card, "Buy", ChoiceButton(),
                  {.text = Offer::PRICE, .icon = "icons/ruby", .onClick = Call<&Offer::OnClickBuyAndUseItem>(offer)})
            .object;
}

// Makes the card for one ruby pack from the price list. The index counts from 0 and the object's
// name from 1, so index 0 gives "Ruby1".
Object& AddRubyChoice(Object& row, const PriceList& prices, int index, Object& popup) {
    const Pack pack = prices.Numbered("ruby", index);
    Object& card = AddPileCard(row, fmt::format("Ruby{}", index + 1), {380, 540}, RubyPileArt(index),
                               pack.contents.rubyAmount, "ui/card_blue");
    auto& button = card.Add<BuyRubyBtnController>();
    // The button needs the contents to know what is being bought, and the popup to know which
    // panel it belongs to.
    button.contents = pack.contents;
    button.rootPanel = popup;
    AddPriceButton(card, {Anchors::BOTTOM, 0, 84, 320, 110}, pack.price, Call<&BuyRubyBtnController::OnClick>(button));
    return card;
}

// Makes one step of the video ladder. The controller is added to the tile itself, and the tick is
// a child of it.
AdsRewardBtnController& AddRung(Object& panel, int index, float x) {
    const IconTextParts tile = AddTile(panel, fmt::format("Reward{}", index + 1), {x, 80, 190, 190}, {}, Plain(""));
    auto& rung = tile.object->Add<AdsRewardBtnController>();
    rung.rewardImage = tile.icon;
    rung.itemQuantityText = tile.label;
    rung.tick = AddPicture(*tile.object, "Tick", {0, -52, 92, 92}, "icons/tick").Owner();
    return rung;
}

}  // namespace

BuyOrWatchAdsItemPanel& AddContinuePanel(Object& parent) {
    using Offer = BuyOrWatchAdsItemPanel;
    auto& offer = AddPopup<Offer>(parent, "ContinuePanel", CanvasKind::Camera);
    offer.adsName = "levelBooster";
    offer.propPrefab = AddPurchaseProp;
    // The controller's OfferCycle is added to the same object as the controller, and gets the ruby
    // panel as a builder, not as a finished popup.
    offer.offers = offer.Owner().Add<OfferCycle>();
    offer.offers->rubyPanelPrefab = AddBuyRubyPanel;

    // The options are given by position here, so they must keep the order title, size, ribbon and
    // close handler.
    Object& panel =
        AddPanel(offer.Owner(), {"continue_title", {1180, 880}, Skin::Purple, Call<&Offer::OnClickClose>(offer)});
    offer.tittle = AddText(panel, "Reason", {0, 296, 1040, 100}, "continue_reason", BODY);
    AddBoosterChoice(offer, panel);

    const Choice video = AddChoice(panel, "Video", 260, "ui/card_blue");
    offer.freeItem = video.card;
    offer.itemIconAds = video.icon;
    offer.adsDescriptionText = video.description;
    AddWatchButton(video.card, ChoiceButton(), Call<&Offer::OnClickWatchAds>(offer));

    const IconTextParts rubies =
        AddCounter(panel, "Rubies", {0, -330, 330, 84},
                   {.text = 0, .icon = "icons/ruby", .onClick = Call<&Offer::ShowPackInGame>(offer)});
    offer.rubyText = rubies.label;
    // This is the object of the ruby icon, not the whole counter around it.
    offer.rubyBar = rubies.icon->Owner();
    // On the frame's edge, so that it plainly belongs to the popup rather than to the kitchen behind it.
    SetUpZoneOffer(panel.Add<ZoneOfferGamePlay>(), panel, {Anchors::RIGHT, 10, 0});
    return offer;
}

FreeItemPanel& AddFreeItemPanel(Object& parent) {
    auto& gift = AddPopup<FreeItemPanel>(parent, "FreeItemPanel", CanvasKind::Camera);
    // No close handler is given, so the claim button is the one way out that is wired up here.
    Object& panel = AddPanel(gift.Owner(), {.title = "free_item_title", .ribbon = Skin::Green});
    const Showcase showcase = AddBoosterShowcase(panel);
    gift.itemIcon = showcase.icon;
    gift.description = showcase.description;
    // The number in the text comes from FREE_BOOSTERS, so the wording follows that constant.
    AddText(panel, "Bundle", {-175, -20}, Key("booster_bundle", EndGameItemPanel::FREE_BOOSTERS), TITLE.Sized(68));
    AddButton(panel, "Claim", {0, -200, 380, 130},
              {.text = "free_item_claim", .onClick = Call<&FreeItemPanel::OnClickClaimFreeItem>(gift)});
    return gift;
}

UpgradeWithRubyPanel& AddUpgradeWithRubyPanel(Object& parent) {
    using Exchange = UpgradeWithRubyPanel;
    // The helper returns two things: the controller, and the root below which the visible panel is
    // built. The controller keeps the root in its panel field.
    auto [exchange, root] = AddResidentPopup<Exchange>(parent, "RubyExchange");
    exchange.panel = root;
    Object& panel = AddPanel(root, {"ruby_upgrade_title", {1040, 720}, Skin::Gold, Call<&Exchange::OnHide>(exchange)});
    Object& well = AddInset(panel, "Well", {0, 70, 920, 350});
    AddRays(well, {-265, 0, 340, 340});
    AddPicture(well, "Coins", {-265, 0, 300, 250}, "icons/gold_pile_2");
    AddText(well, "About", {165, 65, 520, 180}, "ruby_upgrade_about");
    exchange.goldAmount = AddCounter(well, "Gold", {165, -90, 440, 84}, {.text = 0, .icon = "icons/coin"}).label;
    // The price in rubies is the label of the upgrade button itself, so writing to rubyAmount
    // changes what the button shows.
    exchange.rubyAmount =
        AddButton(panel, "Upgrade", {0, -215, 380, 130},
                  {.text = 0, .icon = "icons/ruby", .onClick = Call<&Exchange::OnClickUpgrade>(exchange)})
            .label;
    return exchange;
}

GamePlayBuyRuby& AddBuyRubyPanel(Object& parent) {
    auto& offer = AddPopup<GamePlayBuyRuby>(parent, "BuyRubyPanel", CanvasKind::Camera);
    Object& panel =
        AddPanel(offer.Owner(), {"shop_short_title", {960, 730}, Skin::Red, Call<&GamePlayBuyRuby::OnHide>(offer)});
    // The cards are 380 wide and centred at -205 and 205, which leaves a gap of 30 between the
    // pair.
    Object& first = AddGroup(panel, "First", {-205, -25});
    Object& second = AddGroup(panel, "Second", {205, -25});
    const PriceList prices;
    // The smaller of the two packs, by player class.
    for (const int smaller : {0, 0, 1, 2, 3}) {
        // Both lists have one entry per player class, and the same index in both gives a matching
        // pair: classes 0 and 1 get packs 0 and 1, class 2 gets packs 1 and 2, and class 4 gets
        // packs 3 and 4. The price list therefore needs five ruby packs. The cards of a group lie
        // on top of each other, so a single pair should be left visible.
        offer.firstPacks.emplace_back(AddRubyChoice(first, prices, smaller, offer.Owner()));
        offer.secondPacks.emplace_back(AddRubyChoice(second, prices, smaller + 1, offer.Owner()));
    }
    return offer;
}

AdsRewardController& AddVideoLadderPanel(Object& parent) {
    using Ladder = AdsRewardController;
    constexpr float STEP = 216;
    auto& ladder = AddPopup<Ladder>(parent, "VideoLadder", CanvasKind::Camera);
    Object& panel =
        AddPanel(ladder.Owner(), {"ladder_title", {1300, 780}, Skin::Purple, Call<&Ladder::OnClose>(ladder)});
    AddText(panel, "About", {0, 258, 1160, 70}, "ladder_about", BODY.Sized(36));
    AddInset(panel, "Well", {0, 45, 1180, 330});

    // The mark is one STEP wide, so it frames a single rung wherever it is moved. It starts in the
    // middle of the row.
    ladder.nextMark = AddCard(panel, "Next", {0, 78, 216, 224}, "ui/card_gold");
    Animate(*ladder.nextMark, Motion::PULSE);
    for (int i = 0; i < Ladder::ROW_LENGTH; ++i) {
        // The division drops the remainder, which centres a row of odd length. With a length of 5,
        // say, the values run from -2 to 2 and the rungs lie at -432, -216, 0, 216 and 432. An
        // even length would shift the row half a step to the left.
        const int fromMiddle = i - Ladder::ROW_LENGTH / 2;
        ladder.AdsRewardPanel[i] = AddRung(panel, i, STEP * static_cast<float>(fromMiddle));
    }
    // The bar is as long as all the steps together, so a rung stands over the middle of its own
    // equal share of it.
    ladder.progress = AddBar(panel, "Progress", {0, -74, STEP * Ladder::ROW_LENGTH, 44}, {.skin = Skin::Gold}).fill;

    // Caption and time share one row object, so hiding timeLeftGo removes both.
    ladder.timeLeftGo = AddRow(panel, "TimeLeft", {0, -162, 900, 56}, 16);
    AddText(*ladder.timeLeftGo, "Caption", {0, 0, 440, 56}, "ladder_next", BODY.Right());
    ladder.rewardTimeText = AddText(*ladder.timeLeftGo, "Time", {0, 0, 360, 56}, Plain(""), HEADING.Sized(42).Left());
    // The controller keeps the button component and not its object, unlike the fields above that
    // take an Object.
    ladder.watchBtn = AddWatchButton(panel, {0, -268, 420, 130}, Call<&Ladder::OnClickClaim>(ladder)).button;
    return ladder;
}

FreeCoinPanelController& AddFreeCoinPanel(Object& parent) {
    using Offer = FreeCoinPanelController;
    auto& offer = AddPopup<Offer>(parent, "FreeCoinPanel");
    Object& panel = AddPanel(offer.Owner(), {"free_gold_title", {1040, 720}, Skin::Gold, Call<&Offer::OnHide>(offer)});
    Object& well = AddInset(panel, "Well", {0, 70, 920, 350});
    AddRays(well, {-265, 0, 340, 340});
    Animate(AddPicture(well, "Coins", {-265, 0, 300, 250}, "icons/gold_pile_3").Owner(), Motion::BOB);
    AddText(well, "About", {165, 65, 520, 180}, "free_gold_about");
    // The amount starts blank and is the one text here that the controller can change.
    offer.amountText = AddText(well, "Amount", {165, -85, 440, 120}, Plain(""), PRIZE.Sized(92));
    offer.videoRewardBtn = AddWatchButton(panel, {0, -215, 420, 130}, Call<&Offer::OnClickClaim>(offer)).button;
    return offer;
}

}  // namespace sizzlyn
