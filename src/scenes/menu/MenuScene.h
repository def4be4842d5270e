#pragma once

#include <array>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "scenes/GameSettings.h"
#include "scenes/kit/Style.h"

namespace sizzlyn {

class MainMenuController;
class RestaurantCollection;
class RewardPanelController;
class SandwichPanelController;

/// Values of `Object::layer` between the map and the popups.
namespace MenuLayer {
inline constexpr int BUTTONS = Kit::Layer::CANVAS + 10;
inline constexpr int TOP_BAR = Kit::Layer::POPUP - 10;
}  // namespace MenuLayer

/// The main menu while it is being built. Each feature adds its controller, panels and buttons through this.
struct MenuScene {
    static constexpr float TOP_BAR_HEIGHT = 120;
    static constexpr Vec2 COUNTER_SIZE{300, 84};
    /// Of a button in a column.
    static constexpr Vec2 BUTTON_SIZE{150, 150};

    const GameSettings& settings;
    Object& root;
    Ref<Object> cameraCanvas;
    Ref<Object> overlayCanvas;

    Ref<MainMenuController> controller;
    Ref<RewardPanelController> rewardPanel;
    Ref<SandwichPanelController> sideMenu;
    Ref<RestaurantCollection> map;

    // Empty objects with a size, to put one thing in the middle of.
    Ref<Object> energySlot;
    Ref<Object> shopSlot;
    /// In the side menu, which hides it until it is unlocked.
    Ref<Object> achievementsSlot;
    /// On the map, and scrolling with it.
    Ref<Object> truckPlot;
    std::array<Ref<Object>, 2> eventPlots;

    // These arrange their active children by size: progression on the left, offers along the bottom.
    Ref<Object> leftColumn;
    Ref<Object> bottomRow;

    /// What a tap on a counter does.
    Action onGoldClick;
    Action onRubyClick;
};

void BuildMainMenu(Object& root, const GameSettings& settings);

}  // namespace sizzlyn
