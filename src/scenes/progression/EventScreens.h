#pragma once

namespace sizzlyn {

class LosePanelController;
class Object;
class WinPanelController;
struct MenuScene;

/// The two event restaurants' stalls on the map, and their level list.
void AddEventRestaurants(MenuScene& menu);

// What an event's kitchen has in place of the usual end panels.
WinPanelController& AddEventWinPanel(Object& canvas);
LosePanelController& AddEventLosePanel(Object& canvas);

}  // namespace sizzlyn
