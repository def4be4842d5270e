/*
 * Builds the ice-cream truck: its place on the map, the panel where ice cream is claimed and the
 * truck upgraded, the celebration after an upgrade, and an info popup. One controller on a screen
 * of its own holds the widgets of the map, the panel and the celebration, and the helpers below
 * fill its fields part by part. AddTruck runs them in order and finishes with the tutorial hints,
 * which need the finished buttons.
 */
#include "scenes/progression/TruckScreens.h"

#include "engine/animation/Skeleton.h"
#include "menus/map/RestaurantCollection.h"
#include "progression/FeatureHint.h"
#include "progression/truck/IceCreamController.h"
#include "progression/truck/IceCreamPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/parts/Shade.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/progression/FeatureHints.h"

namespace sizzlyn {

using namespace Kit;

namespace {

using Truck = IceCreamController;

constexpr std::string_view CONE = "icons/booster_ice_cream";
// These place the two halves of the panel and the row of buttons below them. The yard is 700 wide
// around -365 and so spans -715 to -15, and the table is 690 wide around 375 and spans 30 to 720.
// Both fit the panel, which reaches from -780 to 780.
constexpr float YARD_X = -365, TABLE_X = 375, ACTION_Y = -310;

/// The place is where its wheels or feet stand.
Skeleton& AddPuppet(Object& parent, std::string name, const Place& place, std::string_view file, float zoom) {
    Object& puppet = AddGroup(parent, std::move(name), place);
    // The zoom is set on the object that carries the skeleton, so the same file serves the map at
    // 1, the yard at 1.5 or 1.6 and the celebration at 2.2.
    puppet.zoom = zoom;
    return puppet.Add<Skeleton>(file, "idle");
}

Skeleton& AddVan(Object& parent, const Place& place, float zoom) {
    return AddPuppet(parent, "Van", place, "progression/truck", zoom);
}

Skeleton& AddVendor(Object& parent, const Place& place, float zoom) {
    return AddPuppet(parent, "Vendor", place, "progression/vendor", zoom);
}

// Puts the truck on the plot that the menu already has, and leaves the controller with references
// to the van, the vendor and the badge.
void AddTruckOnMap(Truck& truck, MenuScene& menu) {
    Object& plot = *menu.truckPlot;
    truck.truckPlot = plot;
    truck.iceCreamCar = AddVan(plot, Anchors::BOTTOM, 1);
    truck.iceCreamHuman = AddVendor(plot, {Anchors::BOTTOM, 195, -14}, 1);
    truck.notification = AddBadge(plot, "Ready", {Anchors::TOP_RIGHT, -50, -70}).object;
    // A tap on the plot goes to the map's RestaurantCollection and not straight to the truck's
    // controller.
    MakeTappable(plot, Call<&RestaurantCollection::OnClickIceCreamCar>(*menu.map));
}

void AddTruckYard(Truck& truck, Object& panel) {
    Object& yard = AddPicture(panel, "Yard", {YARD_X, 62, 700, 560}, "progression/yard").Owner();
    truck.machineSkeleton = AddVan(yard, {-50, -210}, 1.6f);
    // Unlike the van, this vendor is not stored in the controller, so he simply keeps the idle
    // animation he starts with.
    AddVendor(yard, {262, -232}, 1.5f);
    truck.quatityIceCream = AddCounter(yard, "Stock", {185, 222, 270, 76}, {.text = Plain(""), .icon = CONE}).label;
    truck.iceCreamIcon = AddPicture(yard, "Ready", {240, 90, 130, 130}, CONE).Owner();
    Animate(*truck.iceCreamIcon, Motion::BOB);

    // The claim button and the timer are centred on the same point below the yard. They are two
    // states of one spot, so one has to be hidden while the other shows.
    const Place action(YARD_X, ACTION_Y, 440, 124);
    Object& timer = AddPicture(panel, "Timer", {YARD_X, ACTION_Y, 420, 100}, "ui/pill").Owner();
    truck.BtnCountDown = AddPicture(timer, "Clock", {Anchors::LEFT, 40, 3, 112, 112}, "icons/clock").Owner();
    truck.timeUpgrade = AddText(timer, "Time", {20, 3, 280, 70}, Plain(""), HEADING.Sized(52));
    const ButtonParts claim = AddButton(
        panel, "Claim", action, {.text = Plain(""), .icon = CONE, .onClick = Call<&Truck::OnBtnClaimClick>(truck)});
    truck.BtnClaim = claim.object;
    truck.claimTxt = claim.label;
}

// Builds one line of the table that sets a current value against the next one. Rows are 136 apart
// and 126 high, so rows 0, 1 and 2 lie at y = 136, 0 and -136 with gaps of 10. The caption serves
// both as the object's name and as the key of its text.
Truck::Comparison AddComparison(Object& table, int row, std::string_view icon, std::string_view caption) {
    Object& card = AddCard(table, std::string(caption), {0, 136 - 136 * row, 650, 126});
    AddPicture(card, "Icon", {-262, 3, 84, 84}, icon);
    AddText(card, "Caption", {-122, 3, 176, 100}, caption, BODY.Sized(32).Left());
    AddPicture(card, "Arrow", {138, 3, 40, 40}, "icons/arrow_right");
    // The order of the two labels matters: they fill the members of Comparison by position, the
    // current value first and the next one second.
    return {AddText(card, "Now", {42, 3, 146, 60}, Plain(""), HEADING.Sized(38)),
            AddText(card, "Next", {234, 3, 146, 60}, Plain(""), HEADING.Sized(38).Colored(Palette::GREEN))};
}

void AddLevelTrack(Truck& truck, Object& panel) {
    constexpr int PITCH = 98;
    // The track is as long as the distance between the first stop and the last. Stops are placed
    // from its left end, level 0 at 0, level 1 at 98 and level 2 at 196, so the last one sits
    // exactly on the right end.
    Object& track = AddPicture(panel, "Track", {TABLE_X, 282, PITCH * (Truck::LEVELS - 1), 30}, "ui/bar_track").Owner();
    for (int level = 0; level < Truck::LEVELS; ++level) {
        Object& stop = AddPicture(track, "Level", {Anchors::LEFT, level * PITCH, 0, 76, 76}, "ui/round_grey").Owner();
        // Both arrays are indexed from 0, while the number shown is one higher: progressLevel[0]
        // marks the stop labelled 1.
        truck.progressBarElement[level] = AddPicture(stop, "Reached", Anchors::FILL, "ui/round_green").Owner();
        truck.progressLevel[level] = AddPicture(stop, "Current", {0, 0, 100, 100}, "ui/round_gold").Owner();
        AddText(stop, "Number", {0, 4}, level + 1, OUTLINED);
    }
}

void AddTruckUpgrade(Truck& truck, Object& panel) {
    AddLevelTrack(truck, panel);
    Object& table = AddInset(panel, "Table", {TABLE_X, -2, 690, 432});
    truck.batch = AddComparison(table, 0, CONE, "icecream_batch");
    truck.storage = AddComparison(table, 1, "icons/gift", "icecream_storage");
    truck.wait = AddComparison(table, 2, "icons/clock", "icecream_wait");

    AddText(panel, "UpgradeCaption", {TABLE_X - 205, ACTION_Y, 270, 100}, "icecream_upgrade",
            HEADING.Sized(42).Right());
    // The upgrade button and the "Max" button share this place, so just one of them should be
    // visible, depending on whether a further level exists.
    const Place action(TABLE_X + 125, ACTION_Y, 340, 124);
    const ButtonParts upgrade = AddButton(
        panel, "Upgrade", action,
        {.text = 0, .icon = "icons/ruby", .skin = Skin::Blue, .onClick = Call<&Truck::OnBtnUpgradeClick>(truck)});
    truck.btnUpgrade = upgrade.object;
    truck.upgradeCost = upgrade.label;
    const ButtonParts top = AddButton(panel, "Max", action, {.text = "icecream_max", .skin = Skin::Grey});
    // This button merely states that the truck is fully upgraded. It has no click handler and does
    // not react to taps.
    top.button->interactable = false;
    truck.btnMax = top.object;
}

void AddUpgradeCelebration(Truck& truck) {
    // The popup hangs below the truck's screen, beside the main popup and not inside it.
    // AddPopupRoot has to provide a child named "Dim", which is looked up below.
    Object& popup = AddPopupRoot(truck.Owner(), "Upgraded");
    popup.SetActive(false);
    truck.EffectUpgradeIceCream = popup;

    // Darker than usual, as the panel behind it shows the same truck.
    AddGroup(*popup.FindChild("Dim"), "Darker", Anchors::FILL).Add<Shade>(Palette::DIM, Shade::Hole::None);

    Object& stage = AddGroup(popup, "Panel");
    AddRays(stage, {0, 0, 1100, 1100});
    AddGlow(stage, {0, 0, 1000, 800}, Palette::GOLD);
    truck.EffectCar = AddVan(stage, {-40, -260}, 2.2f);
    truck.EffectHuman = AddVendor(stage, {420, -280}, 2.2f);
    truck.effectLevel = AddRibbon(stage, "Level", {0, -380, 700, 0}, Plain(""), Skin::Gold);
    AddConfettiRain(popup);
}

// Builds the info popup at once but hidden. Its controller is returned so that the info button can
// be bound to it.
IceCreamPanelController& AddTruckInfo(Object& parent) {
    auto& info = AddPopup<IceCreamPanelController>(parent, "IceCreamInfo");
    info.Owner().SetActive(false);
    Object& panel = AddPanel(info.Owner(), {.title = "icecream_info_title",
                                            .size = {1060, 560},
                                            .ribbon = Skin::Blue,
                                            .onClose = Call<&IceCreamPanelController::OnHide>(info)});
    Object& well = AddInset(panel, "Well", {0, -26, 940, 380});
    AddRays(well, {-290, 0, 340, 340}, Palette::WHITE);
    AddPicture(well, "Cone", {-290, 0, 240, 240}, CONE);
    AddText(well, "Message", {160, 0, 560, 340}, "icecream_info", BODY.Left());
    return info;
}

}  // namespace

void AddTruck(MenuScene& menu) {
    // The controller sits on the screen, and the popup below it starts hidden. The truck on the
    // map can thus be kept up to date while the panel is closed.
    auto& truck = AddScreen(*menu.cameraCanvas, "IceCreamTruck").Add<Truck>();
    Object& popup = AddPopupRoot(truck.Owner(), "Popup");
    popup.SetActive(false);
    truck.IceCreamUpgradePanel = popup;
    truck.animator = popup.Get<Animator>();

    Object& panel = AddPanel(popup, {.title = "icecream_title",
                                     .size = {1560, 880},
                                     .ribbon = Skin::Purple,
                                     .onClose = Call<&Truck::OnHide>(truck)});
    AddTruckOnMap(truck, menu);
    // The yard and the upgrade table must be built before the hints at the end, since they set
    // BtnClaim and btnUpgrade, which are dereferenced there.
    AddTruckYard(truck, panel);
    AddTruckUpgrade(truck, panel);
    AddUpgradeCelebration(truck);
    // The info popup is created while this button's options are put together, so it already exists
    // when the button is made. Its parent is the truck's screen, not the panel.
    AddRoundButton(panel, "Info", {YARD_X - 288, 282, 90, 90},
                   {.icon = "icons/info",
                    .skin = Skin::Blue,
                    .onClick = Call<&IceCreamPanelController::OnClickInfo>(AddTruckInfo(truck.Owner()))});

    // The holes are somewhat larger than the buttons they frame: 500 by 180 around the claim
    // button of 440 by 124, and 400 by 180 around the upgrade button of 340 by 124.
    truck.iceCreamClaimPrefab = HintAt(*truck.BtnClaim, {500, 180}, "icecream_claim_tutorial", {330, 0});
    truck.iceCreamUpgradePrefab = HintAt(*truck.btnUpgrade, {400, 180}, "icecream_upgrade_tutorial", {-100, 0});
}

}  // namespace sizzlyn
