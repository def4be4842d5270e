#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"
#include "kitchen/machine/Machine.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/kitchens/KitchenArt.h"
#include "scenes/kitchens/stations/Puppets.h"

namespace sizzlyn {

/// One station under construction, and the steps that the builders of all families share.
class StationBuilder {
public:
    /// Builds every station of the kitchen's plan below it.
    static void BuildAll(Kitchen& kitchen);

    const KitchenPlan& kitchenPlan;
    const StationPlan& plan;
    const KitchenArt art;
    BuiltStation& built;
    Object& root;
    /// Its upgrade level or, for a bin, its ingredient's.
    const int level;

    // Other stations, which are built first if need be

    const BuiltStation& Other(int id) const;
    /// The machines of the stations that it delivers to. Throws if one is no `T`.
    template <class T>
    std::vector<Ref<T>> TargetMachines() const {
        std::vector<Ref<T>> machines;
        for (const int id : plan.to)
            for (Machine* machine : Other(id).machines) machines.emplace_back(dynamic_cast<T&>(*machine));
        return machines;
    }
    std::vector<Ref<ServePlateController>> TargetPlates() const;

    // Places

    int Count() const { return plan.Count(level); }
    /// How many slots the scene has: those of the top level.
    int SlotCount() const { return static_cast<int>(plan.slots.back().size()); }
    Vec2 SlotPosition(int index) const;
    /// Whether an upgrade leaves the slots where they are, so that there is room to show the locked ones.
    bool HasFixedPlaces() const;

    // Pictures

    /// A picture of the station at its present level.
    std::string Picture(std::string_view part = {}) const { return art.Of(plan.Id(), part, level); }
    /// What can be tapped of a picture, in units around its pivot: never less than a fingertip.
    static Rect AreaOf(std::string_view picture);
    /// The same, with room for a dish.
    static Rect DishAreaOf(std::string_view picture);
    Rect BodyArea() const { return AreaOf(Picture()); }

    /// A picture that follows the upgrade level. Nothing is added if it was not drawn.
    void AddLevelPicture(Object& parent, std::string_view part) const;
    /// The body at each of those levels, for a layout to choose from.
    std::vector<Ref<Object>> AddBodies(const std::vector<int>& levels = {1, 2, 3}) const;
    /// A tap area for each level, all switched off, which pass taps on to a group. They cover the body and its slots.
    std::vector<Ref<Object>> AddGroupTapAreas(KitchenPiece& group) const;
    static void AddTapArea(KitchenPiece& piece, const Rect& area);
    /// The body, with the slots of that level.
    Rect WholeArea(int atLevel) const;

    // Machines

    /// The cooker puppet with an ingredient's food.
    Costume FoodCostume(const Machine& machine, int ingredientId, std::vector<ClipAlias> clips) const;
    /// A puppet whose one picture is a part of this station.
    Costume PartCostume(std::string_view puppet, std::string_view part, std::vector<ClipAlias> clips) const;
    /// Gives a machine its ids, sounds and effects and a clock at that offset, and lists it.
    void Equip(Machine& machine, Vec2 clockOffset, std::string_view usualSound) const;
    /// The machine's own image shows that part of the station.
    void AddMachineSprite(Machine& machine, std::string_view part) const;

private:
    StationBuilder(Kitchen& kitchen, BuiltStation& built);
    void Build() const;

    Kitchen& kitchen;
};

// One for each family.
void BuildBin(const StationBuilder& station);
void BuildDispenser(const StationBuilder& station);
void BuildPlates(const StationBuilder& station);
void BuildAssemblyPlates(const StationBuilder& station);
void BuildCooker(const StationBuilder& station);
void BuildFiller(const StationBuilder& station);
void BuildSpout(const StationBuilder& station);
/// The plates or cups that belong to a batch cooker or a drink machine.
void AddOwnPlates(const StationBuilder& station);

}  // namespace sizzlyn
