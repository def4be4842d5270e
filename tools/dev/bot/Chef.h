#pragma once

#include <optional>
#include <vector>

#include "tools/dev/bot/Jobs.h"

namespace sizzlyn {

/// Chooses the bot's next tap from one look at the kitchen. It remembers nothing, so it picks up from any state.
class Chef {
public:
    struct Move {
        Vec3 position;
        /// Twice throws away what is there.
        bool isDouble = false;
    };

    Chef(const Cookbook& cookbook, const Sight& sight, bool mayThrow);

    /// Nothing when it is best to wait.
    std::optional<Move> Choose() const;

private:
    using Spot = Sight::Spot;
    using Choice = std::optional<Move>;

    Choice SaveFromBurning() const;
    Choice StartCooking(bool forOrdersOnly) const;
    Choice Advance(const DishJob& job) const;
    Choice Begin(const DishJob& job) const;
    Choice ClearUp() const;

    Choice HandOn(const DishJob& job) const;
    Choice Add(const DishJob& job, int ingredient) const;
    Choice Start(const StationPlan& machine, int ingredient) const;
    /// Frees one of the station's places of a dish that no job has a use for.
    Choice Discard(const StationPlan& station) const;

    /// How many of the ingredient could be cooking now and each find its place before it burns.
    int Demand(const StationPlan& machine, int ingredient, bool forOrdersOnly) const;
    /// The plate on which the game would put the ingredient.
    const Spot* Receiver(const StationPlan& source, int ingredient) const;
    bool Lacks(const DishJob& job, int ingredient) const;
    const DishJob* JobAt(const Spot& spot) const;
    const Sight::Station& Seen(const StationPlan& station) const { return sight.stations.at(station.Id()); }

    const Cookbook& cookbook;
    const KitchenPlan& plan;
    const Sight& sight;
    const bool mayThrow;
    const std::vector<DishJob> jobs;
};

}  // namespace sizzlyn
