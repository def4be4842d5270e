/*
 * Assembles the booster controls of a level: the buttons, the two treats, and the popups that
 * explain, recommend or sell a booster. Each function builds the objects, stores the parts that
 * change in a controller's fields and binds taps to its methods; texts and pictures that depend on
 * the booster start empty or at zero. The buttons share one template and the two larger popups one
 * showcase. Popups that may be needed later are handed over as functions, which build them when
 * called.
 */
#include "scenes/level/BoosterWidgets.h"

#include "engine/animation/Animator.h"
#include "foundation/ui/Icons.h"
#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "play/boosters/GamePlayItemBtn.h"
#include "play/boosters/IceCreamItem.h"
#include "play/boosters/ItemBtnController.h"
#include "play/boosters/ItemHelperController.h"
#include "play/boosters/ItemMessagePanel.h"
#include "play/boosters/OfferCycle.h"
#include "play/boosters/PuddingItemController.h"
#include "play/boosters/StockBadge.h"
#include "play/panels/PausePanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/shop/ExchangePanels.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr Vec2 BUTTON_SIZE{170, 170};
constexpr Vec2 TREAT_SIZE{116, 116};
constexpr float PROP_SIZE = 90;

// Whether more can be bought from the button, which a plus on its stock badge shows.
enum class Sold { No, Yes };

StockBadge& AddStockBadge(Object& button, Sold sold) {
    auto& badge = AddGroup(button, "Stock", {Anchors::BOTTOM_RIGHT, -16, 22}).Add<StockBadge>();
    const IconTextParts count = AddBadge(badge.Owner(), "Count", {}, Plain("0"));
    badge.count = count.object;
    badge.countText = count.label;
    // Without a sale `plus` stays unset, so code that uses the badge must allow for that.
    if (sold == Sold::Yes) {
        badge.plus = AddPicture(badge.Owner(), "Plus", {0, 0, 60, 60}, "ui/round_green").Owner();
        AddPicture(*badge.plus, "Icon", {0, 2, 36, 36}, "icons/plus");
    }
    return badge;
}

// Works for any controller with these fields and an `OnClick`, which is how the button before a
// level and the one in the pause panel come to look the same.
template <class Controller>
Controller& AddBooster(Object& parent, const Place& place, int itemId) {
    Object& tile = AddGroup(parent, "Booster" + std::to_string(itemId), place.OrSized(BUTTON_SIZE));
    auto& button = tile.Add<Controller>();
    button.itemId = itemId;
    MakeTappable(tile, Call<&Controller::OnClick>(button));

    // The green card is a child of the picture and comes before the icon, so that it covers the
    // blue card but not the icon.
    button.picture = AddCard(tile, "Picture", Anchors::FILL, "ui/card_blue");
    button.boostSelected = AddCard(*button.picture, "Selected", Anchors::FILL, "ui/card_green");
    AddPicture(*button.picture, "Icon", Place::Inside(22, 18, 22, 28), Icons::OfItem(itemId));

    // Padlock and tick share this corner, and the stock badge sits there too, so any two shown
    // together overlap. They hang on the tile and not on the picture, and thus stay visible if the
    // picture is switched off.
    const Place corner(Anchors::BOTTOM_RIGHT, -18, 26, 72, 72);
    button.padlock = AddPicture(tile, "Padlock", corner, "icons/lock").Owner();
    button.tick = AddPicture(tile, "Tick", corner, "icons/tick").Owner();
    Animate(*button.tick, Motion::POP_IN);
    button.stockBadge = AddStockBadge(tile, Sold::Yes);

    button.recommendTag = AddBadge(tile, "Recommended", {Anchors::TOP, 0, 4, 132, 54}, "booster_recommended").object;
    Animate(*button.recommendTag, Motion::PULSE);
    return button;
}

// Gives only the look. The caller adds the controller, the stock badge and, if wanted, the tap.
Object& AddTreat(Object& parent, std::string name, const Place& place, std::string_view disc, int itemId) {
    Object& treat = AddPicture(parent, std::move(name), place.OrSized(TREAT_SIZE), disc).Owner();
    AddPicture(treat, "Icon", {0, 4, 84, 84}, Icons::OfItem(itemId));
    return treat;
}

}  // namespace

Showcase AddBoosterShowcase(Object& panel) {
    Object& well = AddInset(panel, "Well", {0, 65, 880, 320});
    AddRays(well, {-260, 0, 310, 310}, Palette::WHITE);
    // Has no art yet; the panel's controller gets this image and the description to fill in for
    // the booster on show.
    Image& icon = AddPicture(well, "Icon", {-260, 0, 210, 210}, {});
    Animate(icon.Owner(), Motion::PULSE);
    return {icon, AddText(well, "Description", {160, 0, 490, 270}, Plain(""), BODY.Sized(42).Left())};
}

ItemBtnController& AddBoosterButton(Object& parent, const Place& place, int itemId) {
    auto& button = AddBooster<ItemBtnController>(parent, place, itemId);
    button.helperHand = AddHand(button.Owner());
    // The hand is there from the start but hidden, so that the controller has only to switch it
    // on.
    button.helperHand->SetActive(false);
    return button;
}

GamePlayItemBtn& AddPauseBoosterButton(Object& parent, const Place& place, int itemId, PausePanelController& pause) {
    auto& button = AddBooster<GamePlayItemBtn>(parent, place, itemId);
    button.pausePanel = pause;
    // The panel and the item are bound into the call, so the button can open the purchase without
    // knowing how. The pause panel has to exist for as long as the button can be tapped.
    button.onClickBuy = Call<&PausePanelController::OnClickOpenBuyItemPanel>(pause, itemId).run;
    return button;
}

PuddingItemController& AddPuddingButton(Object& parent, const Place& place) {
    Object& treat = AddTreat(parent, "Pudding", place, "ui/round_purple", ItemType::Pudding);
    auto& pudding = treat.Add<PuddingItemController>();
    MakeTappable(treat, Call<&PuddingItemController::OnClickPudding>(pudding));
    // Passes the function itself, so no purchase panel is built until the controller calls it.
    pudding.buyItemPanelPrefab = AddBuyItemPanel;
    // The negative insets let the ring reach out beyond the disc.
    pudding.countDown = AddPicture(treat, "CountDown", Place::Inside(-8, -11, -8, -5), "level/dial_ring");
    pudding.countDown->fill = Image::Fill::Radial;
    // At 0 nothing of the ring is drawn; the controller shows the time by changing this share,
    // with 1 for the full circle.
    pudding.countDown->fillAmount = 0;
    pudding.stockBadge = AddStockBadge(treat, Sold::Yes);
    return pudding;
}

IceCreamItem& AddIceCreamItem(Object& parent, const Place& place) {
    Object& treat = AddTreat(parent, "IceCream", place, "ui/round_cream", ItemType::IceCream);
    auto& iceCream = treat.Add<IceCreamItem>();
    iceCream.iceCreamPrefab = AddIceCreamProp;
    // Ice cream is not for sale here, so its badge has no plus, and no tap is bound to it either.
    iceCream.stockBadge = AddStockBadge(treat, Sold::No);
    return iceCream;
}

ItemMessagePanel& AddItemMessagePanel(Object& parent) {
    auto& message = AddScreen(parent, "ItemMessagePanel").Add<ItemMessagePanel>();
    Object& popup = AddPopupRoot(message.Owner(), "Popup");
    // Only the popup is switched off. The component sits on the screen around it, which stays on.
    popup.SetActive(false);
    message.messagePanel = popup;
    // Relies on `AddPopupRoot` having put an animator on the popup.
    message.animator = popup.Get<Animator>();

    // One action for both the close button and "Ok", so that the two ways out do the same.
    const Action close = Call<&ItemMessagePanel::OnHide>(message);
    Object& panel = AddPanel(popup, {.size = {1040, 540}, .onClose = close});
    AddChef(panel, {-330, 0, 310, 430}, Chef::POINT);
    message.messageText = AddText(AddInset(panel, "Well", {140, 65, 620, 260}), "Message", Place::Inside(28), Plain(""),
                                  HEADING.Sized(44));
    AddButton(panel, "Ok", {140, -150}, {.text = "common_ok", .onClick = close});
    return message;
}

ItemHelperController& AddItemHelper(Object& parent) {
    auto& advice = AddPopup<ItemHelperController>(parent, "ItemHelper");
    // The panel can be left in three ways, each with its own method: closed, continued without the
    // booster, or continued with it equipped.
    Object& panel = AddPanel(advice.Owner(), {.title = "booster_advice_title",
                                              .ribbon = Skin::Purple,
                                              .onClose = Call<&ItemHelperController::OnHide>(advice)});
    const Showcase showcase = AddBoosterShowcase(panel);
    advice.itemImage = showcase.icon;
    advice.descriptionText = showcase.description;
    AddButton(panel, "Continue", {-225, -200, 410, 120},
              {.text = "booster_advice_decline",
               .skin = Skin::Blue,
               .onClick = Call<&ItemHelperController::OnClickContinue>(advice)});
    AddButton(
        panel, "Equip", {225, -200, 410, 120},
        {.text = "booster_advice_accept", .onClick = Call<&ItemHelperController::OnClickEquipAndContinue>(advice)});
    return advice;
}

GamePlayBuyItemPanelController& AddBuyItemPanel(Object& parent) {
    using Panel = GamePlayBuyItemPanelController;
    auto& buy = AddPopup<Panel>(parent, "BuyItemPanel", CanvasKind::Camera);
    // The offers must be there before the next line gives them the function that builds the ruby
    // shop.
    buy.offers = buy.Owner().Add<OfferCycle>();
    buy.offers->rubyPanelPrefab = AddBuyRubyPanel;
    Object& panel =
        AddPanel(buy.Owner(), {.title = Plain(""), .ribbon = Skin::Purple, .onClose = Call<&Panel::OnClickClose>(buy)});
    // The ribbon was made with an empty title so that this label exists to be filled in.
    buy.titleText = TitleOf(panel);

    const Showcase showcase = AddBoosterShowcase(panel);
    buy.itemIcon = showcase.icon;
    buy.descriptionText = showcase.description;
    // The number comes from the controller's own constant, so the text cannot differ from what the
    // controller counts as a bundle.
    AddText(panel, "Bundle", {-175, -20}, Key("booster_bundle", Panel::BUNDLE), TITLE.Sized(68));

    const IconTextParts rubies =
        AddCounter(panel, "Rubies", {-250, -200, 330, 84},
                   {.text = 0, .icon = "icons/ruby", .onClick = Call<&Panel::OnClickBuyRuby>(buy)});
    buy.rubyText = rubies.label;
    // This is the object of the ruby icon and not that of the whole counter.
    buy.rubyBar = rubies.icon->Owner();
    buy.costText = AddButton(panel, "Buy", {235, -200, 380, 130},
                             {.text = 0, .icon = "icons/ruby", .onClick = Call<&Panel::OnClickBuy>(buy)})
                       .label;

    const Place prop(0, 0, PROP_SIZE, PROP_SIZE);
    // The place is captured by value, because the function is called after this one has returned.
    buy.rubyPropPrefab = [prop](Object& under) -> Object& {
        return AddPicture(under, "Ruby", prop, "icons/ruby").Owner();
    };
    // Captures the icon and not the name of its art, which is still empty at this point. The name
    // is read at each call, so the prop matches the booster that the panel shows by then.
    buy.itemPropPrefab = [prop, icon = buy.itemIcon](Object& under) -> Object& {
        return AddPicture(under, "Booster", prop, icon->ArtName()).Owner();
    };
    return buy;
}

}  // namespace sizzlyn
