#pragma once

#include <array>
#include <optional>
#include <vector>

#include "menus/map/Zones.h"
#include "platform/base/Math.h"

namespace sizzlyn {

/// Where things stand on a zone's map, in pixels from the middle of its picture, y up.
struct MapPlan {
    /// From the zone's first restaurant on.
    std::vector<Vec2> restaurants;
    Vec2 truck;
    std::array<Vec2, 2> eventStalls;
    std::optional<Vec2> airfield;
};

inline const std::array<MapPlan, Zones::COUNT> MAP_PLANS{{
    {{{-800, 150}, {-300, -130}, {200, 150}, {650, -130}}, {-1130, -130}, {{{-780, -280}, {-300, 280}}}, Vec2(1150, 130)},
    {{{-800, 150}, {-300, -130}, {200, 150}, {650, -130}}, {-1130, -130}, {{{-780, -280}, {-300, 280}}}, Vec2(1150, 130)},
    {{{-800, 150}, {-400, -130}, {0, 150}, {400, -130}, {750, 150}}, {-1130, -130}, {{{-780, -280}, {-400, 280}}}, Vec2(1150, -130)},
    {{{-800, 150}, {-300, -130}, {200, 150}, {650, -130}}, {-1130, -130}, {{{-780, -280}, {-300, 280}}}, Vec2(1150, 130)},
    {{{-300, 0}}, {-1130, -130}, {{{-780, -280}, {-800, 180}}}, std::nullopt},
}};

}  // namespace sizzlyn
