/*
 * Picks one move from one look at the kitchen by trying steps in a fixed order of importance and
 * taking the first that has something to do. An empty Choice means that a step has nothing to
 * offer, and the next is tried. The steps share the jobs planned in the constructor, which point
 * into `sight`, so the sight and the cookbook have to outlive the Chef.
 */
#include "tools/dev/bot/Chef.h"

#include <algorithm>

namespace sizzlyn {
namespace {

using enum MachineStates;
using enum StationRole;
using Spot = Sight::Spot;

/// Seconds before food burns at which it comes before everything else.
constexpr float BURN_ALARM = 4;
/// Below this much patience a customer's dish comes before keeping the machines busy, and before other plates.
constexpr float URGENT = 0.3f;

/// The one that has been in that state longest.
const Spot* FindSpot(const std::vector<Spot>& spots, MachineStates status) {
    // The least time remaining stands for the longest stay, and on a tie the earlier spot is kept.
    const Spot* found = nullptr;
    for (const Spot& spot : spots)
        if (spot.status == status && (!found || spot.timeRemain < found->timeRemain)) found = &spot;
    return found;
}

// Finished food counts as busy since it still needs a place to go; burned food does not.
int CountBusy(const std::vector<Spot>& slots) {
    return static_cast<int>(std::ranges::count(slots, Working, &Spot::status) +
                            std::ranges::count(slots, Completed, &Spot::status));
}

std::optional<Chef::Move> TapOn(const Spot* spot) {
    return spot ? std::optional(Chef::Move{spot->position}) : std::nullopt;
}

}  // namespace

Chef::Chef(const Cookbook& cookbook, const Sight& sight, bool mayThrow)
    : cookbook(cookbook), plan(cookbook.plan), sight(sight), mayThrow(mayThrow), jobs(PlanJobs(cookbook, sight)) {}

std::optional<Chef::Move> Chef::Choose() const {
    // Tries a step on the wanted jobs in their planned order, so the least patient customer's dish
    // gets the first chance.
    const auto firstOf = [this](Choice (Chef::*step)(const DishJob&) const, auto isWanted) -> Choice {
        for (const DishJob& job : jobs)
            if (const Choice move = isWanted(job) ? (this->*step)(job) : Choice()) return move;
        return {};
    };
    // A staple keeps the default patience of 1, so it is never urgent.
    const auto isUrgent = [](const DishJob& job) { return job.patience < URGENT; };
    const auto isOrdered = [](const DishJob& job) { return job.isOrdered; };
    const auto any = [](const DishJob&) { return true; };

    Choice move = SaveFromBurning();
    if (!move) move = firstOf(&Chef::Advance, isUrgent);
    if (!move) move = StartCooking(true);
    // A dish is finished before the next is begun, since a topping goes to whichever plate comes first.
    if (!move) move = firstOf(&Chef::Advance, isOrdered);
    if (!move) move = firstOf(&Chef::Begin, isOrdered);
    if (!move) move = ClearUp();
    if (!move) move = StartCooking(false);
    if (!move) move = firstOf(&Chef::Advance, any);
    if (!move) move = firstOf(&Chef::Begin, any);
    return move;
}

Chef::Choice Chef::SaveFromBurning() const {
    for (const StationPlan& machine : plan.stations) {
        const Spot* slot = FindSpot(Seen(machine).slots, Completed);
        // With an alarm of 4, food that burns in 3 seconds is dealt with and food that burns in 5
        // is left. The spot found has the least time left, so if it is beyond the alarm, so are
        // the machine's others.
        if (!slot || slot->timeRemain <= 0 || slot->timeRemain > BURN_ALARM) continue;

        Choice move;
        // Cooked food needs an empty plate to move to. Without one, this move only clears a plate,
        // and the food itself is fetched after a later look.
        if (machine.Role() == Cooker) {
            const StationPlan& plates = plan.Station(machine.to.at(0));
            move = FindSpot(Seen(plates).plates, Standby) ? TapOn(slot) : Discard(plates);
        } else if (machine.Role() == MergingCooker && Receiver(machine, machine.makes)) {
            move = TapOn(slot);
        } else if (machine.Role() == ServingCooker) {
            // A serving cooker has no plates behind it, so its dish either goes to the order that
            // claimed it or is thrown away.
            move = JobAt(*slot) ? TapOn(slot) : Discard(machine);
        }
        if (move) return move;
    }
    return {};
}

Chef::Choice Chef::StartCooking(bool forOrdersOnly) const {
    for (const DishJob& job : jobs) {
        // PlanJobs puts all orders before the staples, so the first staple ends the search.
        if (forOrdersOnly && !job.isOrdered) break;
        for (const int ingredient : cookbook.RecipeOf(job.dish)) {
            const StationPlan& machine = plan.SourceOf(ingredient);
            if (!Lacks(job, ingredient)) continue;
            const bool isOneByOne = machine.Role() == Cooker || machine.Role() == MergingCooker;
            // Whatever is already cooking or waiting in the slots counts against the demand: with
            // two slots busy and a demand of 2, no third is started.
            if (isOneByOne && CountBusy(Seen(machine).slots) >= Demand(machine, ingredient, forOrdersOnly)) continue;
            if (const Choice move = Start(machine, ingredient)) return move;
        }
    }
    return {};
}

Chef::Choice Chef::Start(const StationPlan& machine, int ingredient) const {
    const Sight::Station& seen = Seen(machine);
    if (!FindSpot(seen.slots, Standby)) return {};

    switch (machine.Role()) {
        case Cooker:
        case MergingCooker:
        // These machines are filled by tapping the ingredient, whose station has the ingredient's
        // own id.
        case ServingCooker: return Move{sight.stations.at(ingredient).tapPosition};
        case BinBatch:
        case TapBatch:
            // A batch needs an empty plate to go to, and is not begun while another is still
            // working.
            if (!FindSpot(seen.plates, Standby) || FindSpot(seen.slots, Working)) return {};
            return Move{machine.Role() == TapBatch ? seen.tapPosition : sight.stations.at(ingredient).tapPosition};
        default: return {};
    }
}

int Chef::Demand(const StationPlan& machine, int ingredient, bool forOrdersOnly) const {
    const StationPlan& holder = plan.Station(machine.to.at(0));
    const std::vector<Spot>& plates = Seen(holder).plates;
    const auto isSpokenFor = [this](const Spot& plate) {
        const DishJob* job = JobAt(plate);
        return job && job->isOrdered;
    };

    // A plate whose dish is ordered will be free again before the next lot has cooked and burned.
    auto openPlates = std::ranges::count(plates, Standby, &Spot::status) + std::ranges::count_if(plates, isSpokenFor);
    // When cooking for orders, a plate with a dish that no job claims counts as open too, since
    // Discard can clear it.
    for (const Spot& plate : plates) openPlates += mayThrow && plate.dish != 0 && !JobAt(plate) && forOrdersOnly;

    int demand = 0;
    for (const DishJob& job : jobs) {
        if (job.holder != &holder || (forOrdersOnly && !job.isOrdered)) continue;
        // A job that has a spot uses up no open plate. Say one order is on the only plate, two
        // more are not begun, and all three lack the ingredient: that plate counts as open once,
        // so the demand is 1 + 1 + 0 = 2.
        const bool hasPlate = job.spot || openPlates-- > 0;
        demand += hasPlate && Lacks(job, ingredient);
    }
    return demand;
}

Chef::Choice Chef::Advance(const DishJob& job) const {
    if (!job.spot) return {};
    // A whole staple stays where it is until an order claims it after a later look.
    if (job.IsWhole()) return job.isOrdered ? HandOn(job) : Choice();

    for (const int ingredient : cookbook.RecipeOf(job.dish)) {
        // An ingredient that cannot go on yet is passed over for a later one in the recipe, so
        // toppings are added in whatever order the known dishes allow.
        if (!Lacks(job, ingredient) || !cookbook.CanAdd(job.spot->dish, ingredient)) continue;
        if (const Choice move = Add(job, ingredient)) return move;
    }
    return {};
}

Chef::Choice Chef::HandOn(const DishJob& job) const {
    // A dish in an oven may already be whole while it is still Working, and has to wait there.
    if (job.spot->status != Completed) return {};
    if (job.at->Role() == Spout) return Move{Seen(*job.at).tapPosition};
    if (job.at->Role() != AssemblyPlates) return TapOn(job.spot);

    const StationPlan& oven = plan.Station(job.at->to.at(0));
    // Assembled dishes leave through the oven, so a full oven first has to lose a finished dish
    // that nobody claimed.
    return FindSpot(Seen(oven).slots, Standby) ? TapOn(job.spot) : Discard(oven);
}

Chef::Choice Chef::Add(const DishJob& job, int ingredient) const {
    const StationPlan& source = plan.SourceOf(ingredient);
    // The game decides which plate gets the ingredient, and it need not be the one this job has
    // claimed.
    const Spot* receiver = Receiver(source, ingredient);
    if (!receiver) return {};

    // The plate in the way may be spoilt only if nobody waits for it, or for somebody who is about to leave.
    const DishJob* other = JobAt(*receiver);
    const bool spoilsAnOrder = other && other->isOrdered && !cookbook.LeadsTo(receiver->dish + ingredient, other->dish);
    // At a patience of 0.2 this job may spoil the plate of a customer at 0.5, but not that of one
    // at 0.1. At 0.3 or more it spoils no order at all.
    if (spoilsAnOrder && (job.patience >= URGENT || other->patience <= job.patience)) return {};
    // A staple is never worth changing another plate for.
    if (!job.isOrdered && receiver != job.spot) return {};

    if (source.Role() == MergingCooker) return TapOn(FindSpot(Seen(source).slots, Completed));

    // A dispenser is about to fill an empty plate further up, which would catch the toppings that are still to come.
    const Recipe& recipe = cookbook.RecipeOf(job.dish);
    const Spot* empty = FindSpot(Seen(*job.holder).plates, Standby);
    // Both pointers lead into the same row of plates, so the lower address is the plate that comes
    // first.
    const bool isRefilling = plan.SourceOf(recipe.front()).Role() == AutoDispenser && empty && empty < receiver;
    // With two ingredients this topping finishes the dish, so nothing is left to go astray. With
    // three, the last one could land on the newly filled plate.
    if (isRefilling && receiver->dish == recipe.front() && recipe.size() > 2) return {};
    return Move{Seen(source).tapPosition};
}

Chef::Choice Chef::Begin(const DishJob& job) const {
    if (job.spot) return {};
    // Only an order is worth throwing something away for; a staple waits for a free place.
    if (!FindSpot(DishSpots(sight, *job.holder), Standby)) return job.isOrdered ? Discard(*job.holder) : Choice();

    const StationPlan& source = plan.SourceOf(cookbook.RecipeOf(job.dish).front());
    // Other kinds of source give no move here, so such a dish is begun by StartCooking or without
    // a tap.
    if (source.Role() == Dispenser) return Move{Seen(source).tapPosition};
    return source.Role() == Cooker ? TapOn(FindSpot(Seen(source).slots, Completed)) : Choice();
}

Chef::Choice Chef::ClearUp() const {
    if (!mayThrow) return {};
    for (const StationPlan& machine : plan.stations)
        if (const Spot* slot = FindSpot(Seen(machine).slots, Burned)) return Move{slot->position, true};
    // Burned food blocks its slot until it is thrown away.
    return {};
}

Chef::Choice Chef::Discard(const StationPlan& station) const {
    if (!mayThrow || station.Role() == Spout) return {};
    for (const Spot& spot : DishSpots(sight, station)) {
        if (spot.status != Completed || JobAt(spot)) continue;
        if (station.Role() != AssemblyPlates) return Move{spot.position, true};
        // The only way off an assembly plate is through the oven.
        return HandOn({.spot = &spot, .at = &station});
    }
    return {};
}

const Spot* Chef::Receiver(const StationPlan& source, int ingredient) const {
    // The order of the stations and their plates matters: the first plate that can take the
    // ingredient gets it.
    for (const int holder : source.to)
        for (const Spot& plate : sight.stations.at(holder).plates)
            if (cookbook.CanAdd(plate.dish, ingredient)) return &plate;
    return nullptr;
}

bool Chef::Lacks(const DishJob& job, int ingredient) const {
    const auto has = [&](int dish) { return std::ranges::count(cookbook.RecipeOf(dish), ingredient) > 0; };
    // Looking up the spot's recipe cannot fail, because PlanJobs claims only spots whose dish the
    // cookbook knows.
    return has(job.dish) && !(job.spot && has(job.spot->dish));
}

const DishJob* Chef::JobAt(const Spot& spot) const {
    // Spots are matched by address, so the argument has to be the element inside `sight`; a copy
    // would match no job.
    const auto job = std::ranges::find(jobs, &spot, &DishJob::spot);
    return job != jobs.end() ? &*job : nullptr;
}

}  // namespace sizzlyn
