/*
 * Builds the pause, win and lose popups, the booster offer and the ready reminder, and ties their
 * buttons to the controllers. A builder makes the root with its controller, then the frame and its
 * contents, and stores in the controller the widgets that change later. The win and lose panels
 * come in two steps: a Furnish function works on a root that may come from elsewhere, and the
 * matching Add function creates the usual root and calls it. Further popups that these may open,
 * such as the booster purchase, are stored as builders.
 */
#include "scenes/level/LevelPanels.h"

#include "engine/animation/Animator.h"
#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "play/effects/ComboTextController.h"
#include "play/hints/ReadyTavroTutorial.h"
#include "play/level/GameController.h"
#include "play/panels/LosePanelController.h"
#include "play/panels/PausePanelController.h"
#include "play/panels/UseItemPanel.h"
#include "play/panels/WinPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/progression/EnergyScreens.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// The win and lose panels: the chef on the left, and beside her the result above the buttons.
constexpr Vec2 END_PANEL_SIZE{1380, 780};
// The columns meet without overlap: the chef spans -660 to -220 and the result -220 to 620, inside
// a frame that reaches 690 to either side. Widening one means moving the other.
constexpr float RESULT_X = 200, RESULT_WIDTH = 840;
const Place CHEF_PLACE(-440, -22, 440, 610);
const Place RESULT_PLACE(RESULT_X, 70, RESULT_WIDTH, 410);
const Place BUTTONS_PLACE(RESULT_X, -250, RESULT_WIDTH, 130);
// Two of these and a gap of 30 take 830 of the row's 840, so a third button would not fit.
const Place END_BUTTON(0, 0, 400, 130);

Object& AddPausePage(PausePanelController& pause, Object& pages) {
    // Closing the frame and pressing Continue share one action, so both leave the pause in the
    // same way.
    const Action resume = Call<&PausePanelController::OnClickContinue>(pause);
    Object& panel =
        AddPanel(pages, {.title = "pause_title", .size = {1080, 760}, .ribbon = Skin::Blue, .onClose = resume});
    panel.name = "Pause";
    pause.message = AddText(panel, "Level", {0, 228, 900, 70}, Plain(""), HEADING);

    Object& well = AddInset(panel, "Well", {0, 12, 940, 330});
    AddText(well, "Hint", {0, 122, 880, 50}, "pause_boosters", BODY.Sized(34));
    Object& row = AddRow(well, "Boosters", {0, -44, 880, 180}, 44);
    // Four buttons of 180 and three gaps of 44 make 852, within the row's 880. A fifth booster
    // would need a smaller size or gap.
    for (const int id : LEVEL_BOOSTERS) AddPauseBoosterButton(row, {0, 0, 180, 180}, id, pause);

    AddButton(panel, "Exit", {-240, -252, 420, 130},
              {.text = "pause_exit",
               .icon = "icons/home",
               .skin = Skin::Red,
               .onClick = Call<&PausePanelController::OnClickExit>(pause)});
    AddButton(panel, "Continue", {240, -252, 420, 130},
              {.text = "level_continue", .icon = "icons/play", .onClick = resume});
    return panel;
}

Object& AddQuitPage(PausePanelController& pause, Object& pages) {
    // Stay and the close button call the same handler as Continue on the pause page, so a change
    // to OnClickContinue affects both pages.
    const Action resume = Call<&PausePanelController::OnClickContinue>(pause);
    Object& panel = AddPanel(pages, {.title = "pause_quit_title", .size = {1120, 660}, .onClose = resume});
    panel.name = "Quit";
    Animate(panel, Motion::POP_IN);
    AddChef(panel, {-340, -25, 350, 485}, Chef::SAD);
    AddText(AddInset(panel, "Well", {165, 70, 650, 270}), "Message", Place::Inside(30), "pause_quit_message",
            HEADING.Sized(44));
    // The two buttons line up with the well above: Quit starts at -159 and Stay ends at 489, while
    // the well spans -160 to 490.
    AddButton(panel, "Quit", {-4, -175, 310, 120},
              {.text = "pause_quit", .skin = Skin::Red, .onClick = Call<&PausePanelController::OnClickQuit>(pause)});
    AddButton(panel, "Stay", {334, -175, 310, 120}, {.text = "pause_stay", .onClick = resume});
    return panel;
}

Object& AddPrizeCard(Object& row, std::string name, std::string_view face, std::string_view prize) {
    Object& card = AddCard(row, std::move(name), {0, 0, 330, 390}, face);
    AddRays(card, {0, 55, 290, 290}, Palette::WHITE);
    // The picture ends at 58 - 105 = -47, which leaves the lower part of the card to the caller's
    // caption, whose top is at -62.
    AddPicture(card, "Prize", {0, 58, 250, 210}, prize);
    AddTwinkle(card, {0, 50, 280, 260});
    return card;
}

void AddPrizeCards(WinPanelController& win, Object& panel) {
    const Place caption(0, -112, 290, 100);
    Object& row = AddRow(panel, "Cards", RESULT_PLACE, 56);
    win.cardsAnimator = row.Add<Animator>("level/cards");

    Object& gold = AddPrizeCard(row, "Gold", "ui/card_gold", "icons/gold_pile_3");
    win.goldText = AddText(gold, "Amount", caption, Plain("0123456789"), TITLE.Sized(78));
    Animate(win.goldText->Owner(), Motion::POP_IN);
    // Only the builder is kept, so no floating amount exists until one is asked for.
    win.goldTextPrefab = AddFloatingText;

    // Here win holds the whole card, where for gold it holds only the amount. The key's amount is
    // fixed, so its label need not be kept.
    win.keyCard = AddPrizeCard(row, "Key", "ui/card_blue", "icons/key");
    AddText(*win.keyCard, "Amount", caption, Plain("+1"), TITLE.Sized(78));
}

void AddWinButtons(WinPanelController& win, Object& panel) {
    Object& row = AddRow(panel, "Buttons", BUTTONS_PLACE, 30);
    Animate(row, Motion::RISE_IN);
    win.buttons = row;

    // The parts go to different places: the object carries the sticker, while win keeps the button
    // and its label to change the offer without touching Continue.
    const ButtonParts video = AddButton(row, "Double", END_BUTTON,
                                        {.text = Plain(""),
                                         .icon = "icons/video",
                                         .skin = Skin::Gold,
                                         .onClick = Call<&WinPanelController::OnClickShowRewardedVideo>(win)});
    Animate(
        *AddSticker(*video.object, "Sticker", {Anchors::TOP_RIGHT, -34, -6, 104, 104}, Key("common_times", 2)).object,
        Motion::WIGGLE);
    win.videoRewardBtn = video.button;
    win.x2CoinText = video.label;
    AddButton(row, "Continue", END_BUTTON,
              {.text = "level_continue", .onClick = Call<&WinPanelController::OnClickContinue>(win)});
}

void AddLoseResult(LosePanelController& lose, Object& panel) {
    const Place tile(0, 0, 370, 340), icon(0, 55, 170, 170);
    // Two tiles of 370 and a gap of 30 make 770, which fits the well's 840.
    Object& row = AddRow(AddInset(panel, "Well", RESULT_PLACE), "Result", Anchors::FILL, 30);

    Object& objective = AddCard(row, "Objective", tile);
    // The icons and the verdict are built without art, and lose reaches them through the
    // references kept here.
    lose.objectiveIcon = AddPicture(objective, "Icon", icon, {});
    lose.objectiveProgressText = AddText(objective, "Progress", {0, -88, 330, 90}, Plain(""), HEADING.Sized(64));

    lose.conditionTile = AddCard(row, "Condition", tile);
    lose.conditionIcon = AddPicture(*lose.conditionTile, "Icon", icon, {});
    lose.conditionTick = AddPicture(*lose.conditionTile, "Verdict", {0, -88, 96, 96}, {});
    // With the cross at 0 and the tick at 1, whether the condition was met can serve as the index.
    lose.tickSprites = {"icons/cross", "icons/tick"};
}

}  // namespace

PausePanelController& AddPausePanel(Object& canvas, GameController& game) {
    auto& pause = AddPopup<PausePanelController>(canvas, "PausePanel");
    pause.Owner().SetActive(false);
    pause.gameController = game;
    // This stores the builder and builds nothing yet; AddPanels in the level scene prepares the
    // art for it.
    pause.buyItemPanelController = AddBuyItemPanel;

    // Both pages lie in one group under the popup, and pause holds each of them separately.
    Object& pages = AddGroup(pause.Owner(), "Panel");
    pause.pausePanel = AddPausePage(pause, pages);
    pause.quitPanel = AddQuitPage(pause, pages);
    return pause;
}

WinPanelController& AddWinPanel(Object& canvas) {
    auto& win = AddPopup<WinPanelController>(canvas, "WinPanel");
    // The frame comes back with the space beside the chef free, and the cards and buttons fill it
    // here. Another win panel can call FurnishWinPanel with its own controller and fill that space
    // differently.
    Object& panel = FurnishWinPanel(win);
    AddPrizeCards(win, panel);
    AddWinButtons(win, panel);
    return win;
}

Object& FurnishWinPanel(WinPanelController& win) {
    // Switching off happens here and not in AddWinPanel, so a panel that brings its own root
    // starts hidden as well.
    win.Owner().SetActive(false);
    Object& panel = AddPanel(win.Owner(), {.title = "win_title", .size = END_PANEL_SIZE, .ribbon = Skin::Green});
    AddGlow(panel, {CHEF_PLACE.at, Vec2(560)}, Palette::GOLD);
    AddChef(panel, CHEF_PLACE, Chef::CHEER);

    // The confetti belongs to the popup's root and not to the frame, so it is placed independently
    // of the panel. The cannons stand 620 to either side.
    AddConfettiRain(win.Owner());
    for (const float x : {-620, 620}) AddConfettiBlast(AddGroup(win.Owner(), "Cannon", {x, -300}));
    return panel;
}

LosePanelController& AddLosePanel(Object& canvas) {
    auto& lose = AddPopup<LosePanelController>(canvas, "LosePanel");
    FurnishLosePanel(lose, {.text = "lose_upgrade", .icon = "icons/upgrade"});
    return lose;
}

Object& FurnishLosePanel(LosePanelController& lose, const WayOut& wayOut) {
    lose.energyPanelPrefab = OfferEnergyInLevel;
    lose.Owner().SetActive(false);
    Object& panel =
        AddPanel(lose.Owner(),
                 {.title = "lose_title", .size = END_PANEL_SIZE, .onClose = Call<&LosePanelController::OnHide>(lose)});
    AddChef(panel, CHEF_PLACE, Chef::SAD);
    // Unlike the win panel's, this frame is returned with the result and both buttons already in
    // it, so additions must find room around them.
    AddLoseResult(lose, panel);

    Object& row = AddRow(panel, "Buttons", BUTTONS_PLACE, 30);
    // The way out changes only the words and the icon: whatever they say, the button calls
    // OnClickUpgrade.
    AddButton(row, "Upgrade", END_BUTTON,
              {.text = wayOut.text,
               .icon = wayOut.icon,
               .skin = Skin::Blue,
               .onClick = Call<&LosePanelController::OnClickUpgrade>(lose)});
    AddButton(
        row, "Replay", END_BUTTON,
        {.text = "lose_replay", .icon = "icons/energy", .onClick = Call<&LosePanelController::OnClickReplay>(lose)});
    return panel;
}

UseItemPanel& AddUseItemPanel(Object& canvas) {
    auto& offer = AddPopup<UseItemPanel>(canvas, "UseItemPanel");
    Object& panel =
        AddPanel(offer.Owner(),
                 {.title = Plain(""), .ribbon = Skin::Purple, .onClose = Call<&UseItemPanel::OnClickClose>(offer)});
    // The offer holds the title, icon, description and stock, so the same panel can serve
    // whichever booster it is opened for.
    offer.tittle = TitleOf(panel);

    const Showcase showcase = AddBoosterShowcase(panel);
    offer.itemIcon = showcase.icon;
    offer.reasonText = showcase.description;
    offer.itemQuantity = AddBadge(panel, "Stock", {-170, -20}, 0).label;
    offer.useButton = AddButton(panel, "Use", {0, -200, 400, 130},
                                {.text = "gp_item_use", .onClick = Call<&UseItemPanel::OnClickUseItem>(offer)})
                          .button;
    return offer;
}

ReadyTavroTutorial& AddReadyHint(Object& canvas, GameController& game) {
    // The component sits on the outer object, which stays switched on, and only the reminder
    // inside is switched off. Hiding the outer object instead would also switch off the component
    // that has to open the reminder.
    auto& hint = AddGroup(canvas, "ReadyHint", Anchors::FILL).Add<ReadyTavroTutorial>();
    hint.gameController = game;

    Object& reminder = AddGroup(hint.Owner(), "Reminder", Anchors::FILL);
    reminder.SetActive(false);
    hint.readyTavroTutorial = reminder;
    AddSpeech(reminder, "Speech", {140, -250, 860, 240}, {.text = "level_ready_hint"});
    // The catcher is part of the reminder, so it takes taps only while the reminder is on show.
    AddTapCatcher(reminder, Call<&ReadyTavroTutorial::OnClickReadyTut>(hint));
    return hint;
}

}  // namespace sizzlyn
