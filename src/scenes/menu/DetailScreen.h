#pragma once

namespace sizzlyn {

class DetailPanelController;
struct MenuScene;

/// Gives the main menu the restaurants' panel: the level list with its card and key box, and the upgrade tabs.
DetailPanelController& AddDetailPanel(MenuScene& menu);

}  // namespace sizzlyn
