#pragma once

namespace sizzlyn {

struct MenuScene;

/// The missions' button, their panel and the toast that reports progress.
void AddMissions(MenuScene& menu);

}  // namespace sizzlyn
