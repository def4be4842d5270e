#pragma once

namespace sizzlyn {

class Object;

/// The `EventManager`, with every tutorial event of the game.
void AddTutorialEvents(Object& parent);

}  // namespace sizzlyn
