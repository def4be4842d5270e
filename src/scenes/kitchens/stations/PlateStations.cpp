/*
 * Puts plates, cups and assembly plates on a station's root and gives them the layout component
 * that works with them. Each serving plate is fitted out by one shared step that also lists it in
 * the built station; the layout takes that list afterwards, so a plate added later would be
 * missing from it. Which layout it is depends on the kind of cup first and then on the machines
 * that fill the plates. The skewer tray stands alone without a layout, and assembly plates are
 * listed as machines instead of serving plates.
 */
#include <algorithm>

#include "foundation/ui/Sounds.h"
#include "kitchen/layout/PlateLayouts.h"
#include "kitchen/pizza/PizzaMachineController.h"
#include "kitchen/plates/YakitoriServePlateController.h"
#include "scenes/kitchens/stations/Fittings.h"
#include "scenes/kitchens/stations/StationBuilder.h"

namespace sizzlyn {
namespace {

using Kind = StationKind;

ServePlateController& AddPlateOfKind(Object& object, Kind kind) {
    switch (kind) {
        case Kind::OrangePlate: return object.Add<OrangePlate>();
        case Kind::JuicePlateController: return object.Add<JuicePlateController>();
        case Kind::SodaPlateController: return object.Add<SodaPlateController>();
        case Kind::KingCrabPlateController: return object.Add<KingCrabPlateController>();
        case Kind::CocktailPlateController: return object.Add<CocktailPlateController>();
        default: return object.Add<ServePlateController>();
    }
}

/// Some machines have a class of cup that goes with them.
Kind OwnPlateKind(const StationPlan& machine) {
    // The plain serve plate counts as "nothing chosen" here. A juice machine whose plan leaves it
    // so gets juice cups, while another kind named in the plan wins over the machine's own.
    if (machine.plates != Kind::ServePlateController) return machine.plates;
    switch (machine.kind) {
        case Kind::JuiceMachineController: return Kind::JuicePlateController;
        case Kind::SodaMachineController: return Kind::SodaPlateController;
        case Kind::CocktailMachineController: return Kind::CocktailPlateController;
        default: return machine.plates;
    }
}

// Lists the plate as its last step, so this must have run for all plates before `AddPlateLayout`
// reads the list. The area is relative to the plate, not to the station.
void Furnish(const StationBuilder& station, ServePlateController& plate, std::string_view part, const Rect& area) {
    plate.id = station.plan.id;
    plate.dish = plate.Owner().Add<Image>(station.Picture(part));
    plate.dishSprites = station.art.AtEachLevel(station.plan.id, part);
    plate.addIngredientSfx = Sounds::PLATE;
    plate.foodServeSfx = Sounds::WHOOSH;
    plate.autoServeEffect = AddAutoServeEffect;
    StationBuilder::AddTapArea(plate, area);
    station.built.plates.emplace_back(plate);
}

// With an empty part, the plate shows the station's own picture. Its tap area comes from the same
// picture and is never smaller than a dish.
void AddPlate(const StationBuilder& station, Kind kind, std::string_view part, Vec2 position) {
    ServePlateController& plate = AddPlateOfKind(station.root.AddChild("Plate", position), kind);
    Furnish(station, plate, part, StationBuilder::DishAreaOf(station.Picture(part)));
}

template <class Layout>
Layout& AddLayout(const StationBuilder& station) {
    // The layout sits on the station's root beside the plates' parent role, and finds its machine
    // by the plan's id.
    Layout& layout = station.root.Add<Layout>();
    layout.machineId = station.plan.id;
    return layout;
}

/// The layout that goes with these plates or with the machine that fills them.
void AddPlateLayout(const StationBuilder& station, Kind plateKind) {
    // Serves both callers: in `AddOwnPlates` the plan is the filling machine itself, while in
    // `BuildPlates` the machine is found among the stations that feed the plates.
    const auto isFilledBy = [&](Kind kind) {
        return station.plan.kind == kind ||
               std::ranges::count(station.kitchenPlan.FeedersOf(station.plan), kind, &StationPlan::kind) > 0;
    };

    const auto& plates = station.built.plates;
    // The first match wins. Soda cups are asked for by their own kind, so they get their layout
    // whatever machine fills them.
    if (plateKind == Kind::SodaPlateController) {
        AddLayout<SodePlateLevel>(station).plates = plates;
    } else if (isFilledBy(Kind::CheeseMachineController)) {
        AddLayout<CheesePlateController>(station).servePlates = plates;
    } else if (isFilledBy(Kind::PizzaCocktailMachineController)) {
        AddLayout<PizzaCocktailController>(station).plates = plates;
    } else if (isFilledBy(Kind::ServePlatePizzaController)) {
        AddLayout<PizzaPlateLevelController>(station).servePlates = plates;
    } else {
        AddLayout<PlateLevelController>(station).plates = plates;
    }
}

void AddSkewerTray(const StationBuilder& station) {
    // Needs two slots at the second level and three at the third. Reading `three.at(1)` first
    // throws on a shorter list, before the unchecked reads further down.
    const auto &two = station.plan.slots[1], &three = station.plan.slots[2];
    const Vec2 centre = three.at(1);
    auto& tray = station.root.AddChild("Tray", centre).Add<YakitoriServePlateController>();
    tray.foodId = station.plan.makes;
    tray.idMachine = station.plan.id;

    // Even places are the third level's slots and odd ones the second level's. With slots at -1,
    // 0, 1 and at -0.5, 0.5 the order is -1, -0.5, 0, 0.5, 1. The tray stands on the middle slot,
    // so place 2 has no offset.
    const std::array places{three[0], two.at(0), three[1], two.at(1), three.at(2)};
    for (std::size_t i = 0; i < places.size(); ++i)
        tray.spawnPosition[i] = tray.Owner().AddChild("Place", places[i] - centre);

    // The tray is a single piece, so its tap area grows from the plate to take in each slot in use
    // at this level. Slots are relative to the root, hence the subtraction of the centre.
    Rect area = StationBuilder::DishAreaOf(station.Picture("plate"));
    const Vec2 skewerSize = StationBuilder::DishAreaOf({}).size;
    for (int i = 0; i < station.Count(); ++i)
        area = area.Union(Rect::Around(station.SlotPosition(i) - centre, skewerSize));
    Furnish(station, tray, "plate", area);
}

}  // namespace

void BuildPlates(const StationBuilder& station) {
    const StationPlan& plan = station.plan;
    const bool isAligned = plan.CountsFollowLevel();
    // Before the plates, so that they have been moved by the time that they note their places.
    auto* align = isAligned ? &station.root.Add<AlignPlatePosition>() : nullptr;

    // Aligned plates all start at the top level's slots, which leaves it to `AlignPlatePosition`
    // to move them. Otherwise `SlotPosition` already gives the place for the present level.
    for (int i = 0; i < station.SlotCount(); ++i)
        AddPlate(station, plan.kind, {}, isAligned ? plan.slots.back()[i] : station.SlotPosition(i));
    AddPlateLayout(station, plan.kind);
    if (!align) return;

    // The component had to exist before the plates, but its list of them can be filled only now.
    align->id = plan.id;
    align->servePlates = station.built.plates;
    // One place for a single plate, then two for a pair. The top level needs no entry because the
    // plates were put there. The root's position is added since slots are relative to it.
    for (const Vec2& place : {plan.slots[0][0], plan.slots[1][0], plan.slots[1][1]})
        align->positionList.push_back(station.root.Position() + Vec3(place, 0));
}

void AddOwnPlates(const StationBuilder& station) {
    // The tray holds all the skewers itself, so it takes neither single plates nor a layout.
    if (station.plan.kind == Kind::YakitoriMachineController) return AddSkewerTray(station);

    const Kind kind = OwnPlateKind(station.plan);
    for (int i = 0; i < station.SlotCount(); ++i) AddPlate(station, kind, "plate", station.SlotPosition(i));
    AddPlateLayout(station, kind);
}

void BuildAssemblyPlates(const StationBuilder& station) {
    auto& layout = AddLayout<PizzaController>(station);
    for (int i = 0; i < station.SlotCount(); ++i) {
        auto& plate = station.root.AddChild("Plate", station.SlotPosition(i)).Add<PizzaPlateController>();
        plate.id = station.plan.id;
        plate.foodId = PizzaPlateController::BASE_ID;
        plate.addIngredientSfx = Sounds::PLATE;
        // Builds the target stations first if need be, and throws if one of their machines is no
        // `PizzaMachineController`.
        plate.machine = station.TargetMachines<PizzaMachineController>();
        station.AddMachineSprite(plate, {});
        StationBuilder::AddTapArea(plate, StationBuilder::DishAreaOf(station.Picture()));
        layout.plates.emplace_back(plate);
        // A station that delivers here finds these plates through `TargetMachines`, which reads
        // the list of machines and not that of plates.
        station.built.machines.emplace_back(plate);
    }
}

}  // namespace sizzlyn
