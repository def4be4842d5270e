#pragma once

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

/// Builds the usual lose panel on a popup root that carries a subclass, and answers the frame, to be added to.
Object& FurnishLosePanel(LosePanelController& lose);

UseItemPanel& AddUseItemPanel(Object& canvas);
ReadyTavroTutorial& AddReadyHint(Object& canvas, GameController& game);

}  // namespace sizzlyn
