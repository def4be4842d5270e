#pragma once

namespace sizzlyn {

struct MenuScene;

/// The achievements' button in the side menu, and their panel.
void AddAchievements(MenuScene& menu);

}  // namespace sizzlyn
