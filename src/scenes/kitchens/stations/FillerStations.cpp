/*
 * Builds the stations whose machines fill plates, cups and glasses: pots, grills, drink machines,
 * pour heads and spouts. BuildFiller adds the machine first, then the station's own plates, and
 * then hands the plates to the machine; for a refiller it also puts a cup display on each plate.
 * BuildSpout makes water spouts or a wine machine instead, which show their drink at the slots.
 * The cup displays get small tests that read the state of the machine or plate while the game
 * runs, so nothing has to tell them of a change.
 */
#include <algorithm>

#include "foundation/ui/Sounds.h"
#include "kitchen/fillers/BatchCookers.h"
#include "kitchen/fillers/PourHeads.h"
#include "kitchen/layout/MachineLayouts.h"
#include "kitchen/spouts/MultiWaterMachine.h"
#include "kitchen/spouts/Spouts.h"
#include "scenes/kitchens/stations/Fittings.h"
#include "scenes/kitchens/stations/StationBuilder.h"

namespace sizzlyn {
namespace {

using Kind = StationKind;

/// From the middle of a cup to the nozzle that pours into it.
constexpr Vec2 NOZZLE_OFFSET{0, 1};
// Distance between the middles of neighbouring skewers.
constexpr float SKEWER_SPACING = 0.7f;
/// From the middle of the food to a clock that stands just clear of it.
constexpr float CLOCK_BESIDE_SKEWER = 0.8f, CLOCK_BESIDE_POT = 1.15f;

// One list serves machines that number their steps differently, so several names share a clip:
// lv1, lv2 and doing show cooking, lv3 and lv4 show ready. There is no burned entry.
const std::vector<ClipAlias> FOOD_CLIPS{{"idle", "empty"},  {"lv1", "cooking"}, {"doing", "cooking", true},
                                        {"lv2", "cooking"}, {"lv3", "ready"},   {"lv4", "ready"}};
// At lv4 the body is back at rest, while FOOD_CLIPS shows the food as ready under the same name.
const std::vector<ClipAlias> BODY_CLIPS{{"idle", "rest"},          {"off", "rest"},   {"lv4", "rest"},
                                        {"idle_binh", "rest"},     {"on", "working"}, {"lv1", "working"},
                                        {"doing", "working", true}};

/// The top right corner of the body.
Vec2 ClockOffset(const StationBuilder& station) {
    // The inset keeps the clock just inside the corner. A body centred on (0, 1), 2 wide and 3
    // high, gives (0, 1) + (1, 1.5) - (0.2, 0.35) = (0.8, 2.15).
    const Rect body = station.BodyArea();
    return body.Centre() + body.size / 2.0f - Vec2(0.2f, 0.35f);
}

/// A machine on the object of its body, which as yet has no picture.
template <class T>
T& AddBody(const StationBuilder& station, std::string_view sound) {
    T& machine = station.root.AddChild("Body").Add<T>();
    station.Equip(machine, ClockOffset(station), sound);
    StationBuilder::AddTapArea(machine, station.BodyArea());
    return machine;
}

MachineAnimationController& AddBodyPuppet(const StationBuilder& station, Object& object, std::string_view part = {}) {
    return AddPuppet(object, station.PartCostume(Puppet::BODY, part, BODY_CLIPS));
}

MachineAnimationController& AddFoodPuppet(const StationBuilder& station, Machine& machine, Vec2 offset = Vec2(0)) {
    return AddPuppet(machine.Owner().AddChild("Food", station.plan.workAt + offset),
                     station.FoodCostume(machine, station.plan.makes, FOOD_CLIPS));
}

/// A still body, with food that cooks on it.
template <class T>
T& AddBatchCooker(const StationBuilder& station, std::string_view sound) {
    T& machine = AddBody<T>(station, sound);
    station.AddMachineSprite(machine, {});
    machine.animationController = AddFoodPuppet(station, machine);
    // Upgrades widen the row of plates under a pot, but not the pot.
    float& clockX = machine.clockPos->localPosition.x;
    // Caps the distance to the right of the food. With workAt.x at 0, a corner at 1.8 is pulled in
    // to 1.15, while one at 0.9 stays.
    clockX = std::min(clockX, station.plan.workAt.x + CLOCK_BESIDE_POT);
    return machine;
}

/// The same with a body that is a puppet too.
template <class T>
T& AddTwoPuppetCooker(const StationBuilder& station) {
    T& machine = AddBody<T>(station, {});
    // Body and food are animated apart: the body through machineBodyAnimation, the food through
    // animationController.
    machine.machineBodyAnimation = AddBodyPuppet(station, machine.Owner());
    machine.animationController = AddFoodPuppet(station, machine);
    return machine;
}

/// A body that hums while it pours.
template <class T>
T& AddDrinkMachine(const StationBuilder& station) {
    T& machine = AddBody<T>(station, {});
    // With no food puppet here, the body's own puppet takes the animationController place that
    // food has in the cookers above.
    machine.animationController = AddBodyPuppet(station, machine.Owner());
    return machine;
}

PlateFiller& AddSkewerGrill(const StationBuilder& station) {
    auto& grill = AddBody<YakitoriMachineController>(station, Sounds::SIZZLE);
    station.AddMachineSprite(grill, {});
    for (int i = 0; i < station.SlotCount(); ++i) {
        // The row is centred on the skewers in use, not on all the slots. With three in use the
        // offsets are -0.7, 0 and 0.7, and a fourth that is not yet in use falls at 1.4, beyond
        // the row.
        const Vec2 offset(SKEWER_SPACING * (i - (station.Count() - 1) / 2.0f), 0);
        grill.animationControllers.emplace_back(AddFoodPuppet(station, grill, offset));
    }
    // The last skewer in use, not the last one made. Count() must lie between 1 and SlotCount for
    // the entry to exist. With workAt.x at 0 and three in use, the clock lands at 0.7 + 0.8 = 1.5.
    const Object& lastSkewer = grill.animationControllers.at(station.Count() - 1)->Owner();
    grill.clockPos->localPosition.x = lastSkewer.localPosition.x + CLOCK_BESIDE_SKEWER;
    return grill;
}

PlateFiller& AddSodaFountain(const StationBuilder& station) {
    auto& fountain = AddDrinkMachine<SodaMachineController>(station);
    const int soda = station.plan.makes;
    fountain.machineBodyCoc = fountain.Owner().AddChild("Cup", station.SlotPosition(0)).Add<Image>();
    // The drink's raw look is the picture of its empty cup, as in AddCup.
    fountain.machineBodiesCoc = {station.art.Of(soda, "raw", Equipment::IngredientLevel(soda))};
    return fountain;
}

// Splits the machine into three objects: a still body that takes the taps, a head that carries the
// controller, and a nozzle that shows the animation and trails the head.
template <class T>
T& AddPourHead(const StationBuilder& station) {
    Object& body = station.root.AddChild("Body");
    station.AddLevelPicture(body, {});
    T& head = station.root.AddChild("Head", station.plan.workAt).Add<T>();
    head.Owner().localPosition += head.PourOffset();
    // The rest position is read after the pour offset has been added, so the order matters.
    // KouchaMachineController is given Position() and the other head type its localPosition; the
    // two are not interchangeable once the station is moved.
    head.defaultKouchaPos = std::is_same_v<T, KouchaMachineController> ? head.Position() : head.Owner().localPosition;
    // The head moves but the tap area must not, so it sits on the body and relays taps to the
    // head. BuildFiller also finds the body through tapArea when it adds the front picture.
    head.tapArea = AddTapRelay(body, station.BodyArea(), head);
    station.Equip(head, ClockOffset(station), {});

    Object& nozzle = station.root.AddChild("Nozzle", Vec3(station.plan.workAt + NOZZLE_OFFSET, -0.1f));
    head.animationController = AddBodyPuppet(station, nozzle, "head");
    // Takes the pour offset out again, so that the nozzle is at rest when the head is. With workAt
    // (0, 0) and a pour offset of (0, 2), the head is at (0, 2), the nozzle at (0, 1) and the
    // glide offset is (0, -1), which leaves no gap.
    AddGlide(nozzle, head, NOZZLE_OFFSET - Vec2(head.PourOffset()));
    return head;
}

PlateFiller& AddFiller(const StationBuilder& station) {
    switch (station.plan.kind) {
        case Kind::MisoMachineController: return AddBatchCooker<MisoMachineController>(station, Sounds::STEAM);
        case Kind::TakoyakiMachineController: return AddBatchCooker<TakoyakiMachineController>(station, Sounds::SIZZLE);
        case Kind::YakitoriMachineController: return AddSkewerGrill(station);
        case Kind::CheeseMachineController: return AddBatchCooker<CheeseMachineController>(station, {});
        case Kind::IceCreamMachine: return AddBatchCooker<IceCreamMachine>(station, {});
        case Kind::CurryMachine: return AddTwoPuppetCooker<CurryMachine>(station);
        case Kind::OvenMachineController: return AddBatchCooker<OvenMachineController>(station, {});
        case Kind::FrenchFriedMachine: return AddBatchCooker<FrenchFriedMachine>(station, {});
        case Kind::JuiceMachineController: return AddDrinkMachine<JuiceMachineController>(station);
        case Kind::GreenTeaMachine: return AddDrinkMachine<GreenTeaMachine>(station);
        case Kind::SodaMachineController: return AddSodaFountain(station);
        case Kind::PizzaCocktailMachineController: return AddDrinkMachine<PizzaCocktailMachineController>(station);
        case Kind::KachangMachine: return AddTwoPuppetCooker<KachangMachine>(station);
        case Kind::SoupMachine: return AddBatchCooker<SoupMachine>(station, {});
        case Kind::CocktailMachineController: return AddPourHead<CocktailMachineController>(station);
        // A kind without a case above is built as a KouchaMachineController.
        default: return AddPourHead<KouchaMachineController>(station);
    }
}

/// The two tests may hold on to the machine and its plates: they live and die with the cup.
void AddCup(const StationBuilder& station, Object& place, const Machine& machine, std::function<bool()> isEmpty,
            std::function<bool()> isFilling) {
    // The level is read once, when the station is built, and fixes both pictures.
    const int drink = station.plan.makes, level = Equipment::IngredientLevel(drink);
    AddFillingCup(place, machine,
                  {station.art.Of(drink, "raw", level), station.art.Of(drink, {}, level), station.plan.liquid,
                   std::move(isEmpty), std::move(isFilling)});
}

void BuildWaterSpouts(const StationBuilder& station) {
    auto& group = station.root.Add<MultiWaterMachine>();
    group.machineBodies = station.AddBodies();
    group.machineColliders = station.AddGroupTapAreas(group);
    for (int i = 0; i < station.SlotCount(); ++i) {
        auto& spout = station.root.AddChild("Spout", station.SlotPosition(i)).Add<WaterMachine>();
        station.Equip(spout, station.SlotPosition(i) + NOZZLE_OFFSET + Vec2(0, 0.3f), {});
        station.AddMachineSprite(spout, "slot");
        // Serves as both tests: the empty cup and the rising drink show together until the spout
        // is Completed, and then both disappear. The capture refers to the spout itself, not to
        // the loop's name for it, so it outlasts this turn of the loop.
        const auto isPouring = [&spout] { return spout.State() != MachineStates::Completed; };
        AddCup(station, spout.Owner(), spout, isPouring, isPouring);
        // Must be set before the puppet below, which is placed on this object.
        spout.coffeeSpawnPos = spout.Owner().AddChild("Food");
        spout.animationController = AddPuppet(
            *spout.coffeeSpawnPos, station.FoodCostume(spout, spout.foodId, {{"lv1", "empty"}, {"lv4", "ready"}}));
    }
    group.machines = station.built.machines;
}

void BuildWineMachine(const StationBuilder& station) {
    auto& wine = station.root.AddChild("Body").Add<WineMachine>();
    station.Equip(wine, ClockOffset(station), {});
    // Covers the whole area for the current level, where AddBody would take only the body.
    StationBuilder::AddTapArea(wine, station.WholeArea(station.level));
    wine.animationController = AddBodyPuppet(station, wine.Owner());
    for (int i = 0; i < station.SlotCount(); ++i) {
        Object& place = station.root.AddChild("Glass", station.SlotPosition(i));
        // Each slot gets a place, even one not yet in use, but only those in use get a glass and a
        // cup display. The entry is assigned and not appended, so foodSpawnPos needs room for
        // SlotCount places.
        wine.foodSpawnPos.at(i) = place;
        if (i >= station.Count()) continue;
        station.AddLevelPicture(place, "plate");
        // The index is captured by value, since the loop changes it before the test is run. As
        // with the water spouts, one test drives both pictures, so both go as soon as foods[i] is
        // set.
        const auto isEmpty = [&wine, i] { return !wine.foods[i]; };
        AddCup(station, place, wine, isEmpty, isEmpty);
    }
}

}  // namespace

void BuildFiller(const StationBuilder& station) {
    PlateFiller& machine = AddFiller(station);
    station.AddLevelPicture(machine.tapArea->Owner(), "front");
    // The plates have to be made before built.plates is handed to the machine and to the group
    // below.
    AddOwnPlates(station);
    machine.plates = station.built.plates;

    if (station.plan.kind == Kind::MisoMachineController) {
        auto& group = station.root.Add<MultiMisoMachine>();
        group.machines = station.built.machines;
        group.plates = station.built.plates;
    }
    // Only a refiller shows its drink in the cups on its plates; other kinds are finished here.
    if (station.plan.Role() != StationRole::Refiller) return;
    // The pointer is captured by value in both tests, because the loop variable is gone when they
    // run. IsFilling is asked about this one cup, so cups of the same machine can differ.
    for (ServePlateController* cup : machine.plates) {
        AddCup(
            station, cup->Owner(), machine, [cup] { return cup->IsEmpty(); },
            [&machine, cup] { return machine.IsFilling(*cup); });
    }
}

void BuildSpout(const StationBuilder& station) {
    // Any kind other than WaterMachine is built as a wine machine.
    station.plan.kind == Kind::WaterMachine ? BuildWaterSpouts(station) : BuildWineMachine(station);
    station.AddLevelPicture(station.root, "front");
}

}  // namespace sizzlyn
