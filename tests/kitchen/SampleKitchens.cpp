/*
 * Builds a minimal plan around any one kind of machine. SampleKitchen picks a layout by the
 * machine's role, small helpers describe the machine, plates and bins, and PlanOf derives the
 * ingredients from the stations. The machine stands first in each station list, and NameOf depends
 * on that.
 */
#include "tests/kitchen/SampleKitchens.h"

#include <fmt/format.h>

namespace sizzlyn {
namespace {

using enum StationKind;
using namespace Sample;

constexpr std::string_view SCENE = "Sample";
constexpr int PIZZA_BASE = 17000, HAU = 18800, CHICKEN = 18900;

// A makes of 0 is passed for machines whose dish depends on what is put in. The three work times
// are equal, so upgrades don't change how long a sample takes to cook.
StationPlan MachineOf(StationKind kind, int makes, std::vector<int> to = {}) {
    return {.kind = kind,
            .id = MACHINE,
            .key = "oven",
            .makes = makes,
            .to = std::move(to),
            .at = {5, -2},
            .slots = Row(1.4f, {0, -0.5f}),
            .workTimes = {WORK_TIME, WORK_TIME, WORK_TIME}};
}

StationPlan PlatesOf(StationKind kind, std::vector<int> to = {}) {
    return {.kind = kind, .id = PLATES, .key = "plate", .to = std::move(to), .at = {-4, -2}, .slots = Row(2.3f)};
}

StationPlan BinOf(StationKind kind, int makes, int to, float x) {
    return {.kind = kind, .makes = makes, .to = {to}, .at = {x, -4.4f}};
}

KitchenPlan PlanOf(std::vector<Recipe> recipes, std::vector<StationPlan> stations) {
    KitchenPlan plan{.chapter = 5, .scene = SCENE, .key = "cafe", .levels = 5, .recipes = std::move(recipes)};
    plan.stations = std::move(stations);
    for (const StationPlan& station : plan.stations) {
        // An upgradable station with a feeder passes on ingredients that are listed elsewhere. A
        // machine without one supplies its own food and needs an entry here. With a bin for BASE
        // feeding a machine that makes BASE, the bin alone adds it, so the id is listed once.
        if (station.IsUpgradable() && !plan.FeedersOf(station).empty()) continue;
        const std::string_view key = station.makes == TOPPING          ? "jam"
                                     : station.makes == SECOND_TOPPING ? "cream"
                                                                       : "toast";
        plan.ingredients.push_back({.id = station.makes, .key = key, .value = 3});
    }
    return plan;
}

// Two cookers need a plate kind of their own; the rest share the common one.
StationKind PlateKindFor(StationKind cooker) {
    switch (cooker) {
        case CakeMachine: return OrangePlate;
        case CrabMachineLevelController: return KingCrabPlateController;
        default: return ServePlateController;
    }
}

// These machines serve straight from their slots. The first layout has one dish, the second has
// two bins that share one machine, and in the last the plates come before the machine: both bins
// fill the plates, and the plates feed the oven.
KitchenPlan ServingKitchen(StationKind kind) {
    if (kind == PizzaMachine)
        return PlanOf({{BASE}}, {MachineOf(kind, BASE), BinOf(IngredientHolder, BASE, MACHINE, 5)});
    if (kind == HauChickenMachineController) {
        return PlanOf({{HAU}, {CHICKEN}}, {MachineOf(kind, 0), BinOf(IngredientHauChicken, HAU, MACHINE, 5),
                                           BinOf(IngredientHauChicken, CHICKEN, MACHINE, 2)});
    }
    return PlanOf({{PIZZA_BASE, TOPPING}}, {MachineOf(kind, 0), PlatesOf(PizzaPlateController, {MACHINE}),
                                            BinOf(IngredientsPizzaHolder, PIZZA_BASE, PLATES, -5),
                                            BinOf(ToppingIngredientPizza, TOPPING, PLATES, -2)});
}

}  // namespace

KitchenPlan SampleKitchen(StationKind kind) {
    switch (RoleOf(kind)) {
        case StationRole::Cooker:
            // One recipe is plain and the other takes both toppings, so the machine, the plates
            // and all three bins are needed to make the menu.
            return PlanOf({{BASE}, {BASE, TOPPING, SECOND_TOPPING}},
                          {MachineOf(kind, BASE, {PLATES}), PlatesOf(PlateKindFor(kind)),
                           BinOf(kind == CrabMachineLevelController ? IngredientKingCrabController : IngredientHolder,
                                 BASE, MACHINE, 5),
                           BinOf(ToppingIngredient, TOPPING, PLATES, -2),
                           BinOf(AsparagusIngredientPlate, SECOND_TOPPING, PLATES, -5)});
        case StationRole::MergingCooker:
            // Here the cooked food is the topping. The base comes from the bun station straight to
            // the plates, where the two are joined.
            return PlanOf({{BASE, TOPPING}},
                          {MachineOf(kind, TOPPING, {PLATES}), PlatesOf(ServePlateController),
                           BinOf(IngredientHolder, TOPPING, MACHINE, 5),
                           BinOf(kind == SausageMachineLevel ? BunMachine16 : BunMachine, BASE, PLATES, -4)});
        case StationRole::ServingCooker: return ServingKitchen(kind);
        case StationRole::BinBatch:
            return PlanOf({{BASE}}, {MachineOf(kind, BASE), BinOf(IngredientHolder, BASE, MACHINE, 5)});
        // Nothing feeds these machines, so PlanOf lists BASE as the machine's own ingredient. A
        // role without a case above also lands here.
        default: return PlanOf({{BASE}}, {MachineOf(kind, BASE)});
    }
}

std::vector<KitchenPlan> AllSampleKitchens() {
    std::vector<KitchenPlan> plans;
    // The walk covers the enumerators from BreadMachine to WineMachine and needs their values to
    // be contiguous. A kind outside that range gets no sample.
    for (int kind = static_cast<int>(BreadMachine); kind <= static_cast<int>(WineMachine); ++kind)
        plans.push_back(SampleKitchen(static_cast<StationKind>(kind)));
    return plans;
}

std::string NameOf(const KitchenPlan& plan) {
    // Samples share one scene name, so the number of their machine's kind tells them apart. Test
    // names must be unique within a suite.
    if (plan.scene != SCENE) return std::string(plan.scene);
    return fmt::format("Kind{}", static_cast<int>(plan.stations.front().kind));
}

}  // namespace sizzlyn
