/*
 * Puts together the main menu under a given root: the canvases, the hub's controllers, the map,
 * the buttons around it and the top bar, all wired to each other. BuildMainMenu passes one
 * MenuScene from step to step, and a step reads from it what earlier steps left there. The
 * controller and canvases therefore come first, the map before whatever adds to its covers, and
 * the side menu before the features. The MenuScene is a local that ends with the build, so a
 * callback that runs later must hold the canvas or controller it needs, not the MenuScene.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/draw/Screen.h"
#include "engine/widgets/Layout.h"
#include "foundation/online/login/LoginPanelController.h"
#include "foundation/ui/panels/QuitPanelController.h"
#include "menus/hub/CurrencyCounter.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/hub/MenuHint.h"
#include "menus/hub/RestaurantCompletion.h"
#include "menus/hub/SandwichPanelController.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/reward/RewardPanelController.h"
#include "menus/settings/SettingPanelController.h"
#include "scenes/account/AccountPanels.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/menu/DetailScreen.h"
#include "scenes/menu/MapPanels.h"
#include "scenes/menu/RewardPanels.h"
#include "scenes/menu/SettingsScreens.h"
#include "scenes/menu/ZoneMap.h"
#include "scenes/progression/Progression.h"
#include "scenes/shop/ExchangePanels.h"
#include "scenes/shop/ShopMenu.h"
#include "scenes/startup/CommonPanels.h"
#include "shop/videos/FreeCoinPanelController.h"

namespace sizzlyn {

using namespace Kit;

namespace {

/// From the window's edge to the middle of what is held to it.
constexpr float TOP_INSET = MenuScene::TOP_BAR_HEIGHT / 2;
constexpr float SIDE_INSET = 110;

// All of these controllers sit on one hub object. MainMenuController is added first because the
// hint, the entry and the completion each take it as their menu; it gets the entry and the
// completion back once they exist.
void AddControllers(MenuScene& menu) {
    Object& hub = menu.root.AddChild("MainMenuController");
    auto& controller = hub.Add<MainMenuController>();
    menu.controller = controller;
    controller.zoneCanvas = AddCanvas(menu.root, "CanvasZone");
    controller.cameraCanvas = menu.cameraCanvas = AddCanvas(menu.root, "CanvasCamera");
    controller.overlayCanvas = menu.overlayCanvas = AddCanvas(menu.root, "CanvasOverlay", CanvasKind::Overlay);
    controller.itemProp = FlyingProp("icons/gift");

    auto& hint = hub.Add<MenuHint>();
    hint.menu = controller;
    Object& hand = AddHand(*menu.cameraCanvas);
    // It points at what the frontmost popup holds as well as at the map.
    hand.layer = Layer::EFFECT;
    hint.instructionController = hand.Add<InstructionCanvasController>();

    auto& entry = hub.Add<MenuEntry>();
    entry.menu = controller;
    entry.hint = hint;
    // The functions are handed over here, not called, so no panel is made until the entry uses
    // them.
    entry.loginPrompt = AddLoginPromptPanel;
    entry.loginRewardPanel = AddLoginRewardPanel;
    entry.accountAlert = AddSignedInPanel;
    entry.unlockEventTokens = menu.settings.unlockEventTokens;
    controller.entry = entry;

    controller.completion = hub.Add<RestaurantCompletion>();
    controller.completion->menu = controller;
}

/// Under the top bar on the left, for what the player comes back to every day.
Object& AddLeftColumn(Object& parent) {
    // Four buttons take 4 * 150 + 3 * 30 = 690 of this; a fifth would not fit. The middle of the
    // column ends up 120 + 20 + 370 = 510 below the window's top.
    constexpr float LENGTH = 740;
    Object& column = AddColumn(
        parent, "LeftColumn",
        {Anchors::TOP_LEFT, SIDE_INSET, -MenuScene::TOP_BAR_HEIGHT - 20 - LENGTH / 2, MenuScene::BUTTON_SIZE.x, LENGTH},
        30);
    column.Get<Layout>()->alignment = {0.5f, 1};
    return column;
}

// A side of 0 is the left corner and 1 the right one. The lerp turns the inset from 110 into -110,
// so it points inwards from either edge.
Place BottomCorner(float side) {
    return {Anchors::At(side, 0), std::lerp(SIDE_INSET, -SIDE_INSET, side), SIDE_INSET, MenuScene::BUTTON_SIZE.x,
            MenuScene::BUTTON_SIZE.y};
}

/// The offers and the other buttons share one row along the bottom, between the two corners, which the map keeps its
/// restaurants above: a column down the side would lie over whatever restaurant the map brings to that edge.
void AddButtonAreas(MenuScene& menu) {
    // The caption plates are wider than the buttons, and keep this much apart.
    constexpr float PLATES_APART = 10;
    // The middles of two neighbours are then 150 + GAP apart, which is the width of a plate plus
    // 10.
    constexpr float GAP = CAPTION_PLATE_SIZE.x - MenuScene::BUTTON_SIZE.x + PLATES_APART;
    // What the row leaves free at either side: 110 to the middle of the corner button, 75 for its
    // other half, and one more gap, so a corner's plate keeps the same distance as the plates
    // within the row.
    constexpr float CORNER = SIDE_INSET + MenuScene::BUTTON_SIZE.x / 2 + GAP;
    constexpr float LENGTH = Screen::CANVAS_WIDTH - 2 * CORNER;
    Object& buttons = AddGroup(*menu.cameraCanvas, "Buttons", Anchors::FILL);
    buttons.layer = MenuLayer::BUTTONS;
    menu.map->covers.emplace_back(buttons);
    menu.leftColumn = AddLeftColumn(buttons);
    // Measured from the right edge: on a canvas wider than CANVAS_WIDTH the row keeps its distance
    // to the right corner, and the spare room falls on the left.
    menu.bottomRow =
        AddRow(buttons, "BottomRow",
               {Anchors::BOTTOM_RIGHT, -(CORNER + LENGTH / 2), SIDE_INSET, LENGTH, MenuScene::BUTTON_SIZE.y}, GAP);
    menu.bottomRow->Get<Layout>()->alignment = {1, 0.5f};

    menu.shopSlot = AddGroup(buttons, "ShopSlot", BottomCorner(1));
    menu.controller->shopIcon = menu.shopSlot;
    AddRoundButton(buttons, "Zones", BottomCorner(0),
                   {.text = "zone_button",
                    .icon = "icons/map",
                    .skin = Skin::Blue,
                    .onClick = Call<&MainMenuController::OnClickZoneBtn>(*menu.controller)});
}

void AddSideMenu(MenuScene& menu, Object& bar) {
    auto& side =
        AddGroup(bar, "SideMenu", {Anchors::TOP_RIGHT, -SIDE_INSET, -TOP_INSET - 4}).Add<SandwichPanelController>();
    side.Owner().Add<Animator>("ui/side_menu", "", TimeBase::Real);
    menu.sideMenu = side;

    // With its pivot at the top the drawer hangs down from 64 below the middle of the 108 high
    // button, which leaves 64 - 54 = 10 between them. The height of 0 is only a start: fitsContent
    // takes it from the buttons inside.
    Object& drawer = AddColumn(side.Owner(), "Drawer", {0, -64, 180, 0}, 18);
    drawer.pivot = {0.5f, 1};
    drawer.Add<Image>("ui/card");
    drawer.Get<Layout>()->fitsContent = true;
    drawer.Get<Layout>()->padding = {0, 26};
    drawer.SetActive(false);
    side.drawer = drawer;

    const Place badge{Anchors::TOP_RIGHT, -12, -12};
    Object& settings = *AddRoundButton(drawer, "Settings", {},
                                       {.icon = "icons/settings",
                                        .skin = Skin::Blue,
                                        .onClick = Call<&SandwichPanelController::OnClickSettingBtn>(side)})
                            .object;
    side.settingNoti = AddBadge(settings, "Badge", badge).object;
    // Copies the size of the settings button, so that button has to be made first.
    side.achievementsBtn = menu.achievementsSlot = AddGroup(drawer, "AchievementsSlot", {Vec2(0), SizeOf(settings)});

    side.sandwichBtn = AddRoundButton(side.Owner(), "Button", {0, 0, 108, 108},
                                      {.icon = "icons/menu",
                                       .skin = Skin::Blue,
                                       .onClick = Call<&SandwichPanelController::OnClickSandwichBtn>(side)})
                           .object;
    side.sandwichNoti = AddBadge(*side.sandwichBtn, "Badge", badge).object;
}

/// The place of the top bar's counters, from the left.
Place CounterPlace(int index) {
    // Index 0 stands at 200, 1 at 560 and 2 at 920. At a width of 300 that leaves 60 between
    // neighbours.
    return {Anchors::TOP_LEFT, 200 + index * 360, -TOP_INSET, MenuScene::COUNTER_SIZE.x, MenuScene::COUNTER_SIZE.y};
}

CurrencyCounter& AddBalance(Object& bar, std::string name, const Place& place, CurrencyCounter::Currency currency,
                            std::string_view icon, const Action& onClick) {
    const IconTextParts parts = AddCounter(bar, std::move(name), place, {.text = 0, .icon = icon, .onClick = onClick});
    auto& counter = parts.object->Add<CurrencyCounter>(currency);
    counter.text = parts.label;
    counter.icon = parts.icon->Owner();
    counter.prop = FlyingProp(icon);
    return counter;
}

void AddCounters(MenuScene& menu, Object& bar) {
    using enum CurrencyCounter::Currency;
    menu.controller->goldCounter = AddBalance(bar, "Gold", CounterPlace(1), Gold, "icons/coin", menu.onGoldClick);
    menu.controller->rubyCounter = AddBalance(bar, "Ruby", CounterPlace(2), Ruby, "icons/ruby", menu.onRubyClick);
    // The map gets the label itself, with no CurrencyCounter in between. The counter spans 200 to
    // 420 from the right edge, clear of the side menu's button, which ends at 110 + 54 = 164.
    menu.map->keyCount =
        AddCounter(bar, "Keys", {Anchors::TOP_RIGHT, -310, -TOP_INSET, 220, 0}, {.text = 0, .icon = "icons/key"}).label;
}

/// All that the hub only gives room to.
void AddFeatures(MenuScene& menu) {
    // Captures its own reference to the canvas, since `menu` is gone by the time this is called.
    // Each call makes a new panel and starts it with the gold it was given.
    AddDetailPanel(menu).freeCoinPanel = [canvas = menu.overlayCanvas](int gold) {
        Template<FreeCoinPanelController>(AddFreeCoinPanel).Instantiate(*canvas).Init(gold);
    };
    AddProgression(menu);
    AddItemMessagePanel(*menu.cameraCanvas);
    menu.sideMenu->settingPanel = AddSettings(*menu.overlayCanvas, menu.settings.links);
    AddShop(menu);
    menu.controller->uiQuitPanel = AddQuitPanel(*menu.overlayCanvas);
}

}  // namespace

void BuildMainMenu(Object& root, const GameSettings& settings) {
    MenuScene menu{.settings = settings, .root = root};
    AddControllers(menu);
    AddZoneMap(menu);
    AddMapPanels(menu);
    AddButtonAreas(menu);

    Object& bar = AddGroup(*menu.cameraCanvas, "TopBar", Anchors::FILL);
    bar.layer = MenuLayer::TOP_BAR;
    menu.map->covers.emplace_back(bar);
    // Takes the first counter place; AddCounters fills places 1 and 2 later.
    menu.energySlot = AddGroup(bar, "EnergySlot", CounterPlace(0));
    AddSideMenu(menu, bar);
    menu.rewardPanel = AddRewardPanel(*menu.cameraCanvas);

    AddFeatures(menu);
    // Last, since the features say what a tap on them does.
    AddCounters(menu, bar);
}

}  // namespace sizzlyn
