/*
 * Builds what an event restaurant needs on screen: its stall on the map, the popup with its level
 * list, the intro with the prizes, and the win and lose panels of its levels. The functions create
 * objects under a parent, put a controller on one of them and store the widgets in that
 * controller's fields. Texts made with Plain("") start blank for the controller to fill.
 * AddEventRestaurants ties the map to the selector, which in turn receives AddEventShelf and
 * AddEventIntro as builder functions, so no shelf or intro exists when the menu has been built.
 */
#include "scenes/progression/EventScreens.h"

#include "engine/animation/Skeleton.h"
#include "foundation/data/content/RestaurantName.h"
#include "progression/events/EventEndPanels.h"
#include "progression/events/EventLevelBtnContainer.h"
#include "progression/events/EventLevelSelectorController.h"
#include "progression/events/EventRewardIntroController.h"
#include "progression/levels/LevelCard.h"
#include "progression/levels/LevelListScroll.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/LevelPanels.h"
#include "scenes/menu/DetailScreen.h"
#include "scenes/menu/LevelWidgets.h"
#include "scenes/menu/MenuScene.h"

namespace sizzlyn {

using namespace Kit;
using namespace LevelWidgets;

namespace {

using Selector = EventLevelSelectorController;

// Makes one level button at the given position of a shelf. The controller goes on the same object
// that takes the tap, and the widgets below it are handed over by reference.
EventLevelBtnController& AddEventLevelButton(Object& shelf, int slot) {
    Object& spot = AddGroup(shelf, "Level", ShelfSlot(slot));
    auto& button = spot.Add<EventLevelBtnController>();
    MakeTappable(spot, Call<&EventLevelBtnController::OnSelectLevel>(button));

    button.focusFrame = AddPicture(spot, "Focus", {0, 0, 220, 220}, "menu/focus").Owner();
    // The controller gets the whole set of cakes, while the picture below starts with the first
    // one.
    button.cakeSprites = CAKES;
    button.cakeBackground = AddPicture(spot, "Cake", {0, 10, 180, 180}, CAKES[0]);
    button.levelIndex = AddText(spot, "Number", {0, -38, 110, 66}, Plain(""), TITLE.Sized(50));
    button.key = AddKey(spot, {72, 52}).Owner();
    // The focus frame and the key both start hidden, so a fresh button shows neither until its
    // controller turns one on.
    for (Object* mark : {button.focusFrame.Get(), button.key.Get()}) {
        mark->SetActive(false);
        Animate(*mark, Motion::POP_IN);
    }
    return button;
}

// Makes the key box in slot 0, the same spot that the first level button of a shelf takes.
EventLevelBoxController& AddEventBox(Object& shelf) {
    Object& spot = AddGroup(shelf, "KeyBox", ShelfSlot(0));
    auto& box = spot.Add<EventLevelBoxController>();
    MakeTappable(spot, Call<&EventLevelBoxController::OnClickBox>(box));

    // The rays and the hand hang below one group, so switching box.shine on or off affects both at
    // once.
    box.shine = AddGroup(spot, "Shine");
    AddRays(*box.shine, {0, 0, 300, 300}, Color::Hex(0xffb400));
    AddHand(*box.shine, {70, 10}).localPosition.z = -1;
    Object& gift = AddGroup(spot, "Box", {0, -76});
    gift.zoom = 0.72f;
    box.boxSkeleton = gift.Add<Skeleton>("progression/gift_box", "idle_click");
    box.keyCountText = AddCounter(spot, "Count", {4, -88, 180, 56}, {.text = Plain(""), .icon = "icons/key"}).label;
    box.openBoxEffectPrefab = AddSparkleBurst;
    return box;
}

// Fills one shelf of the list with its level buttons. The selector gets this function as its
// levelContainerPrefab.
EventLevelBtnContainer& AddEventShelf(Object& list) {
    auto& row = AddShelf(list).Add<EventLevelBtnContainer>();
    // The slot counts up together with the loop, so levelBtns[0] stands in slot 0 and levelBtns[1]
    // in slot 1. The order in the array is therefore the order on the shelf.
    for (int slot = 0; auto& button : row.levelBtns) button = AddEventLevelButton(row.Owner(), slot++);
    row.keyBoxPrefab = AddEventBox;
    return row;
}

// Callers in this file pass just a position, such as {-420, -240}, and the size of 290 by 72 is
// supplied here.
Label& AddEventCountdown(Object& parent, const Place& place) {
    return *AddCounter(parent, "Countdown", place.OrSized({290, 72}), {.text = Plain(""), .icon = "icons/clock"}).label;
}

EventRewardIntroController& AddEventIntro(Object& parent) {
    using Intro = EventRewardIntroController;
    auto& intro = AddPopup<Intro>(parent, "EventIntro");
    Object& panel = AddPanel(intro.Owner(), {.title = Plain(""),
                                             .size = {1380, 760},
                                             .ribbon = Skin::Purple,
                                             .onClose = Call<&Intro::OnClickClose>(intro)});
    // The panel is made with a blank title, and its label is fetched here so that the controller
    // can write the name later.
    intro.title = TitleOf(panel);
    AddRays(panel, {-420, 40, 480, 480});
    intro.stall = AddPicture(panel, "Stall", {-420, 40, 400, 420}, {});
    intro.countDownText = AddEventCountdown(panel, {-420, -240});

    Object& well = AddInset(panel, "Prize", {220, 62, 810, 420});
    AddText(well, "Message", {0, 138, 750, 110}, "event_intro");
    Object& row = AddRow(well, "Cards", {0, -56, 760, 240});
    // The cards are added in order, so rewardElements[0] belongs to the first card of the row. The
    // controller has three pairs of icon and label to fill.
    for (int card = 0; card < 3; ++card) {
        const IconTextParts tile = AddTile(row, "Card", {0, 0, 230, 230}, {}, Plain(""));
        tile.label->fontSize = 38;
        intro.rewardElements.push_back({tile.icon, tile.label});
    }
    AddButton(panel, "Play", {220, -240, 420, 130},
              {.text = "levels_play", .icon = "icons/play", .onClick = Call<&Intro::OnClickPlay>(intro)});
    return intro;
}

// The controller sits on the screen object and the popup is a child of it. Hiding the popup
// therefore leaves the controller's own object active, ready for a tap on a stall.
Selector& AddEventSelector(MenuScene& menu) {
    auto& selector = AddScreen(*menu.cameraCanvas, "EventLevels").Add<Selector>();
    Object& popup = AddPopupRoot(selector.Owner(), "Popup");
    popup.SetActive(false);
    selector.levelSelectPanel = popup;
    // This relies on AddPopupRoot having put an Animator on the popup.
    selector.animator = popup.Get<Animator>();

    Object& panel = AddPanel(popup, {.title = Plain(""),
                                     .size = {1570, 880},
                                     .ribbon = Skin::Purple,
                                     .onClose = Call<&Selector::HidePanel>(selector)});
    panel.localPosition.y = -72;  // The ribbon clears the top bar.
    selector.restaurantText = TitleOf(panel);
    Object& content = AddGroup(panel, "Content", {Vec2(0, -30), CONTENT_SIZE});
    selector.scroll = AddLevelList(content);
    selector.scroll->slowestSpeed = 500;
    selector.card = AddLevelCard(content, Call<&Selector::OnClickPlay>(selector));
    Animate(*selector.card->playBtn, Motion::POP_IN);
    AddBoosterRow(selector.card->Owner());
    // The notice is laid out at PLAY_PLACE and starts hidden, since it takes the place of the play
    // button instead of standing beside it.
    selector.wonNotice =
        AddText(selector.card->Owner(), "Won", PLAY_PLACE, "achi_complete", HEADING.Colored(Palette::GREEN)).Owner();
    selector.wonNotice->SetActive(false);

    selector.overlayCanvas = menu.overlayCanvas;
    selector.levelContainerPrefab = AddEventShelf;
    selector.eventIntroPrefab = AddEventIntro;
    selector.tapParticle = AddSparkleBurst;
    return selector;
}

/// Each level takes a square of that side.
void AddStrip(EventStrip& strip, Object& parent, Vec2 at, float side) {
    // All measures below derive from side, so the strip scales as a whole. With a side of 160 the
    // cake is 137.6 square and raised by 6.4, the number has a size of 41.6, and the tick is 64
    // square.
    strip.levelIconSprites = CAKES;
    // The row has a spacing of 0 and is exactly CHUNK_LEVELS squares wide, so it is filled when
    // strip.steps has that many entries.
    Object& row = AddRow(parent, "Strip", {at, Vec2(side * EventCourse::CHUNK_LEVELS, side)}, 0);
    for (EventStrip::Step& step : strip.steps) {
        Object& spot = AddGroup(row, "Level", {Vec2(0), Vec2(side)});
        step.focusFrame = AddPicture(spot, "Focus", Anchors::FILL, "menu/focus").Owner();
        Animate(*step.focusFrame, Motion::PULSE);
        step.icon = AddPicture(spot, "Cake", {0, side * 0.04f, side * 0.86f, side * 0.86f}, CAKES[0]);
        step.number = AddText(spot, "Number", {0, side * -0.19f}, Plain(""), OUTLINED.Sized(side * 0.26f));
        step.tick = AddPicture(spot, "Tick", {Vec2(side * 0.28f), Vec2(side * 0.4f)}, "icons/tick").Owner();
    }
}

}  // namespace

void AddEventRestaurants(MenuScene& menu) {
    Selector& selector = AddEventSelector(menu);
    // Plots and chapters are paired by position: the first plot gets FIRST_EVENT_CHAPTER, the next
    // one the chapter after it. Reordering menu.eventPlots would move the restaurants.
    for (int chapter = FIRST_EVENT_CHAPTER; Object * plot : menu.eventPlots) {
        AddPicture(*plot, "Stall", Anchors::BOTTOM, EventStallArt(chapter));
        Object& plate = AddPicture(*plot, "Plate", {Anchors::BOTTOM, 0, -32, 234, 84}, "ui/card").Owner();
        AddText(plate, "Name", Place::Inside(10, 4, 10, 10), Key(RestaurantNameKey(chapter)), HEADING.Sized(28));
        // The chapter advances here, in its last use of the round. The tap handler receives the
        // value from before the increment, the same one that chose the art and the name above.
        MakeTappable(*plot, Call<&Selector::OnClickStall>(selector, chapter++));
    }
}

// FurnishWinPanel supplies the panel, and this adds the event's message, its strip of levels and
// the countdown. The caller sees just the base type, and the Continue button is bound to the base
// class's method too.
WinPanelController& AddEventWinPanel(Object& canvas) {
    auto& win = AddPopup<EventWinPanelController>(canvas, "WinPanel");
    Object& panel = FurnishWinPanel(win);
    Object& well = AddInset(panel, "Well", {200, 70, 840, 410});
    AddText(well, "Message", {0, 140, 780, 80}, "event_won", HEADING.Sized(42));
    AddStrip(win.strip, well, {0, 4}, 160);
    win.strip.countDownText = AddEventCountdown(well, {0, -142});
    AddButton(panel, "Continue", {200, -250, 400, 130},
              {.text = "level_continue", .onClick = Call<&WinPanelController::OnClickContinue>(win)});
    return win;
}

LosePanelController& AddEventLosePanel(Object& canvas) {
    auto& lose = AddPopup<EventLosePanel>(canvas, "LosePanel");
    Object& panel = FurnishLosePanel(lose, {.text = "levels_tab", .icon = "icons/map"});
    // The panel moves up to make room for the footer, which hangs from its bottom edge. The footer
    // is a child of the panel, so it moves along with it.
    panel.localPosition.y = 62;

    Object& footer = AddCard(panel, "Event", {Anchors::BOTTOM, 0, -72, 1100, 176});
    AddStrip(lose.strip, footer, {-170, 4}, 140);
    lose.strip.countDownText = AddEventCountdown(footer, {368, 2});
    return lose;
}

}  // namespace sizzlyn
