/*
 * Builds the energy counter in the menu and the panel that sells refills for rubies or gives one
 * unit for a video. AddEnergyBar fills an EnergyController with the counter's parts and passes it
 * AddEnergyPanel, which then makes the panel on demand. The panel is reached from the plus button,
 * from the level selector when energy runs out, and from within a level through
 * OfferEnergyInLevel.
 */
#include "scenes/progression/EnergyScreens.h"

#include "engine/scene/Find.h"
#include "foundation/data/save/GameData.h"
#include "menus/levels/LevelSelectorController.h"
#include "play/boosters/GamePlayBuyRuby.h"
#include "progression/energy/EnergyController.h"
#include "progression/energy/EnergyPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/RewardPanels.h"
#include "scenes/shop/ExchangePanels.h"

namespace sizzlyn {

using namespace Kit;

namespace {

constexpr std::string_view ENERGY = "icons/energy", UNLIMITED = "icons/energy_unlimited";

/// A card with what is bought above the button that buys it.
Button& AddEnergyOffer(Object& row, std::string name, int units, const ButtonOptions& price) {
    Object& card = AddCard(row, std::move(name), {0, 0, 420, 440}, units > 1 ? "ui/card_gold" : "ui/card_blue");
    AddRays(card, {0, 85, 260, 260}, Palette::WHITE);
    for (int unit = 0; unit < units; ++unit) {
        // Counts from the middle of the fan. With five units it runs from -2 to 2, so the bolts
        // spread from -124 to 124, the outer ones hang 32 lower and tilt by 20 degrees to either
        // side. A single unit gives 0 and stands upright in the centre.
        const float fan = static_cast<float>(unit) - static_cast<float>(units - 1) / 2;
        AddPicture(card, "Bolt", {fan * 62, 100 - fan * fan * 8, 150, 150}, ENERGY).Owner().rotation = fan * -10;
    }
    AddText(card, "Amount", {0, -28, 380, 64}, units > 1 ? "energy_refill" : "energy_one", OUTLINED.Sized(46));
    return *AddButton(card, "Buy", {0, -132, 330, 116}, price).button;
}

EnergyPanelController& AddEnergyPanel(Object& parent) {
    using Panel = EnergyPanelController;
    auto& energy = AddPopup<Panel>(parent, "EnergyPanel");
    energy.adsName = "energy";
    // The return type is written out because a deduced one would drop the reference and try to
    // return the object by value.
    energy.endGameRubyPanelPrefab = [](Object& canvas) -> Object& { return AddBuyRubyPanel(canvas).Owner(); };

    Object& panel = AddPanel(
        energy.Owner(),
        {.title = "energy_title", .size = {1040, 740}, .ribbon = Skin::Blue, .onClose = Call<&Panel::OnHide>(energy)});
    AddText(panel, "Message", {0, 215, 900, 110}, "energy_message");
    Object& row = AddRow(panel, "Offers", {0, -80, 900, 440}, 40);
    // Passing MAX_ENERGY as the units draws one bolt for each unit of a full bar and, being above
    // 1, selects the gold card and the refill caption.
    energy.refillBtn = AddEnergyOffer(
        row, "Refill", MAX_ENERGY,
        {.text = Panel::REFILL_PRICE, .icon = "icons/ruby", .onClick = Call<&Panel::OnClickBuyEnergy>(energy)});
    energy.videoRewardBtn = AddEnergyOffer(row, "Video", 1,
                                           {.text = "energy_free",
                                            .icon = "icons/video",
                                            .skin = Skin::Blue,
                                            .onClick = Call<&Panel::OnClickShowVideo>(energy)});
    // The button's parent is the whole card, so the video offer can be hidden together with its
    // picture and caption.
    energy.videoOffer = energy.videoRewardBtn->Owner().Parent();
    return energy;
}

}  // namespace

void AddEnergyBar(MenuScene& menu) {
    const IconTextParts counter = AddCounter(*menu.energySlot, "Energy", {}, {.text = Plain(""), .icon = ENERGY});
    auto& energy = counter.object->Add<EnergyController>();
    energy.timeCountDown = counter.label;
    counter.label->Owner().localPosition.x -= 14;
    energy.energyIcon = counter.icon;
    // The order matters to whoever picks by index: the ordinary icon first, the unlimited one
    // second.
    energy.imageEneryIcons = {ENERGY, UNLIMITED};
    // The count sits on the icon, because the counter's own label is taken by the countdown.
    energy.energyCount = AddText(counter.icon->Owner(), "Count", {26, -20}, 0, TITLE.Sized(48));
    energy.buyEnergyBtn =
        AddRoundButton(*counter.object, "Buy", {Anchors::RIGHT, -36, 1, 76, 76},
                       {.icon = "icons/plus", .onClick = Call<&EnergyController::OpenBuyEnergyPanel>(energy)})
            .object;
    energy.cameraCanvas = menu.cameraCanvas;
    energy.energyPanelPrefab = AddEnergyPanel;
    energy.energyProp = FlyingProp(ENERGY);
    energy.unlimitedEnergyProp = FlyingProp(UNLIMITED);

    // The result of the search is used unchecked, so the level selector must already be under
    // cameraCanvas when the bar is added.
    menu.cameraCanvas->GetInChildren<LevelSelectorController>()->onOutOfEnergy =
        energy.Guard([&energy] { energy.OpenBuyEnergyPanel(); });
}

// Uses the same builder as the menu, so both places show the same offers, but needs no
// EnergyController.
Object& OfferEnergyInLevel(Object& parent) {
    return EnergyPanelController::Spawn(AddEnergyPanel, parent, nullptr).Owner();
}

}  // namespace sizzlyn
