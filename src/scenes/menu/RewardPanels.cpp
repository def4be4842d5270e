/*
 * Builds the two popups that hand out prizes, and the template for icons that fly across the
 * screen. The reward panel is made once and stays hidden in the scene, with its controller holding
 * the rows, the buttons and a template to fill the rows with tiles. The level-up panel is an
 * ordinary popup with a single fixed reward line.
 */
#include "scenes/menu/RewardPanels.h"

#include "foundation/ui/Icons.h"
#include "menus/reward/LevelUpPanelController.h"
#include "menus/reward/RewardItemController.h"
#include "menus/reward/RewardPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/parts/Shade.h"

namespace sizzlyn {

using namespace Kit;

namespace {

constexpr float TILE = 240;
/// With no panel to stand on, the prizes need more of the map hidden than other popups do.
constexpr Color NIGHT = Color::Hex(0x2a1440, 0.9f);

// Handed to the reward controller as a template. It makes one tile in the given row and leaves the
// picture and the quantity to be set through the returned controller.
RewardItemController& AddRewardItem(Object& row) {
    const IconTextParts tile = AddTile(row, "Tile", {0, 0, TILE, TILE}, "icons/coin", Plain(""));
    Animate(*tile.object, Motion::POP_IN);
    auto& item = tile.object->Add<RewardItemController>();
    item.itemImage = tile.icon;
    item.itemQuantityTxt = tile.label;
    return item;
}

}  // namespace

RewardPanelController& AddRewardPanel(Object& parent) {
    auto& reward = AddScreen(parent, "RewardPanel").Add<RewardPanelController>();
    // The controller sits on the screen object and only this child is switched off, so hiding the
    // popup leaves the controller's own object active. The Shade and the Animator fetched below
    // come with the popup root.
    Object& backdrop = AddPopupRoot(reward.Owner(), "Backdrop");
    backdrop.GetInChildren<Shade>()->color = NIGHT;
    backdrop.SetActive(false);
    reward.rewardPanel = backdrop;
    reward.animator = backdrop.Get<Animator>();
    reward.itemReward = AddRewardItem;
    reward.boosterProp = [](int itemId) { return FlyingProp(Icons::OfItem(itemId)); };

    Object& panel = AddGroup(backdrop, "Panel");
    AddRays(panel, {0, 20, 1000, 1000});
    AddGlow(panel, {0, 20, 900, 700}, Palette::GOLD);
    AddTwinkle(panel, {0, 20, 1100, 560});
    AddChef(panel, {-740, -120, 420, 580}, Chef::CHEER);
    AddRibbon(panel, "Title", {0, 380, 860, 0}, "reward_title");
    // Two rows of 240 with 20 between them are 500 high, so around y = 10 they reach down to -240,
    // above the buttons, whose tops are at -295. A row of 1400 holds five tiles: 5 * 240 + 4 * 20
    // = 1280.
    Object& rows = AddColumn(panel, "Rows", {0, 10}, 20);
    reward.topRewardLayer = AddRow(rows, "TopRow", {0, 0, 1400, TILE}, 20);
    reward.bottomRewardLayer = AddRow(rows, "BottomRow", {0, 0, 1400, TILE}, 20);

    const Action claim = Call<&RewardPanelController::OnClickClaim>(reward);
    // This button spans -200 to 200 and overlaps both of the others, at -450 to -50 and -10 to
    // 450. It can therefore only be shown in place of that pair, not beside it. Both claim buttons
    // run the same action.
    reward.claimBtn = AddButton(panel, "Claim", {0, -360, 400, 130}, {.text = "reward_claim", .onClick = claim}).button;
    reward.claim1Btn = AddButton(panel, "ClaimOnce", {-250, -360, 400, 130},
                                 {.text = "reward_claim", .skin = Skin::Blue, .onClick = claim})
                           .button;
    reward.videoRewardBtn = AddButton(panel, "Double", {220, -360, 460, 130},
                                      {.text = "reward_double",
                                       .icon = "icons/video",
                                       .onClick = Call<&RewardPanelController::OnClickWatchAds>(reward)})
                                .button;
    return reward;
}

LevelUpPanelController& AddLevelUpPanel(Object& parent) {
    auto& levelUp = AddPopup<LevelUpPanelController>(parent, "LevelUpPanel", CanvasKind::Camera);
    levelUp.tapEffect = AddSparkleBurst;

    Object& panel = AddPanel(levelUp.Owner(), {.title = "level_up_title",
                                               .size = {860, 760},
                                               .ribbon = Skin::Purple,
                                               .onClose = Call<&LevelUpPanelController::DelayDeactive>(levelUp)});
    // The rays are 420 across and the star 300, so 60 of them show around it. The level is written
    // over the star and has to be added after it.
    AddRays(panel, {0, 110, 420, 420});
    AddPicture(panel, "Star", {0, 120, 300, 300}, "icons/star");
    levelUp.levelText = AddText(panel, "Level", {0, 110, 200, 120}, Plain(""), TITLE.Sized(90));
    levelUp.rewardText = AddCounter(panel, "Reward", {0, -105}, {.text = Plain(""), .icon = "icons/ruby"}).label;
    AddButton(panel, "Claim", {0, -250},
              {.text = "reward_claim", .onClick = Call<&LevelUpPanelController::OnClickClaim>(levelUp)});
    return levelUp;
}

// The lambda keeps the view and not a copy of the characters, so the text behind `icon` must live
// as long as the template does, as a literal does.
Template<> FlyingProp(std::string_view icon) {
    return [icon](Object& parent) -> Object& {
        Object& prop = AddPicture(parent, "Prop", {0, 0, 84, 84}, icon).Owner();
        prop.layer = Layer::EFFECT;
        return prop;
    };
}

}  // namespace sizzlyn
