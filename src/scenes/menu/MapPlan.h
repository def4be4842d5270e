#pragma once

#include <array>
#include <vector>

#include "platform/base/Math.h"

namespace sizzlyn {

/// Where things stand on a zone's map: the middles of their bases, in pixels from the middle of the map, y up.
struct MapPlan {
    /// From the zone's first restaurant on.
    std::vector<Vec2> restaurants{{-900, 0}, {-340, -390}, {200, 0}, {720, -390}};
    Vec2 airfield{1000, 20};
    Vec2 truck{-930, -400};
    std::array<Vec2, 2> eventStalls{{{-530, 130}, {-290, 130}}};
};

inline MapPlan MapPlanOf(int zone) {
    constexpr int ZONE_OF_FIVE = 2;
    if (zone != ZONE_OF_FIVE) return {};
    return {.restaurants = {{-900, 0}, {-440, -390}, {60, 0}, {450, -390}, {800, 10}}, .airfield = {1030, -380}};
}

}  // namespace sizzlyn
