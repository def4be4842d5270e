/*
 * Builds the stations that hand out ingredients: bins that serve machines or plates, and
 * dispensers. BuildBin and BuildDispenser choose a component type by the plan's kind, and the
 * templates above them fill in what the kinds share, such as the crate picture, the tap area and
 * the targets. Plain toppings go one step further and look through the kitchen plan for the
 * stations that come before them in a dish.
 */
#include "foundation/ui/Sounds.h"
#include "kitchen/bins/ToppingBins.h"
#include "kitchen/cookers/HauChickenMachineController.h"
#include "kitchen/dispensers/BunMachine.h"
#include "kitchen/pizza/IngredientsPizzaHolder.h"
#include "scenes/kitchens/stations/StationBuilder.h"

namespace sizzlyn {
namespace {

/// The crate's picture, as the piece's first child, and its tap area.
Image& AddCrate(const StationBuilder& station, KitchenPiece& piece) {
    const std::string picture = station.Picture("bin");
    const Rect area = StationBuilder::AreaOf(picture);
    StationBuilder::AddTapArea(piece, area);
    station.built.tapOffset = area.Centre();
    return station.root.AddChild("Crate").Add<Image>(picture);
}

template <class Bin>
Bin& AddBin(const StationBuilder& station) {
    // The component has to exist before the crate, because AddCrate binds the tap area to it.
    Bin& bin = station.root.Add<Bin>();
    bin.spriteRenderer = AddCrate(station, bin);
    bin.sprites = station.art.AtEachLevel(station.plan.makes, "bin");
    return bin;
}

// Cooker only decides which target machines are collected; the type of the bin itself is Bin.
template <class Bin, class Cooker>
void AddBaseBin(const StationBuilder& station) {
    Bin& bin = AddBin<Bin>(station);
    bin.id = station.plan.makes;
    bin.clickAudio = Sounds::BIN_TAP;
    bin.machines = station.TargetMachines<Cooker>();
}

template <class Bin, class Plates>
Bin& AddToppingBin(const StationBuilder& station, Plates plates) {
    Bin& bin = AddBin<Bin>(station);
    bin.foodId = station.plan.makes;
    bin.plates = std::move(plates);
    return bin;
}

void AddHints(const StationBuilder& station, ToppingIngredient& bin) {
    // Searches the plan first and gives null for an id without a station, so station.Other is
    // asked only for stations this kitchen has.
    const auto binOf = [&](int ingredientId) -> const Object* {
        for (const StationPlan& other : station.kitchenPlan.stations)
            if (other.Id() == ingredientId) return station.Other(ingredientId).root;
        return nullptr;
    };

    // An id may have no station in this kitchen, or one without a ToppingIngredient; both are
    // passed over.
    for (const int id : station.plan.after)
        if (auto* earlier = binOf(id) ? binOf(id)->Get<ToppingIngredient>() : nullptr)
            bin.priorityIngredient.emplace_back(earlier);

    // The first usable recipe wins. For food 5 with recipes {1, 5} and {2, 5}, station 1 supplies
    // the holder if it is present, and the last test keeps the second recipe from replacing it. An
    // empty recipe fails the count, so front() is not called on it.
    for (const Recipe& recipe : station.kitchenPlan.recipes)
        if (std::ranges::count(recipe, bin.foodId) && binOf(recipe.front()) && !bin.ingredientHolders)
            bin.ingredientHolders = binOf(recipe.front())->Get<IngredientHolder>();
}

// Plates is a parameter because the pizza holder takes PizzaPlateController machines where the bun
// machines take the station's target plates.
template <class Kind, class Plates>
void AddDispenser(const StationBuilder& station, Plates plates) {
    Kind& dispenser = station.root.Add<Kind>();
    dispenser.foodId = station.plan.makes;
    dispenser.ingredientSprite = AddCrate(station, dispenser);
    dispenser.sprites = station.art.AtEachLevel(station.plan.makes, "bin");
    dispenser.clickAudio = Sounds::BIN_TAP;
    dispenser.plates = std::move(plates);
    // Unlike the bins above, a dispenser is itself entered among the station's machines.
    station.built.machines.emplace_back(dispenser);
}

}  // namespace

void BuildBin(const StationBuilder& station) {
    using Kind = StationKind;
    switch (station.plan.kind) {
        case Kind::IngredientHolder: return AddBaseBin<IngredientHolder, Machine>(station);
        case Kind::IngredientHauChicken: return AddBaseBin<IngredientHauChicken, HauChickenMachineController>(station);
        case Kind::IngredientKingCrabController:
            return AddBaseBin<IngredientKingCrabController, CrabMachineLevelController>(station);
        case Kind::AsparagusIngredientPlate:
            AddToppingBin<AsparagusIngredientPlate>(station, station.TargetPlates());
            return;
        case Kind::ToppingIngredientPizza:
            AddToppingBin<ToppingIngredientPizza>(station, station.TargetMachines<PizzaPlateController>());
            return;
        // Only plain toppings get hints, and a kind without a case above is built as one.
        default: return AddHints(station, AddToppingBin<ToppingIngredient>(station, station.TargetPlates()));
    }
}

void BuildDispenser(const StationBuilder& station) {
    switch (station.plan.kind) {
        case StationKind::BunMachine: return AddDispenser<BunMachine>(station, station.TargetPlates());
        case StationKind::BunMachine16: return AddDispenser<BunMachine16>(station, station.TargetPlates());
        default: return AddDispenser<IngredientsPizzaHolder>(station, station.TargetMachines<PizzaPlateController>());
    }
}

}  // namespace sizzlyn
