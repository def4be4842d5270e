#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "scenes/level/Menu.h"

namespace sizzlyn {

class CustomerController;
class GameController;
class IceCreamItem;
class LosePanelController;
class PuddingItemController;
class SeatController;
class WinPanelController;

/// All that sets one restaurant's level apart from another's, apart from the kitchen and the room.
struct LevelPlan {
    std::string_view music;
    Menu menu;
    bool isTut = false;
    bool isEvent = false;
    /// Opens a reminder, once, when the player stops tapping.
    bool hasReadyHint = false;
    /// In place of the usual panels. They are built under the canvas for panels.
    Template<WinPanelController> winPanel;
    Template<LosePanelController> losePanel;
};

/// The parts of a level that walk-throughs and the shop build on.
struct LevelScene {
    GameController& game;
    /// Both from left to right.
    std::vector<Ref<SeatController>> seats;
    std::vector<Ref<Object>> doors;
    PuddingItemController& pudding;
    IceCreamItem& iceCream;
    /// Lies in the world, in front of the kitchen and the top board.
    Object& canvasWorld;
    /// Camera canvases, on which world positions are units: one for the top board, and one for popups.
    Object& hudCanvas;
    Object& panelCanvas;
};

/// Builds what every restaurant has: the top board, seats and customers, the pools, the effects and the panels.
LevelScene BuildLevel(Object& root, const LevelPlan& plan);

/// A walk-through's own customer, added while the scene is built. It comes in when its object is switched on.
struct ScriptedCustomer {
    int seat = 0;
    std::vector<int> order;
    /// The share of full patience that it sits down with.
    float waitTimePercent = 1;
    int look = 100;
};
CustomerController& AddScriptedCustomer(const LevelScene& level, const ScriptedCustomer& script);

}  // namespace sizzlyn
