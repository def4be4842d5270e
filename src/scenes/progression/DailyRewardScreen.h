#pragma once

namespace sizzlyn {

struct MenuScene;

/// Hands the menu the login reward's panel, which it opens when a reward is due.
void AddDailyReward(MenuScene& menu);

}  // namespace sizzlyn
