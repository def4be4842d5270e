#pragma once

#include <array>
#include <optional>

namespace sizzlyn {

/// The zones that the restaurants are grouped into, and the rules for moving between them.
namespace Zones {

inline constexpr int COUNT = 5;
/// The last one, which has no restaurants yet.
inline constexpr int BUILDING = COUNT - 1;
inline constexpr std::array<int, COUNT> KEYS_REQUIRED{0, 125, 265, 435, 0};
inline constexpr std::array<int, COUNT> FIRST_RESTAURANT{1, 5, 9, 14, 18};

int OfRestaurant(int chapter);
/// Whether another zone with restaurants follows this restaurant.
bool EndsWith(int chapter);
/// Where the airfield of `zone` leads with so many keys: to the furthest open zone, or nowhere yet.
std::optional<int> Destination(int zone, int keys);

/// The first restaurant that the player lacks the keys for, or the last one.
int FirstLockedRestaurant();
/// The zone that the map shows. When none is stored, that of the first locked restaurant is.
int Current();
/// Loads the main menu on that zone's map.
void Enter(int zone);

}  // namespace Zones

}  // namespace sizzlyn
