/*
 * Builds a kitchen from its plan: first an empty root for each station, then the contents, through
 * the family builder that fits the station's role. A builder may ask for the stations it delivers
 * to, which are then built at once and skipped when their own turn comes. What is built is
 * recorded in the kitchen's list of stations, which the builders refer to and which must therefore
 * not grow or move meanwhile. The rest are shared steps for places, tap areas, pictures, puppets
 * and machine settings.
 */
#include "scenes/kitchens/stations/StationBuilder.h"

#include <algorithm>

#include "engine/draw/Art.h"
#include "foundation/ui/Sounds.h"
#include "kitchen/layout/LevelSprites.h"
#include "kitchen/plates/ServePlateController.h"
#include "scenes/kitchens/stations/Fittings.h"
#include "scenes/level/Stage.h"

namespace sizzlyn {
namespace {

constexpr Vec2 FINGERTIP{1, 1};
constexpr Vec2 DISH_TAP_SIZE{1.3f, Stage::DISH_SIZE.y};
/// How far below its top edge a body is tapped, clear of its plates.
constexpr float BODY_TAP_INSET = 0.4f;

/// For food of which only the finished look was drawn.
constexpr Color RAW_TINT{1, 1, 1, 0.65f};
constexpr Color BURNED_TINT = Color::Hex(0x54423a);

}  // namespace

// Members are initialised in the order of their declaration, so `level`, which reads `plan`, must
// stay declared after it.
StationBuilder::StationBuilder(Kitchen& kitchen, BuiltStation& built)
    : kitchenPlan(kitchen.plan),
      plan(*built.plan),
      art(kitchen.plan),
      built(built),
      root(*built.root),
      level(plan.IsUpgradable() ? Equipment::MachineLevel(plan.id) : Equipment::IngredientLevel(plan.makes)),
      kitchen(kitchen) {}

void StationBuilder::BuildAll(Kitchen& kitchen) {
    // The roots come first, so that the order of drawing is the plan's whatever the order of building.
    for (const StationPlan& station : kitchen.plan.stations) {
        Object& root = kitchen.Owner().AddChild(std::string(kitchen.plan.KeyOf(station.Id())), station.at);
        kitchen.stations.push_back({&station, root});
    }
    for (BuiltStation& station : kitchen.stations) StationBuilder(kitchen, station).Build();
}

void StationBuilder::Build() const {
    // Children on the root are the mark of a built station. It lets `Other` build a station early
    // without `BuildAll` filling it a second time.
    const bool isBuilt = !root.Children().empty();
    if (isBuilt) return;

    // Bins, toppings and dispensers return from here, so neither the tap offset nor the hiding of
    // locked machines below applies to them.
    switch (plan.Role()) {
        case StationRole::Bin:
        case StationRole::Topping: return BuildBin(*this);
        case StationRole::Dispenser:
        case StationRole::AutoDispenser: return BuildDispenser(*this);
        case StationRole::Plates: BuildPlates(*this); break;
        case StationRole::AssemblyPlates: BuildAssemblyPlates(*this); break;
        case StationRole::Cooker:
        case StationRole::MergingCooker:
        case StationRole::ServingCooker: BuildCooker(*this); break;
        case StationRole::BinBatch:
        case StationRole::TapBatch:
        case StationRole::Refiller: BuildFiller(*this); break;
        case StationRole::Spout: BuildSpout(*this); break;
    }
    const Rect body = BodyArea();
    // For a body 2 units high around the root, this is 0 + 1 - 0.4 = 0.6 above the centre.
    built.tapOffset = body.Centre() + Vec2(0, body.size.y / 2 - BODY_TAP_INSET);
    // Locked for the level, a station with padlocks on its places stays under all of them, none of its machines in
    // use; any other is left out.
    const bool isUnderLocks = !built.covers.empty() && HasFixedPlaces();
    root.SetActive(Equipment::IsMachineUnlocked(plan.id) || isUnderLocks);
}

const BuiltStation& StationBuilder::Other(int id) const {
    // The difference of the addresses is the index, so `Station` has to return an element of this
    // very list and not a copy.
    BuiltStation& other = kitchen.stations.at(&kitchen.Station(id) - kitchen.stations.data());
    StationBuilder(kitchen, other).Build();
    return other;
}

std::vector<Ref<ServePlateController>> StationBuilder::TargetPlates() const {
    std::vector<Ref<ServePlateController>> plates;
    for (const int id : plan.to) std::ranges::copy(Other(id).plates, std::back_inserter(plates));
    return plates;
}

Vec2 StationBuilder::SlotPosition(int index) const {
    // Slots beyond the present count still get a place, that of the top level. With one slot in
    // use out of three, index 0 follows the present level and 1 and 2 the last list. Levels count
    // from 1, the lists from 0.
    return index < Count() ? plan.slots.at(level - 1)[index] : plan.slots.back().at(index);
}

bool StationBuilder::HasFixedPlaces() const {
    const std::vector<Vec2>& present = plan.slots.at(level - 1);
    // Order counts: the present slots must be the first ones of the top level. A alone against A,
    // B, C is true, B alone is false. The last list must not be shorter than the present one.
    return std::equal(present.begin(), present.end(), plan.slots.back().begin());
}

Rect StationBuilder::AreaOf(std::string_view picture) {
    const Art* art = Art::Find(picture);
    const Rect pixels = art ? art->AroundPivot() : Rect();
    // The minimum applies to width and height separately: 0.4 by 2 units becomes 1 by 2, around
    // the same centre. Without art, a fingertip's area remains.
    return Rect::Around(pixels.Centre() / PIXELS_PER_UNIT, glm::max(pixels.size / PIXELS_PER_UNIT, FINGERTIP));
}

Rect StationBuilder::DishAreaOf(std::string_view picture) {
    // The dish is centred on the pivot, so a picture that lies off to one side gives an area
    // covering both.
    return AreaOf(picture).Union(Rect::Around(Vec2(0), DISH_TAP_SIZE));
}

Rect StationBuilder::WholeArea(int atLevel) const {
    Rect area = AreaOf(art.Of(plan.id, {}, atLevel));
    for (const Vec2& slot : plan.slots.at(atLevel - 1)) area = area.Union(Rect::Around(slot, DISH_TAP_SIZE));
    return area;
}

void StationBuilder::AddLevelPicture(Object& parent, std::string_view part) const {
    // The present level decides: without a picture for it nothing is added, even if another level
    // has one.
    if (Picture(part).empty()) return;
    Object& object = parent.AddChild(part.empty() ? "Body" : std::string(part));
    auto& sprite = object.Add<PlateSpriteController>();
    sprite.id = plan.id;
    sprite.sprites = art.AtEachLevel(plan.id, part);
    sprite.PlateSprite = object.Add<Image>(Picture(part));
}

std::vector<Ref<Object>> StationBuilder::AddBodies(const std::vector<int>& levels) const {
    std::vector<Ref<Object>> bodies;
    bodies.reserve(levels.size());
    // The bodies come in the order of `levels` and are all left switched on.
    for (const int atLevel : levels)
        bodies.emplace_back(root.AddChild("Body").Add<Image>(art.Of(plan.id, {}, atLevel)).Owner());
    return bodies;
}

std::vector<Ref<Object>> StationBuilder::AddGroupTapAreas(KitchenPiece& group) const {
    std::vector<Ref<Object>> areas;
    for (const int atLevel : {1, 2, 3}) {
        Object& object = root.AddChild("TapArea");
        TapArea& area = AddTapRelay(object, WholeArea(atLevel), group);
        // All three areas pass taps to the group, but it knows just the present level's as its
        // own.
        if (atLevel == level) group.tapArea = area;
        object.SetActive(false);
        areas.emplace_back(object);
    }
    return areas;
}

void StationBuilder::AddTapArea(KitchenPiece& piece, const Rect& area) {
    piece.tapArea = piece.Owner().Add<TapArea>(area.size, area.Centre());
}

Costume StationBuilder::FoodCostume(const Machine& machine, int ingredientId, std::vector<ClipAlias> clips) const {
    const bool isSkinItsLevel = machine.Skin() == SkinBy::IngredientLevel;
    // Holds on to this builder, so the costume has to be put on while the builder exists.
    const auto skin = [this, isSkinItsLevel, ingredientId](int number) {
        // If the machine's skin follows the ingredient, skin "2" shows the food of level 2.
        // Otherwise all three skins show the food at the level that the ingredient has now.
        const int foodLevel = isSkinItsLevel ? number : Equipment::IngredientLevel(ingredientId);
        const auto look = [&](std::string_view name, Color otherwise) {
            // The tint is for a look without a picture of its own; a drawn one keeps its colours.
            const bool isDrawn = !art.Of(ingredientId, name, foodLevel).empty();
            return AnimationSet::Picture{art.Food(ingredientId, name, foodLevel), isDrawn ? Color() : otherwise};
        };
        return AnimationSet::Skin{
            {"raw", look("raw", RAW_TINT)}, {"ready", look("ready", {})}, {"burned", look("burned", BURNED_TINT)}};
    };
    return {Puppet::COOKER, std::move(clips), skin};
}

Costume StationBuilder::PartCostume(std::string_view puppet, std::string_view part,
                                    std::vector<ClipAlias> clips) const {
    // The picture is fixed at the present level, so the skins of all levels are alike.
    return {puppet, std::move(clips), [picture = Picture(part)](int) {
                return AnimationSet::Skin{{"part", {picture}}};
            }};
}

void StationBuilder::Equip(Machine& machine, Vec2 clockOffset, std::string_view usualSound) const {
    machine.id = plan.id;
    machine.foodId = plan.makes;
    // A sound in the plan takes precedence over the family's usual one.
    machine.processSfx = plan.sound.empty() ? usualSound : plan.sound;
    machine.completeSfx = Sounds::READY;
    machine.burnSfx = Sounds::BURNED;
    machine.foodServeSfx = Sounds::WHOOSH;
    // The anchor hangs on the station's root, so the offset is measured from there even if the
    // machine sits on a child.
    machine.clockPos = root.AddChild("ClockAnchor", clockOffset);
    machine.clockPrefab = AddClock;
    machine.instantCookEffect = AddInstantCookEffect;
    machine.autoServeEffect = AddAutoServeEffect;
    built.machines.emplace_back(machine);
}

void StationBuilder::AddMachineSprite(Machine& machine, std::string_view part) const {
    machine.machineSprite = machine.Owner().Add<Image>(Picture(part));
    machine.machineSprites = art.AtEachLevel(plan.id, part);
}

}  // namespace sizzlyn
