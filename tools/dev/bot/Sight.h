#pragma once

#include <map>
#include <vector>

#include "scenes/kitchens/Kitchen.h"

namespace sizzlyn {

/// All that the bot knows of a level at one moment: what a player sees on the order boards and the worktop.
struct Sight {
    using Spot = BuiltStation::Spot;

    struct Order {
        int dish = 0;
        /// How full the customer's bar is.
        float patience = 1;
    };

    struct Station {
        Vec3 tapPosition;
        std::vector<Spot> slots;
        std::vector<Spot> plates;
    };

    /// The least patient customer's first.
    std::vector<Order> orders;
    /// By `StationPlan::Id`.
    std::map<int, Station> stations;

    static Sight Take(const Kitchen& kitchen);
};

}  // namespace sizzlyn
