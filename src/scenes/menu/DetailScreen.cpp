/*
 * Assembles the panel that shows one restaurant: side tabs on the left, and beside them the level
 * list with its card. The controllers sit on the outer screen object, while what is seen lies in a
 * popup below it that starts hidden. Shelves, key boxes, effects and the upgrade screens are
 * handed over as functions, so they are built when a controller calls for them. The order of
 * building matters: the content group has to exist before the level selector is put into it.
 */
#include "scenes/menu/DetailScreen.h"

#include <string>
#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/input/TapBlocker.h"
#include "engine/scene/Find.h"
#include "foundation/ui/ButtonClickAudio.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyPanelController.h"
#include "menus/levels/LevelBtnContainer.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "play/boosters/ItemBtnController.h"
#include "play/boosters/ItemHelperController.h"
#include "progression/levels/LevelCard.h"
#include "progression/levels/LevelListScroll.h"
#include "scenes/kit/Kit.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/menu/LevelWidgets.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/UpgradeScreens.h"
#include "scenes/tutorials/MenuTutorials.h"

namespace sizzlyn {
namespace {

using namespace Kit;
using namespace LevelWidgets;

// The tabs span -846 to -634 and the content -614 to 846, which leaves a gap of 20 between them
// and the same margin of 54 at either end of the 1800.
constexpr Vec2 PANEL_SIZE{1800, 880};
/// Low enough for the ribbon to clear the top bar.
constexpr float PANEL_Y = -72;
constexpr float CONTENT_Y = -14;

// Answers the same object, so that it can be wrapped around a call that builds one.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

LevelBtnController& AddLevelButton(Object& shelf, int slot) {
    Object& spot = AddGroup(shelf, "Level", ShelfSlot(slot));
    auto& button = spot.Add<LevelBtnController>();
    MakeTappable(spot, Call<&LevelBtnController::OnSelectLevel>(button));

    // Added before the cake, so the frame lies behind it.
    button.focusFrame = Hidden(AddPicture(spot, "Focus", {0, 0, 220, 220}, "menu/focus").Owner());
    Animate(*button.focusFrame, Motion::POP_IN);
    button.cakeSprites = CAKES;
    button.cakeBackground = AddPicture(spot, "Cake", {0, 10, 180, 180}, CAKES[0]);
    button.levelIndex = AddText(spot, "Number", {0, -38, 110, 66}, Plain(""), TITLE.Sized(50));

    // The width is 0 because `AddStars` takes a star's size from the height alone and centres the
    // row by itself.
    const Place edge(0, -90, 0, 46);
    button.bgStar = AddStars(spot, "NoStars", edge, 0);
    // Entry 0 shows one star won, entry 1 two, and so on; no stars at all is `bgStar` above. They
    // share one place, so the controller has to show a single one at a time.
    for (int wins = 1; auto& stars : button.stars) stars = AddStars(spot, "Stars", edge, wins++);
    // Shares the y of the stars, so it is meant to replace them rather than to join them.
    button.extraJobslevel = AddBadge(spot, "ExtraJob", {0, -90, 190, 50}, "levels_extra_job").object;
    button.key = AddKey(spot, {72, 52});
    Animate(Hidden(button.key->Owner()), Motion::POP_IN);
    return button;
}

// Handed over as `keyPanelPrefab`, so a panel is made when the key box asks for it. The bar
// supplies both the count and the fill, which the controller must keep in step, as the bar starts
// with an empty text.
KeyPanelController& AddKeyPanel(Object& parent) {
    auto& keys = AddPopup<KeyPanelController>(parent, "KeyPanel");
    Object& panel = AddPanel(keys.Owner(), {.title = "keys_title",
                                            .size = {1000, 740},
                                            .ribbon = Skin::Gold,
                                            .onClose = Call<&KeyPanelController::OnHide>(keys)});
    Object& well = AddInset(panel, "Well", {0, 110, 880, 300});
    AddRays(well, {-270, 0, 290, 290}, Palette::WHITE);
    Object& chest = AddGroup(well, "Chest", {-270, -100});
    // The zoom is on the group, so it enlarges the skeleton without touching the well around it.
    chest.zoom = 1.3f;
    chest.Add<Skeleton>("menu/chest");
    AddText(well, "Message", {150, 0, 520, 260}, "keys_message", BODY.Left());

    const BarParts bar =
        AddBar(panel, "Keys", {20, -110, 700, 68}, {.text = Plain(""), .icon = "icons/key", .skin = Skin::Gold});
    keys.keyCount = bar.label;
    keys.keyBar = bar.fill;
    AddButton(panel, "Continue", {0, -245, 400, 120},
              {.text = "keys_continue", .onClick = Call<&KeyPanelController::OnClickContinue>(keys)});
    return keys;
}

Skeleton& AddFlyingKey(Object& parent) {
    Skeleton& key = AddKey(parent, {});
    // A layer of its own lifts the key above the shelves and the card that it crosses.
    key.Owner().layer = Layer::EFFECT;
    return key;
}

UIView& AddInputShield(Object& parent) {
    // Covers the screen rather than the shelf, so that the blocker reaches everything beneath it.
    // The view is returned as the handle for taking it away again.
    Object& shield = AddScreen(parent, "InputShield");
    shield.Add<TapBlocker>();
    return shield.Add<UIView>();
}

KeyBoxBtnController& AddKeyBox(Object& shelf) {
    // Slot 0 is also where `AddLevelShelf` puts its first level button, so a shelf has room for
    // just one of the two there.
    Object& spot = AddGroup(shelf, "KeyBox", ShelfSlot(0));
    auto& box = spot.Add<KeyBoxBtnController>();
    MakeTappable(spot, Call<&KeyBoxBtnController::OnClickBox>(box));

    // Shine, chest, sparkle and count are added from back to front. The shine is a group, so that
    // its glow and rays are switched as one.
    box.shine = AddGroup(spot, "Shine");
    AddGlow(*box.shine, {0, 0, 300, 300}, Palette::WHITE);
    AddRays(*box.shine, {0, 0, 300, 300}, Color::Hex(0xffb400));
    box.boxSkeleton = AddGroup(spot, "Chest", {0, -76}).Add<Skeleton>("menu/chest");
    // Later in the tree than the chest rather than nearer, so that nothing opened over the panel has it in front.
    box.sparkle = AddTwinkle(spot, {0, 0, 220, 200}).Owner();

    Object& plate = AddPicture(spot, "Count", {10, -88, 164, 54}, "ui/pill").Owner();
    box.KeyCountPanel = plate.Add<Animator>("menu/key_count");
    box.keyCountText = AddText(plate, "Text", Place::Inside(38, 0, 12, 6), Plain(""), HEADING.Sized(34));
    box.keySkeleton = AddKey(plate, {Anchors::LEFT, 6, 6});
    box.hand = Hidden(AddHand(spot));

    // These are functions, not objects: nothing is built by the assignments, and the controller
    // gets a new object from each call.
    box.inputShield = AddInputShield;
    AttachTutorials(box);
    box.keyPanelPrefab = AddKeyPanel;
    box.keyPropPrefab = AddFlyingKey;
    box.openBoxEffectPrefab = AddSparkleBurst;
    box.finishLevelEffectPrefab = AddSparkleBurst;
    return box;
}

LevelBtnContainer& AddLevelShelf(Object& list) {
    auto& row = AddShelf(list).Add<LevelBtnContainer>();
    // Fills the places that the container already has, so a button's index is also its slot on the
    // shelf.
    for (int slot = 0; auto& button : row.levelBtns) button = AddLevelButton(row.Owner(), slot++);
    row.keyBoxPrefab = AddKeyBox;
    return row;
}

void OpenBoosterShop() {
    constexpr int BOOSTER_TAB = 2;
    // Looked up at the tap and not when the row is built, so the shop may be created later.
    // Without a shop in the scene the tap does nothing.
    if (auto* shop = Find<IShopWindow>()) shop->OpenShopPanel(BOOSTER_TAB);
}

Object& AddMasteredNotice(Object& card, LevelSelectorController& selector) {
    // Uses the places of the card's goals and play button, so it has to be shown instead of them
    // and never along with them. It starts hidden, which leaves the normal card in view.
    Object& notice = Hidden(AddGroup(card, "Mastered"));
    Object& well = AddInset(notice, "Well", GOALS_PLACE);
    AddPicture(well, "Trophy", {-225, 0, 140, 140}, "icons/trophy");
    AddText(well, "Message", {80, 0, 440, 176}, "levels_mastered", BODY.Sized(32).Left());
    AddButton(notice, "FindExtraJob", PLAY_PLACE,
              {.text = "levels_find_extra_job",
               .skin = Skin::Blue,
               .onClick = Call<&LevelSelectorController::OnFindExtraJob>(selector)});
    return notice;
}

LevelSelectorController& AddLevelSelector(DetailPanelController& detail) {
    // The component goes on the panel's own object and not on the tab, so hiding the tab does not
    // switch off its controller.
    auto& selector = detail.Owner().Add<LevelSelectorController>();
    Object& tab = Hidden(AddGroup(*detail.content, "LevelTab", Anchors::FILL));
    Animate(tab, Motion::FADE_IN);
    selector.levelSelectPanel = tab;
    selector.scroll = AddLevelList(tab);
    // Shelves must go into the view's content, not into the list itself, or they would not scroll.
    selector.levelContainer = selector.scroll->view->content;
    selector.levelContainerPrefab = AddLevelShelf;
    selector.tapParticle = AddSparkleBurst;

    // The card comes first, because the boosters, the notice and the badge below are added to it
    // as children.
    selector.card = AddLevelCard(tab, Call<&LevelSelectorController::OnClickPlay>(selector));
    Object& card = selector.card->Owner();
    AddBoosterRow(card);
    selector.notify = AddMasteredNotice(card, selector);
    selector.extraJob = Hidden(*AddBadge(card, "ExtraJob", {-232, 316, 190, 54}, "levels_extra_job").object);
    // Stands on the level card but belongs to the panel's controller, which handles its tap.
    detail.btnCheat =
        AddRoundButton(
            card, "Cheat", {284, -272, 90, 90},
            {.icon = "icons/key", .skin = Skin::Purple, .onClick = Call<&DetailPanelController::CheatKey>(detail)})
            .object;
    return selector;
}

Toggle& AddSideTab(Object& column, const Tab& tab) {
    Object& face = AddPicture(column, tab.name, {0, 0, 212, 226}, "ui/tab_off").Owner();
    auto& toggle = face.Add<Toggle>();
    face.Add<ButtonClickAudio>();
    // The column must have its `ToggleGroup` by now; the group is what makes the tabs exclude one
    // another.
    toggle.group = column.Get<ToggleGroup>();
    // Covers the plain face when chosen. The icon and the text are added after it, so they stay
    // readable in both states.
    toggle.checkMark = AddPicture(face, "Chosen", Anchors::FILL, "ui/tab_on").Owner();
    toggle.Bind(tab.onSelect);
    AddPicture(face, "Icon", {0, 34, 128, 128}, tab.icon);
    AddText(face, "Text", {0, -60, 192, 72}, tab.text, HEADING.Sized(30));
    return toggle;
}

Object& AddUpgradeBadge(const Toggle& tab) {
    Object& badge = AddPicture(tab.Owner(), "Badge", {Anchors::TOP_RIGHT, -30, -40, 60, 60}, "icons/upgrade").Owner();
    Animate(badge, Motion::BOB);
    // Hidden until the controller finds something to upgrade, which it reports through the fields
    // set in `AddSideTabs`.
    return Hidden(badge);
}

void AddSideTabs(DetailPanelController& detail, Object& panel) {
    using Detail = DetailPanelController;
    // Three faces of 226 and two gaps of 14 make 706, which just fits into the content's height of
    // 707. A fourth tab would need smaller faces.
    Object& column = AddColumn(panel, "Tabs", {-740, CONTENT_Y, 212, CONTENT_SIZE.y}, 14);
    column.Add<ToggleGroup>();
    // A braced list is evaluated from left to right, so the tabs stand in the column in this
    // order. The badges below rely on it too: index 1 is the ingredients, index 2 the machines.
    detail.tabs = {
        AddSideTab(column, {"Levels", "levels_tab", CAKES[0], Call<&Detail::OnClickLevelSelect>(detail)}),
        AddSideTab(column, {"Ingredients", "upgrades_ingredients_tab", "menu/tab_ingredients",
                            Call<&Detail::OnClickIngredientUpgrade>(detail)}),
        AddSideTab(column, {"Machines", "upgrades_machines_tab", "menu/tab_machines",
                            Call<&Detail::OnClickMachineUpgrade>(detail)}),
    };
    detail.ingredientNotiIcon = AddUpgradeBadge(*detail.tabs[1]);
    detail.machineNotiIcon = AddUpgradeBadge(*detail.tabs[2]);
}

DetailPanelController::Restaurant ScreensOf(const KitchenPlan& plan) {
    DetailPanelController::Restaurant screens;
    // Keeps a reference to the plan, not a copy, so the plans have to outlive the panel. The
    // screen itself is built when the function is called.
    screens.ingredientUpgrade = [&plan](Object& parent) -> IngredientUpgradeController& {
        return AddIngredientUpgrades(parent, plan);
    };
    screens.machineUpgrade = [&plan](Object& parent) -> MachineUpgradeController& {
        return AddMachineUpgrades(parent, plan);
    };
    return screens;
}

}  // namespace

void AddBoosterRow(Object& card) {
    // Reaches from -64 to -200 and so fits between the goals, which end at -46, and the play
    // button, which begins at -214.
    Object& row = AddRow(card, "Boosters", {0, BOOSTER_ROW_Y, 640, 136}, 26);
    for (const int itemId : LEVEL_BOOSTERS) {
        ItemBtnController& button = AddBoosterButton(row, {0, 0, 136, 136}, itemId);
        button.onClickBuy = OpenBoosterShop;
        AttachTutorials(button);
    }
}

DetailPanelController& AddDetailPanel(MenuScene& menu) {
    auto& detail = AddScreen(*menu.cameraCanvas, "DetailPanel").Add<DetailPanelController>();
    // Only the popup is hidden. The screen around it stays active, so the controller can open the
    // popup again.
    Object& popup = Hidden(AddPopupRoot(detail.Owner(), "Popup"));
    detail.panel = popup;
    detail.animator = popup.Get<Animator>();

    Object& panel = AddPanel(
        popup, {.title = Plain(""), .size = PANEL_SIZE, .onClose = Call<&DetailPanelController::OnHide>(detail)});
    panel.localPosition.y = PANEL_Y;
    detail.restaurantName = TitleOf(panel);
    // Has to be set before `AddLevelSelector`, which reads it from the controller to find its
    // parent.
    detail.content = AddGroup(panel, "Content", {Vec2(116, CONTENT_Y), CONTENT_SIZE});
    AddSideTabs(detail, panel);
    AttachTutorials(detail);
    detail.levelSelectorController = AddLevelSelector(detail);
    // Stores a pair of builders under each plan's chapter, so no upgrade screen is made for
    // restaurants that are not opened.
    for (const KitchenPlan& plan : AllKitchens()) detail.restaurants.emplace(plan.chapter, ScreensOf(plan));

    auto& advice = detail.Owner().Add<LevelSelectHelper>();
    advice.itemHelperPrefab = AddItemHelper;
    advice.cameraCanvas = menu.cameraCanvas;
    return detail;
}

}  // namespace sizzlyn
