#pragma once

namespace sizzlyn {

class DetailPanelController;
class Object;
struct MenuScene;

/// Gives the main menu the restaurants' panel: the level list with its card and key box, and the upgrade tabs.
DetailPanelController& AddDetailPanel(MenuScene& menu);

/// Gives a level card the boosters to choose from.
void AddBoosterRow(Object& card);

}  // namespace sizzlyn
