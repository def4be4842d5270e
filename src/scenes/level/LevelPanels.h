#pragma once

#include <string_view>

/// The popups that interrupt and end a level.
namespace sizzlyn {

class GameController;
class LosePanelController;
class Object;
class PausePanelController;
class ReadyTavroTutorial;
class UseItemPanel;
class WinPanelController;

// These three are built switched off.
PausePanelController& AddPausePanel(Object& canvas, GameController& game);
WinPanelController& AddWinPanel(Object& canvas);
LosePanelController& AddLosePanel(Object& canvas);

/// The look of the lose panel's button that leads back to the menu.
struct WayOut {
    std::string_view text;
    std::string_view icon;
};

// Each builds on a popup root that may carry a subclass, and answers the frame, to be added to. That of the win panel
// is empty beside the chef.
Object& FurnishWinPanel(WinPanelController& win);
Object& FurnishLosePanel(LosePanelController& lose, const WayOut& wayOut);

UseItemPanel& AddUseItemPanel(Object& canvas);
ReadyTavroTutorial& AddReadyHint(Object& canvas, GameController& game);

}  // namespace sizzlyn
