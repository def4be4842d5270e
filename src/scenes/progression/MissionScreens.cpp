/*
 * Builds the missions of the main menu: the button with its badges, the panel with a row per
 * mission and a chest, and the toast that reports progress. AddMissions creates the controller,
 * the button and the toast at once, and passes the panel and the tutorial hint on as builders.
 * Rows, chest and toast get blank or zero texts here, and their controllers hold the labels and
 * bars to update. The rows also refer back to the panel's controller.
 */
#include "scenes/progression/MissionScreens.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "progression/FeatureHint.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestElementController.h"
#include "progression/missions/QuestFloatUpNotification.h"
#include "progression/missions/QuestMenuController.h"
#include "progression/missions/QuestPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/progression/FeatureHints.h"

namespace sizzlyn {

using namespace Kit;

namespace {

// Makes a button with a caption above it. Both swap buttons of a row come from here and so share
// one place on the card.
Object& AddSwapButton(Object& row, std::string name, const ButtonOptions& options) {
    Object& button = *AddButton(row, std::move(name), {385, -22, 230, 104}, options).object;
    AddText(button, "Caption", {0, 78, 250, 44}, "quest_swap", SMALL);
    return button;
}

// Builds the row for one mission, counting from 0. The cards are 212 apart and 200 high, which
// leaves a gap of 12: index 0 lies at y = 150 and index 1 at y = -62. Object names and reward
// icons count from 1, so index 0 gives "Mission1" and "icons/gold_pile_1".
QuestElementController& AddMissionRow(QuestPanelController& missions, Object& panel, int index) {
    using Row = QuestElementController;
    Object& card = AddCard(panel, "Mission" + std::to_string(index + 1), {-190, 150 - 212 * index, 1060, 200});
    // A row starts hidden, so it stays out of sight until it is switched on.
    card.SetActive(false);
    auto& row = card.Add<Row>();
    row.panel = missions;
    row.questIndex = index;
    // The index is checked by at(), so a mission without an entry in ADS_NAMES fails here, while
    // the panel is being built, instead of reading past the end.
    row.adsName = QuestController::ADS_NAMES.at(index);

    row.rewardText =
        AddTile(card, "Reward", {-428, 2, 156, 156}, "icons/gold_pile_" + std::to_string(index + 1), 0).label;
    row.tittle = AddText(card, "Title", {-40, 58, 570, 52}, Plain(""), HEADING.Sized(40).Left());
    row.description = AddText(card, "Description", {-40, 12, 570, 44}, Plain(""), BODY.Sized(30).Left());
    const BarParts bar = AddBar(card, "Progress", {-40, -46, 570, 52}, {.text = Plain("")});
    row.progressBar = bar.fill;
    row.progressText = bar.label;

    // The claim button, the two swap buttons and the tick are all laid out around x = 385. They
    // are alternatives for different states of a mission, and showing several of them together
    // would stack them.
    row.claimBtn =
        AddButton(card, "Claim", {385, 2, 240, 116}, {.text = "common_claim", .onClick = Call<&Row::OnClickClaim>(row)})
            .object;
    row.adsRefreshBtn = AddSwapButton(
        card, "VideoSwap", {.icon = "icons/video", .skin = Skin::Blue, .onClick = Call<&Row::OnClickAdsRefresh>(row)});
    // The label shows REFRESH_PRICE from the row's class, so a change of that constant also
    // changes the price on the button.
    row.rubyRefreshBtn = AddSwapButton(card, "RubySwap",
                                       {.text = Row::REFRESH_PRICE,
                                        .icon = "icons/ruby",
                                        .skin = Skin::Blue,
                                        .onClick = Call<&Row::OnClickRubyRefresh>(row)});
    row.tickIcon = AddPicture(card, "Tick", {385, 2, 120, 120}, "icons/tick").Owner();
    Animate(*row.tickIcon, Motion::POP_IN);
    return row;
}

// Fills the right-hand side of the panel with the chest for the missions as a whole. Its widgets
// go into the panel's controller, not into a row.
void AddMissionChest(QuestPanelController& missions, Object& panel) {
    Object& well = AddInset(panel, "Chest", {542, -62, 356, 624});
    AddRays(well, {0, 140, 330, 330}, Palette::WHITE);
    missions.giftBox = AddGroup(well, "Box", {0, 20}).Add<Skeleton>("progression/gift_box");
    const BarParts bar = AddBar(well, "Progress", {0, -44, 320, 52}, {.text = Plain(""), .skin = Skin::Gold});
    missions.progressMask = bar.fill;
    missions.questProgressText = bar.label;

    // The guide text, the tick and the claim button share the centre (0, -188), so at most one of
    // them should be visible at a time.
    missions.guideText = AddText(well, "Guide", {0, -188, 316, 200}, "quest_guide", BODY.Sized(32)).Owner();
    missions.tick = AddPicture(well, "Tick", {0, -188, 140, 140}, "icons/tick").Owner();
    missions.claimBtn = AddButton(well, "Claim", {0, -188, 290, 124},
                                  {.text = "common_claim",
                                   .skin = Skin::Gold,
                                   .onClick = Call<&QuestPanelController::OnClickClaim>(missions)})
                            .object;
    Animate(*missions.claimBtn, Motion::POP_IN);
}

// Builds the whole panel in one go. QuestMenuController holds this function as its
// questPanelPrefab.
QuestPanelController& AddMissionPanel(Object& parent) {
    auto& missions = AddPopup<QuestPanelController>(parent, "QuestPanel");
    Object& panel = AddPanel(missions.Owner(), {.title = "quest_title",
                                                .size = {1560, 880},
                                                .ribbon = Skin::Green,
                                                .onClose = Call<&QuestPanelController::OnClickClose>(missions)});
    missions.questTittle = AddText(panel, "Window", {-360, 304, 660, 60}, Plain(""), BODY.Sized(36).Right());
    missions.countDownText =
        AddCounter(panel, "Countdown", {180, 302, 360, 68}, {.text = Plain(""), .icon = "icons/clock"}).label;
    // Rows are appended in the order of their index, so rows[i] is the row whose questIndex is i.
    // Code that looks up a row by mission number depends on this.
    for (int index = 0; index < QuestController::MISSION_COUNT; ++index)
        missions.rows.emplace_back(AddMissionRow(missions, panel, index));
    AddMissionChest(missions, panel);
    return missions;
}

// The toast's anchor point is 410 from the left edge and 110 from the bottom. The card around it
// is 780 by 184, so it ends 20 from the left edge and 18 from the bottom.
QuestFloatUpNotification& AddMissionToast(Object& canvas) {
    Object& spot = AddGroup(canvas, "MissionToast", {Anchors::BOTTOM_LEFT, 410, 110});
    spot.layer = MenuLayer::TOP_BAR;
    // The toast is created together with the menu, unlike the panel, and waits hidden until there
    // is something to report.
    spot.SetActive(false);
    spot.Add<Animator>("progression/toast");
    auto& toast = spot.Add<QuestFloatUpNotification>();

    Object& card = AddCard(spot, "Card", {0, 0, 780, 184}, "ui/card_gold");
    AddPicture(card, "Icon", {-305, 2, 124, 124}, "icons/missions");
    toast.tittle = AddText(card, "Title", {60, 54, 580, 48}, Plain(""), HEADING.Sized(36).Left());
    toast.description = AddText(card, "Description", {60, 12, 580, 42}, Plain(""), BODY.Sized(30).Left());
    const BarParts bar = AddBar(card, "Progress", {60, -42, 580, 48}, {.text = Plain("")});
    toast.progressBar = bar.fill;
    toast.progressText = bar.label;
    toast.tickImage = AddPicture(card, "Tick", {-268, -36, 80, 80}, "icons/tick").Owner();
    Animate(*toast.tickImage, Motion::POP_IN);
    return toast;
}

}  // namespace

void AddMissions(MenuScene& menu) {
    // The controller has an object of its own below the menu's root, so it does not depend on the
    // button or the panel being active.
    auto& missions = menu.root.AddChild("QuestMenuController").Add<QuestMenuController>();
    Object& button = *AddRoundButton(*menu.leftColumn, "Missions", {Vec2(0), MenuScene::BUTTON_SIZE},
                                     {.text = "quest_button",
                                      .icon = "icons/missions",
                                      .skin = Skin::Gold,
                                      .onClick = Call<&QuestMenuController::OnClickQuestBtn>(missions)})
                          .object;
    missions.questBtn = button;
    missions.newQuestNoti = AddBadge(button, "New", {Anchors::TOP_RIGHT, -6, -10, 96, 48}, "quest_new").object;
    missions.questCompletedNoti = AddBadge(button, "Claimable", {Anchors::TOP_LEFT, 14, -14}).object;
    missions.cameraCanvas = menu.cameraCanvas;
    missions.floatUpNotification = AddMissionToast(*menu.cameraCanvas);
    missions.questPanelPrefab = AddMissionPanel;
    // The button has to exist by now, because the hint keeps a reference to it as the target of
    // its spotlight.
    missions.questTutorialPrefab = HintAt(button, {210, 210}, "quest_tutorial", {120, 120});
}

}  // namespace sizzlyn
