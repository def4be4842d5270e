#pragma once

#include <array>

#include "platform/base/Math.h"

/// Where things stand in every restaurant, in world units. The room above the counter belongs to the level, the worktop
/// below it to the kitchen.
namespace sizzlyn::Stage {

/// The counter's top edge, on which the customers' feet are measured.
inline constexpr float COUNTER_Y = 0;
/// Customers and their order boards stay below this; above it is the top board.
inline constexpr float ROOM_TOP = 4.1f;
inline constexpr Rect WORKTOP{{-9.4f, -5.4f}, {18.8f, 5.0f}};

inline constexpr std::array SEAT_X{-5.3f, -1.1f, 3.1f, 7.3f};
/// The doors are this far to either side: out of sight even at 21:9.
inline constexpr float DOOR_X = 13.9f;

/// A dish's picture is centred on its origin and fits into this.
inline constexpr Vec2 DISH_SIZE{1.5f, 1.3f};

// Depths, from the back.
inline constexpr float BACKDROP_Z = 10;
inline constexpr float CUSTOMER_Z = 5;
inline constexpr float COUNTER_Z = 3;
inline constexpr float STATION_BACK_Z = 1;
inline constexpr float STATION_FRONT_Z = 0;
inline constexpr float ORDER_BOARD_Z = -3;

/// The `Object::layer` of what flies about: in front of the top board, and behind popups.
inline constexpr int EFFECT_LAYER = 150;

}  // namespace sizzlyn::Stage
