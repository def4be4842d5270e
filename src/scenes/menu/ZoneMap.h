#pragma once

#include <string>

namespace sizzlyn {

struct MenuScene;

/// The map of the current zone, with its restaurants and its airfield, and empty plots for the truck and the events.
void AddZoneMap(MenuScene& menu);

/// The picture of a restaurant's building; past the last, a building site.
std::string BuildingArt(int chapter);
std::string IslandArt(int zone);
std::string ZoneNameKey(int zone);

}  // namespace sizzlyn
