#pragma once

namespace sizzlyn {

struct MenuScene;

/// The ice-cream truck on the map, and its panels.
void AddTruck(MenuScene& menu);

}  // namespace sizzlyn
