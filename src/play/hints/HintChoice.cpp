/*
 * ChooseHint tries the steps nearest to a served dish first: something ready for any order, then,
 * order by order, a last topping or the next step for the base. Each helper answers null or empty
 * when nothing fits, which lets the next one try. The stations are only read, and a hint points at
 * one of them.
 */
#include "play/hints/HintChoice.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "play/food/Food.h"

namespace sizzlyn {
namespace {

// Scans in list order, which is what gives earlier stations their priority, and passes over empty
// references.
template <class Station, class Matches>
const Station* FirstOf(const std::vector<Ref<Station>>& stations, Matches matches) {
    for (const Station* station : stations)
        if (station && matches(*station)) return station;
    return nullptr;
}

template <class Station>
const Station* WithFood(const std::vector<Ref<Station>>& stations, int foodId) {
    return FirstOf(stations, [foodId](const Station& station) { return station.FoodId() == foodId; });
}

// Plates go before machines. The orders decide only whether a dish is wanted, so the first plate
// with a wanted dish wins, even if its order comes last.
const IStation* ReadyToServe(const KitchenStations& kitchen, const std::vector<const FoodBaseAsset*>& orders) {
    const auto isOrdered = [&](int id) { return std::ranges::count(orders, id, &FoodBaseAsset::foodId) > 0; };
    const auto holdsOrder = [&](const IServePlate& plate) {
        return plate.HeldFood() && isOrdered(plate.HeldFood()->FoodId());
    };
    if (const IStation* plate = FirstOf(kitchen.plates, holdsOrder)) return plate;

    return FirstOf(kitchen.machines, [&](const IMachine& machine) {
        // If a holder supplies the same food id, the machine is making a base that still needs a
        // plate, and NextStepOfBase deals with it.
        const bool makesWholeDish = !WithFood(kitchen.holders, machine.FoodId());
        return machine.State() == MachineStates::Completed && makesWholeDish && isOrdered(machine.FoodId());
    });
}

const IStation* LastTopping(const KitchenStations& kitchen, const FoodBaseAsset& order) {
    for (const IServePlate* plate : kitchen.plates) {
        const Food* food = plate ? plate->HeldFood() : nullptr;
        // The first ingredient is the base. It has to match, because a difference of ids means
        // nothing between dishes on different bases.
        if (!food || food->IngredientIds().front() != order.ingredientIds.front()) continue;
        // Ids are sums, so the difference is what the dish lacks: an order of 7 and a plate with 5
        // call for the topping with id 2.
        if (const IStation* topping = WithFood(kitchen.toppings, order.foodId - food->FoodId())) return topping;
    }
    return nullptr;
}

std::optional<Hint> NextStepOfBase(const KitchenStations& kitchen, int baseId) {
    // Without an empty plate a base has nowhere to go, so none of the steps below would help.
    if (!FirstOf(kitchen.plates, [](const IServePlate& plate) { return !plate.HeldFood(); })) return std::nullopt;

    // The food id is compared in every state, so a machine on standby must already report what it
    // makes.
    const auto machineThatIs = [&](MachineStates state) {
        return FirstOf(kitchen.machines,
                       [&](const IMachine& machine) { return machine.FoodId() == baseId && machine.State() == state; });
    };
    if (const IStation* ready = machineThatIs(MachineStates::Completed)) return Hint{ready};
    if (const IStation* bin = WithFood(kitchen.holders, baseId); bin && machineThatIs(MachineStates::Standby))
        return Hint{bin};
    // Clearing a burned base comes last, after taking a finished one and starting a new one.
    if (const IStation* burned = machineThatIs(MachineStates::Burned)) return Hint{burned, true};
    return std::nullopt;
}

}  // namespace

KitchenStations KitchenStations::InScene() {
    return {FindAll<IServePlate>(), FindAll<ITopping>(), FindAll<IMachine>(), FindAll<IIngredientHolder>()};
}

// Each order must be non-null and have at least one ingredient, because its front is read as the
// base.
std::optional<Hint> ChooseHint(const KitchenStations& kitchen, const std::vector<const FoodBaseAsset*>& orders) {
    if (const IStation* ready = ReadyToServe(kitchen, orders)) return Hint{ready};
    // One order is tried in full before the next, so a base for the first order goes before the
    // last topping of the second.
    for (const FoodBaseAsset* order : orders) {
        if (const IStation* topping = LastTopping(kitchen, *order)) return Hint{topping};
        if (const auto step = NextStepOfBase(kitchen, order->ingredientIds.front())) return step;
    }
    return std::nullopt;
}

}  // namespace sizzlyn
