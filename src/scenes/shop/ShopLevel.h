#pragma once

namespace sizzlyn {

class EndGameItemPanel;

/// Gives a level its continue popup, and the offers and the shop window for a player who runs short of rubies there.
void AddShop(EndGameItemPanel& continues);

}  // namespace sizzlyn
