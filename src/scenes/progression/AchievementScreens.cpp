/*
 * Adds the achievements to the menu: a popup with a scrolling list, the side menu button that
 * opens it, and a badge on that button. The panel is built first because the button's handler is
 * bound to it. It starts hidden and without tiles, and holds AddAchievementTile as the factory for
 * them. A new tile has blank texts and placeholder pictures until its data is set.
 */
#include "scenes/progression/AchievementScreens.h"

#include "menus/hub/SandwichPanelController.h"
#include "progression/achievements/AchivementBadge.h"
#include "progression/achievements/AchivementPanel.h"
#include "progression/achievements/ItemAchivement.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"

namespace sizzlyn {

using namespace Kit;

namespace {

void AddMedal(ItemAchivement& tile) {
    tile.sprMedals = {"progression/medal_0", "progression/medal_1", "progression/medal_2", "progression/medal_3"};
    tile.imgMedal = AddPicture(tile.Owner(), "Medal", {-585, 12, 140, 140}, tile.sprMedals[0]);
    tile.sprStarBackGround = "icons/star_empty";
    tile.sprStarEnable = "icons/star";
    // The stars step by 46 from -631, so the first three stand at -631, -585 and -539, centred on
    // the medal at -585. All start empty; sprStarEnable is the picture for an earned one.
    for (int x = -631; auto& star : tile.imgStars) {
        star = AddPicture(tile.Owner(), "Star", {x, -58, 48, 48}, tile.sprStarBackGround);
        x += 46;
    }
}

ItemAchivement& AddAchievementTile(Object& list) {
    Object& card = AddCard(list, "Achievement", {0, 0, 1390, 196});
    auto& tile = card.Add<ItemAchivement>();
    AddMedal(tile);
    tile.txtName = AddText(card, "Name", {-120, 64, 720, 48}, Plain(""), HEADING.Sized(40).Left());
    // Two lines, for an achievement that names the restaurants where it counts.
    tile.txtDes = AddText(card, "Description", {-120, 4, 720, 70}, Plain(""), BODY.Sized(30).Left());
    // The bar's fill and its label are kept apart, since progress changes both the length and the
    // text.
    const BarParts bar = AddBar(card, "Progress", {-120, -62, 720, 44}, {.text = Plain(""), .skin = Skin::Gold});
    tile.progressBar = bar.fill;
    tile.txtComplete = bar.label;

    const IconTextParts reward = AddTile(card, "Reward", {338, 2, 144, 144}, "icons/ruby", 0);
    tile.Reward = reward.object;
    tile.imgRuby = reward.icon;
    tile.txtRuby = reward.label;
    // The live and the grey button share this place, so just one of the two should be active at a
    // time.
    const Place claim(550, 2, 230, 112);
    tile.BtnClaim = AddButton(card, "Claim", claim,
                              {.text = "common_claim", .onClick = Call<&ItemAchivement::OnBtnClaimClick>(tile)})
                        .object;
    const ButtonParts notYet = AddButton(card, "NotYet", claim, {.text = "common_claim", .skin = Skin::Grey});
    // The grey button has no handler, and this also stops it from reacting to a press.
    notYet.button->interactable = false;
    tile.BtnClaimDisable = notYet.object;
    return tile;
}

AchivementPanel& AddAchievementPanel(Object& canvas) {
    auto& achievements = AddPopup<AchivementPanel>(canvas, "AchivementPanel");
    achievements.Owner().SetActive(false);
    Object& panel = AddPanel(achievements.Owner(), {.title = "achi_title",
                                                    .size = {1560, 900},
                                                    .ribbon = Skin::Gold,
                                                    .onClose = Call<&AchivementPanel::OnHide>(achievements)});
    achievements.list = AddScrollList(panel, "List", {0, -24, 1440, 740}, {.spacing = 10});
    achievements.itemAchivementPrefab = AddAchievementTile;
    return achievements;
}

}  // namespace

void AddAchievements(MenuScene& menu) {
    AchivementPanel& panel = AddAchievementPanel(*menu.cameraCanvas);
    // The spelled-out type selects the OnShow that takes no arguments and returns nothing. It is
    // constexpr because Call takes it as a template argument.
    constexpr void (AchivementPanel::*SHOW)() = &AchivementPanel::OnShow;
    Object& button = *AddRoundButton(*menu.achievementsSlot, "Achievements", {},
                                     {.icon = "icons/trophy", .skin = Skin::Purple, .onClick = Call<SHOW>(panel)})
                          .object;

    // The badge component lives on an object of its own at the scene root, and just its dot sits
    // on the button. It can therefore keep working while the side menu is hidden.
    auto& badge = menu.root.AddChild("AchivementBadge").Add<AchivementBadge>();
    badge.dot = AddBadge(button, "Badge", {Anchors::TOP_RIGHT, -12, -12}).object;
    menu.sideMenu->achievementsBadge = badge;
}

}  // namespace sizzlyn
