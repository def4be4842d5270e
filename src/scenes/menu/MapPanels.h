#pragma once

namespace sizzlyn {

struct MenuScene;

/// Hands the menu the templates of the map's popups, tutorials and effects.
void AddMapPanels(MenuScene& menu);

}  // namespace sizzlyn
