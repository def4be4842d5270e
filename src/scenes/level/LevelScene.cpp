/*
 * Assembles a whole level from the dining room, displays, effects and popups, and ties them to one
 * GameController. BuildLevel copies the plan's flags into the controller first, because later
 * steps read them, then builds the room, the canvases and what lies on them. It answers a
 * LevelScene of references, through which callers add what is special to their level.
 * AddScriptedCustomer is one such addition, taking its seat and doors from that result.
 */
#include "scenes/level/LevelScene.h"

#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "play/boosters/IceCreamItem.h"
#include "play/boosters/PuddingItemController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/customers/SeatController.h"
#include "play/effects/ComboBarController.h"
#include "play/hints/IdleHints.h"
#include "play/hints/InstructionController.h"
#include "play/level/GameController.h"
#include "play/level/LevelBoard.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/LosePanelController.h"
#include "play/panels/PausePanelController.h"
#include "play/panels/WinPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/level/DiningRoom.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/level/LevelPanels.h"
#include "scenes/level/Stage.h"
#include "scenes/level/TopBoard.h"
#include "scenes/shop/ShopLevel.h"

namespace sizzlyn {
namespace {

using namespace Kit;

/// The buttons stand one under another at the right edge, clear of the last seat.
Place SideButton(int row) {
    // Rows are 132 apart for buttons 116 high, which leaves 16 between them: the centres lie at
    // -68, -200 and -332. Pause has row 0, the ice cream row 1 and the pudding row 2.
    return {Anchors::TOP_RIGHT, -72, -68 - 132 * row, 116, 116};
}

void AddDisplays(GameController& game, Object& canvas) {
    // The board has to come first, since the combo bar is built on it.
    game.board = AddTopBoard(canvas);
    game.comboBar = AddComboBar(*game.board);
    // A walk-through opens the level itself.
    if (!game.isTut) AddGoalsCard(canvas);

    AddRoundButton(canvas, "Pause", SideButton(0),
                   {.icon = "icons/pause", .skin = Skin::Blue, .onClick = Call<&GameController::OnClickPause>(game)});
    game.btnCheat =
        AddRoundButton(
            canvas, "Cheat", {Anchors::TOP_LEFT, 60, -180, 90, 90},
            {.icon = "icons/trophy", .skin = Skin::Grey, .onClick = Call<&GameController::OnClickCompleteLevel>(game)})
            .object;
}

void AddPanels(GameController& game, Object& canvas, const LevelPlan& plan) {
    game.pausePanel = AddPausePanel(canvas, game);
    // A template left empty in the plan stands for the usual panel. One that is set must build the
    // whole popup on this canvas, as nothing is added to it here.
    game.winPanel = plan.winPanel ? plan.winPanel(canvas) : AddWinPanel(canvas);
    game.losePanel = plan.losePanel ? plan.losePanel(canvas) : AddLosePanel(canvas);
    game.itemPanel = AddGroup(canvas, "EndGameItemPanel").Add<EndGameItemPanel>();
    game.itemPanel->gamePlayCanvas = canvas;
    AddShop(*game.itemPanel);
    AddItemMessagePanel(canvas);
    // The pause panel holds only a builder for this popup, so a sample is built here to have its
    // art ready.
    PrepareArtOf(canvas, [](Object& sample) { AddBuyItemPanel(sample); });
}

void AddIdleHints(GameController& game, Object& root) {
    auto& hints = game.Owner().Add<IdleHints>();
    hints.gameController = game;
    hints.instructionController = AddHintHand(root);
}

}  // namespace

LevelScene BuildLevel(Object& root, const LevelPlan& plan) {
    auto& game = root.AddChild("GameController").Add<GameController>();
    game.backgroundMusic = plan.music;
    // This must be set before AddDisplays, which reads it to decide on the goals card.
    game.isTut = plan.isTut;
    game.isEvent = plan.isEvent;

    AddMenu(root, plan.menu);
    CustomerFactory& customers = AddDiningRoom(root);
    customers.isTut = plan.isTut;

    Object& hudCanvas = AddCanvas(root, std::string(GameController::HUD_CANVAS));
    game.hudCanvas = hudCanvas;
    AddDisplays(game, hudCanvas);
    game.canvasWorld = AddCanvas(root, "CanvasWorld", CanvasKind::World);
    game.canvasWorld->layer = Stage::EFFECT_LAYER;
    game.canvasWorld->localPosition.z = -1;  // Words go in front of the coins that fly past.
    AddProps(root);
    AddIdleHints(game, root);

    // A canvas of their own on the popup layer keeps the panels apart from the HUD, whose buttons
    // and reminder stay behind them.
    Object& panelCanvas = AddCanvas(root, "Panels");
    panelCanvas.layer = Layer::POPUP;
    AddPanels(game, panelCanvas, plan);

    IceCreamItem& iceCream = AddIceCreamItem(hudCanvas, SideButton(1));
    PuddingItemController& pudding = AddPuddingButton(hudCanvas, SideButton(2));
    pudding.gameController = game;
    // The button stands on the HUD, but what it lays over the level goes on the canvas for panels.
    pudding.overlayCanvas = panelCanvas;
    // Behind the popups, whose taps it must not catch.
    if (plan.hasReadyHint) AddReadyHint(hudCanvas, game);

    // The values are matched to the fields by position. The last three are all plain objects, so
    // swapping two of them would still compile and put later additions on the wrong canvas.
    return {game, customers.seats, customers.spawnPos, pudding, iceCream, *game.canvasWorld, hudCanvas, panelCanvas};
}

CustomerController& AddScriptedCustomer(const LevelScene& level, const ScriptedCustomer& script) {
    // A seat index out of range throws here, before anything is built.
    SeatController& seat = *level.seats.at(script.seat);
    // A seat left of the middle is entered from the left door and left by the right one, and the
    // others the other way round. A seat at exactly 0 counts as right.
    const bool isFromLeft = seat.Position().x < 0;

    // The customer becomes a sibling of the seats, in the same room.
    CustomerController& customer = AddCustomer(*seat.Owner().Parent(), script.look);
    // Switched off at once, so that it waits at its door while the rest is filled in and until the
    // walk-through calls it.
    customer.Owner().SetActive(false);
    customer.Owner().SetPosition(level.doors[isFromLeft ? 0 : 1]->Position());
    customer.isTut = true;
    customer.seatTarget = seat;
    customer.exitTarget = level.doors[isFromLeft ? 1 : 0];
    customer.foodOrders = script.order;
    customer.waitTimePercent = script.waitTimePercent;
    return customer;
}

}  // namespace sizzlyn
