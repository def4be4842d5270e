/*
 * Turns the orders into jobs and matches them with the dishes already in the kitchen, then fills
 * the places left over with staples. Orders arrive sorted by patience and claim in that sequence,
 * so an earlier job takes its pick. A claim is a pointer into `sight`, and a spot that one job
 * points to is no longer free for the others.
 */
#include "tools/dev/bot/Jobs.h"

#include <algorithm>

#include "scenes/kitchens/Method.h"

namespace sizzlyn {
namespace {

bool IsFree(const Sight::Spot& spot, const std::vector<DishJob>& jobs) {
    return spot.dish != 0 && spot.status != MachineStates::Burned &&
           std::ranges::count(jobs, &spot, &DishJob::spot) == 0;
}

/// Of several, the one that is ready soonest.
void ClaimWhole(DishJob& job, const StationPlan& station, const Sight& sight, const std::vector<DishJob>& jobs) {
    const auto wait = [](const Sight::Spot& spot) {
        // A finished dish counts as no wait, so it is preferred to one with 3 seconds to go.
        return spot.status == MachineStates::Working ? spot.timeRemain : 0;
    };
    if (job.spot) return;
    for (const Sight::Spot& spot : DishSpots(sight, station)) {
        // On equal waits the spot found first is kept.
        if (spot.dish != job.dish || !IsFree(spot, jobs) || (job.spot && wait(*job.spot) <= wait(spot))) continue;
        job.spot = &spot;
        job.at = &station;
    }
}

/// Of several, the one that has come furthest.
void ClaimPart(DishJob& job, const Cookbook& cookbook, const Sight& sight, const std::vector<DishJob>& jobs) {
    const auto size = [&cookbook](const Sight::Spot& spot) { return cookbook.RecipeOf(spot.dish).size(); };
    if (job.spot) return;
    for (const Sight::Spot& spot : DishSpots(sight, *job.holder)) {
        // LeadsTo is false for a dish the cookbook does not know, which keeps `size` from looking
        // it up.
        if (!IsFree(spot, jobs) || !cookbook.LeadsTo(spot.dish, job.dish)) continue;
        if (job.spot && size(*job.spot) >= size(spot)) continue;
        job.spot = &spot;
        job.at = job.holder;
    }
}

}  // namespace

const std::vector<Sight::Spot>& DishSpots(const Sight& sight, const StationPlan& station) {
    const Sight::Station& seen = sight.stations.at(station.Id());
    return seen.plates.empty() ? seen.slots : seen.plates;
}

std::vector<DishJob> PlanJobs(const Cookbook& cookbook, const Sight& sight) {
    const KitchenPlan& plan = cookbook.plan;
    std::vector<DishJob> jobs;
    for (const Sight::Order& order : sight.orders) {
        const StationPlan& holder = HolderOf(plan, cookbook.RecipeOf(order.dish).front());
        jobs.push_back({.dish = order.dish, .patience = order.patience, .holder = &holder});
    }

    // Whole dishes are claimed for all orders before any part is. Otherwise an order for {1, 2}
    // could take a plate with {1} as its beginning, though another customer is waiting for just
    // that.
    for (DishJob& job : jobs)
        if (job.holder->Role() == StationRole::AssemblyPlates)
            ClaimWhole(job, plan.Station(job.holder->to.at(0)), sight, jobs);
    for (DishJob& job : jobs) ClaimWhole(job, *job.holder, sight, jobs);
    for (DishJob& job : jobs) ClaimPart(job, cookbook, sight, jobs);

    for (const auto& [holderId, staple] : cookbook.Staples()) {
        const StationPlan& holder = plan.Station(holderId);
        // A dish that is already in the oven no longer takes up a plate.
        const auto needsPlate = [&holder](const DishJob& job) { return (job.spot ? job.at : job.holder) == &holder; };
        // With three plates and two jobs that need one, a single staple is planned. With more jobs
        // than plates the number is negative and none is.
        for (auto spare = std::ssize(DishSpots(sight, holder)) - std::ranges::count_if(jobs, needsPlate); spare > 0;
             --spare)
            ClaimPart(jobs.emplace_back(DishJob{.dish = staple, .isOrdered = false, .holder = &holder}), cookbook,
                      sight, jobs);
    }
    return jobs;
}

}  // namespace sizzlyn
