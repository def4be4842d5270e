/*
 * Builds the stations that cook food in slots, from bread rows and grills to pizza ovens and
 * steamers. BuildCooker picks a builder by the plan's kind, and the builders stack shared steps:
 * AddSlots makes a cooker for each slot, AddCookers gives each one an animated food, and AddGroup
 * adds a body and a controller for the slots together. The list station.built.machines links the
 * steps: rows, lids and group controllers read it, and do so only once the slots have been made.
 * Locks and covers then deal with the slots that the current level does not yet use.
 */
#include "foundation/ui/Sounds.h"
#include "kitchen/cookers/ApplePieMachineController.h"
#include "kitchen/cookers/HauChickenMachineController.h"
#include "kitchen/cookers/MergingCookers.h"
#include "kitchen/cookers/PizzaMachine.h"
#include "kitchen/layout/MachineLayouts.h"
#include "kitchen/pizza/PizzaMachineController.h"
#include "kitchen/pizza/PizzaPlateController.h"
#include "kitchen/plates/ServePlateController.h"
#include "scenes/kitchens/stations/Fittings.h"
#include "scenes/kitchens/stations/StationBuilder.h"

namespace sizzlyn {
namespace {

using Kind = StationKind;

// Added to a slot's position when its cooker is equipped, so the clock stands one unit above the
// slot.
constexpr Vec2 CLOCK_OFFSET{0, 1.0f};

// First the name a controller asks for, then the clip in the art: lv1 shows cooking and lv3 shows
// burned. Cookers that number their steps differently pass a list of their own.
const std::vector<ClipAlias> USUAL_CLIPS{{"idle", "empty"}, {"lv1", "cooking"}, {"lv2", "ready"}, {"lv3", "burned"}};

/// A cooker at each slot, with its pan but as yet without food.
template <class Cooker>
std::vector<Ref<Cooker>> AddSlots(const StationBuilder& station, std::string_view sound) {
    std::vector<Ref<Cooker>> cookers;
    // SlotCount may exceed Count, the number in use at this level. The extra cookers are built all
    // the same, and AddLocks closes them in the stations that keep them.
    for (int i = 0; i < station.SlotCount(); ++i) {
        Cooker& cooker = station.root.AddChild("Slot", station.SlotPosition(i)).template Add<Cooker>();
        station.Equip(cooker, station.SlotPosition(i) + CLOCK_OFFSET, sound);
        station.AddMachineSprite(cooker, "slot");
        cooker.plates = station.TargetPlates();
        // The effect hangs on the clock's object, so clockPos must be set by now; Equip has to
        // stay above this line.
        cooker.antiOverCookEffect = AddAntiBurnEffect(*cooker.clockPos);
        // This kind gets no tap area on its slots and relies on those that AddGroup lays for the
        // whole body. AddLocks uses each cooker's tapArea, so it cannot be combined with this kind
        // as it stands.
        if (station.plan.kind != Kind::ServePlatePizzaController)
            StationBuilder::AddTapArea(cooker, StationBuilder::DishAreaOf(station.Picture("slot")));
        cookers.emplace_back(cooker);
    }
    return cookers;
}

template <class Cooker>
std::vector<Ref<Cooker>> AddCookers(const StationBuilder& station, std::string_view sound,
                                    const std::vector<ClipAlias>& clips = USUAL_CLIPS) {
    const auto cookers = AddSlots<Cooker>(station, sound);
    for (Cooker* cooker : cookers) {
        // The food is a child of its cooker, so it moves and fades with the slot.
        cooker->animationController =
            AddPuppet(cooker->Owner().AddChild("Food"), station.FoodCostume(*cooker, station.plan.makes, clips));
    }
    return cookers;
}

/// The body, and behind the slots a tap area that unloads the first that is ready.
template <class Cooker>
std::vector<Ref<Cooker>> AddGroup(const StationBuilder& station, std::string_view sound,
                                  const std::vector<ClipAlias>& clips = USUAL_CLIPS) {
    auto& group = station.root.Add<MultiMachineController>();
    station.AddLevelPicture(station.root, {});
    group.machineColliders = station.AddGroupTapAreas(group);
    const auto cookers = AddCookers<Cooker>(station, sound, clips);
    group.machines = station.built.machines;
    return cookers;
}

// Works through whatever built.machines holds at the time of the call, so it belongs after
// AddGroup; before the slots exist it would add nothing.
void AddLids(const StationBuilder& station, const std::vector<ClipAlias>& clips) {
    for (Machine* cooker : station.built.machines) {
        cooker->machineBodyAnimation =
            AddPuppet(cooker->Owner().AddChild("Lid"), station.PartCostume(Puppet::LID, "lid", clips));
    }
}

/// A cover for each slot. Where upgrades move the slots there is no room for them, and they are blank.
std::vector<Ref<Object>> AddCovers(const StationBuilder& station) {
    for (int i = 0; i < station.SlotCount(); ++i) {
        Image& lock = AddLock(station.root, station.SlotPosition(i));
        // A blank cover is still entered in the list, so that index i goes on meaning slot i.
        lock.SetEnabled(station.HasFixedPlaces());
        station.built.covers.emplace_back(lock.Owner());
    }
    return station.built.covers;
}

/// The same for cookers that stay in the scene while they are not in use.
template <class Cooker>
void AddLocks(const StationBuilder& station, const std::vector<Ref<Cooker>>& cookers) {
    // Expects cookers in slot order, since the index alone decides which are in use. With four
    // cookers and a count of 2, cookers 0 and 1 keep their tap areas, while 2 and 3 stop taking
    // taps.
    for (int i = 0; i < std::ssize(cookers); ++i) {
        cookers[i]->locked = AddLock(cookers[i]->Owner(), Vec2(0));
        station.built.covers.emplace_back(cookers[i]->locked->Owner());
        if (i < station.Count()) continue;
        cookers[i]->tapArea->SetEnabled(false);
        // Where the slots move with upgrades, an unused cooker has no proper place yet. Zero
        // opacity hides it together with its lock, while the object stays in the scene and in the
        // layout's list.
        if (!station.HasFixedPlaces()) cookers[i]->Owner().opacity = 0;
    }
}

// Layout can be any component with machineId and machines. The locks come first, so that the
// layout receives cookers whose lock and tap area are already settled.
template <class Layout, class Cooker>
void AddLockLayout(const StationBuilder& station, const std::vector<Ref<Cooker>>& cookers) {
    AddLocks(station, cookers);
    Layout& layout = station.root.Add<Layout>();
    layout.machineId = station.plan.id;
    layout.machines = cookers;
}

void BuildBreadRow(const StationBuilder& station) {
    // Entry n - 1 is the level whose body picture suits n slots: the first level that offers at
    // least n. If levels 1 to 4 offer 1, 2, 2 and 3 slots, the list is {1, 2, 4}. The search
    // relies on some level reaching SlotCount; otherwise the inner loop would not end.
    std::vector<int> levelOfCount;
    for (int count = 1, level = 1; count <= station.SlotCount(); ++count) {
        while (station.plan.Count(level) < count) ++level;
        // Several levels can share a count, so the current count takes the current level rather
        // than the first that fits. In the example above, a station at level 3 has two slots and
        // the list becomes {1, 3, 4}.
        levelOfCount.push_back(count == station.Count() ? station.level : level);
    }
    auto& row = station.root.Add<CrepeMachineSpriteController>();
    row.crepeSprites = station.AddBodies(levelOfCount);
    AddCookers<BreadMachine>(station, Sounds::SIZZLE);
    row.crepeMachines = station.built.machines;
}

void BuildCroissantRow(const StationBuilder& station) {
    auto& row = station.root.Add<CroissantMachineSpriteController>();
    station.AddLevelPicture(station.root, {});
    AddCookers<CroissantMachine>(station, Sounds::OVEN);
    row.croissantMachines = station.built.machines;
    row.crepeLockSprites = AddCovers(station);
}

// Both grill kinds use the same controller type and differ only in which pair of lists is filled,
// steak or sausage. The other pair is left alone.
template <class Cooker>
void BuildGrill(const StationBuilder& station) {
    AddGroup<Cooker>(station, Sounds::SIZZLE);
    auto& grill = station.root.Add<GrillMachineController>();
    const bool isSteak = station.plan.kind == Kind::GrillPorkMachine;
    (isSteak ? grill.steakMachines : grill.sausageMachines) = station.built.machines;
    (isSteak ? grill.steakLocks : grill.sausageLocks) = AddCovers(station);
}

void BuildCrabPots(const StationBuilder& station) {
    station.AddLevelPicture(station.root, {});
    AddLockLayout<CrabMachineLevel>(station, AddCookers<CrabMachineLevelController>(station, Sounds::STEAM));
}

// The slots share one lid and one body. The pie is shown with still pictures instead of a puppet,
// so this starts from AddSlots and not from AddCookers.
void BuildPieOven(const StationBuilder& station) {
    auto& oven = station.root.Add<ApplePieMachineLevel>();
    oven.id = station.plan.id;
    oven.bodyMachine = station.AddBodies();
    const auto slots = AddSlots<ApplePieMachineController>(station, Sounds::OVEN);
    oven.machine = station.built.machines;
    auto& lid = AddAnimatedLid(station.root.AddChild("Lid"),
                               station.PartCostume(Puppet::LID, "lid", {{"off", "dark"}, {"on", "glowing", true}}));

    const int pie = station.plan.makes;
    for (int i = 0; i < std::ssize(slots); ++i) {
        ApplePieMachineController& slot = *slots[i];
        // Despite its name, this holds the slot's index, counted from 0.
        slot.Count = i;
        slot.animApplePie = lid;
        slot.rawCakeSprite = station.art.FoodAtEachLevel(pie, "raw");
        slot.cookedCakeSprite = station.art.FoodAtEachLevel(pie, "ready");
        slot.burnedCakeSprite = station.art.FoodAtEachLevel(pie, "burned");
        // Starts without a picture; the three lists above hold the ones for a raw, a ready and a
        // burned pie.
        slot.Cake = slot.Owner().AddChild("Food").Add<Image>();
        AddFumes(slot.Owner(), slot);
    }
    // The slots show no pie yet, so the sample names its three looks for PrepareArtOf, at the
    // pie's current ingredient level.
    PrepareArtOf(station.root, [&](Object& sample) {
        for (const std::string_view look : {"raw", "ready", "burned"})
            sample.AddChild("Food").Add<Image>(station.art.Food(pie, look, Equipment::IngredientLevel(pie)));
    });
}

// An oven tied to one food: the active id and the only cookable id are both plan.makes, so the two
// must change together. The food sits on the oven's own object, without a separate child for it.
void BuildFestivalOven(const StationBuilder& station) {
    for (PizzaMachine* oven : AddGroup<PizzaMachine>(station, Sounds::OVEN)) {
        oven->foodPos = oven->Owner();
        oven->activeFoodId = station.plan.makes;
        oven->cookableFoodIds = {station.plan.makes};
    }
}

/// Keeps an oven's door shut, behind its lock, until an upgrade puts it in use.
void AddShutter(const StationBuilder& station, PizzaMachineController& oven) {
    constexpr Vec3 IN_FRONT{0, 0, -0.01f};

    auto& shutter = oven.Owner().AddChild("Shutter").Add<PizzaMachineBase>();
    shutter.id = oven.id;
    shutter.countMachine = oven.countMachine;
    shutter.locked = oven.locked;
    // The shutter shares the oven's lock, which would otherwise stand at the same depth as the
    // shutter. The shift adds up, so this must run only once for each oven.
    shutter.locked->Owner().localPosition += IN_FRONT;
    station.AddMachineSprite(shutter, "shutter");
}

void BuildPizzaOvens(const StationBuilder& station) {
    station.AddLevelPicture(station.root, {});
    const auto ovens = AddSlots<PizzaMachineController>(station, Sounds::OVEN);
    for (int i = 0; i < std::ssize(ovens); ++i) {
        PizzaMachineController& oven = *ovens[i];
        oven.countMachine = i;
        // These ovens are set to the pizza base, not to plan.makes.
        oven.foodId = PizzaPlateController::BASE_ID;
        oven.foodPos = oven.Owner().AddChild("Food");
        oven.machineSprite = oven.Owner().AddChild("Lid").Add<Image>(station.Picture("lid"));
        oven.machineSprites = station.art.AtEachLevel(station.plan.id, "lid");
        // The fumes have no entry for a finished pizza. Here lv2 means burned, where USUAL_CLIPS
        // has it as ready.
        oven.animationController =
            AddPuppet(oven.Owner().AddChild("Fumes"),
                      {Puppet::COOKER, {{"idle", "empty"}, {"lv1", "cooking"}, {"lv2", "burned"}}});
    }
    // The locks must come before the shutters, because AddShutter takes over each oven's lock and
    // moves it.
    AddLocks(station, ovens);
    for (PizzaMachineController* oven : ovens) AddShutter(station, *oven);
}

// Gives a steamer the puppet for one of its two dishes. It starts from the usual food costume and
// replaces the costume's skin function with one that wraps it.
MachineAnimationController& AddSteamerPuppet(const StationBuilder& station, Machine& steamer, int dishId) {
    Costume costume = station.FoodCostume(
        steamer, dishId, {{"idle", "empty"}, {"doing", "cooking", true}, {"lv1", "ready"}, {"lv2", "burned"}});
    // Once it is ready the dish itself is seen.
    costume.skin = [food = costume.skin, lid = station.Picture("lid")](int number) {
        // Calls the earlier skin function, which was captured by value; a reference to
        // costume.skin would lead back to this lambda and never end. The ready picture is then
        // dropped and the lid added.
        AnimationSet::Skin skin = food(number);
        skin.erase("ready");
        skin["lid"] = {lid};
        return skin;
    };
    return AddPuppet(steamer.Owner().AddChild("Puppet"), costume);
}

void BuildSteamers(const StationBuilder& station) {
    using Steamer = HauChickenMachineController;

    station.AddLevelPicture(station.root, {});
    const auto steamers = AddSlots<Steamer>(station, Sounds::STEAM);
    // Each steamer can cook two dishes, so both ids are fixed constants and each dish has its own
    // puppet. They share one food position.
    for (Steamer* steamer : steamers) {
        steamer->foodId = Steamer::CHICKEN_ID;
        steamer->foodIDHau = Steamer::HAU_ID;
        // A steamer plays this one only as its dish burns.
        steamer->completeSfx = Sounds::BURNED;
        steamer->foodPos = steamer->Owner().AddChild("Food");
        steamer->animationControllerHau = AddSteamerPuppet(station, *steamer, Steamer::HAU_ID);
        steamer->animationControllerChicken = AddSteamerPuppet(station, *steamer, Steamer::CHICKEN_ID);
    }
    AddLockLayout<MultiMachineChickenController>(station, steamers);
}

void BuildWaffleIrons(const StationBuilder& station) {
    AddGroup<WaffleMachine>(station, Sounds::SIZZLE);
    // For this lid, on shows it open and off shows it shut.
    AddLids(station, {{"on", "open"}, {"off", "shut", true}});
}

void BuildStewPots(const StationBuilder& station) {
    // The clips run one step later than in USUAL_CLIPS: cooking is lv2 here, not lv1, and burned
    // is lv4.
    AddGroup<StewchickenMachine>(station, Sounds::STEAM,
                                 {{"idle", "empty"}, {"lv2", "cooking"}, {"lv3", "ready"}, {"lv4", "burned"}});
    // The lid has its own numbering. It shuts on lv1 and opens on lv2, the name under which the
    // food shows cooking.
    AddLids(station, {{"idle_2", "open"}, {"lv1", "shut"}, {"lv2", "open"}});
}

}  // namespace

void BuildCooker(const StationBuilder& station) {
    switch (station.plan.kind) {
        case Kind::BreadMachine: BuildBreadRow(station); break;
        case Kind::CakeMachine: AddGroup<CakeMachine>(station, Sounds::OVEN); break;
        case Kind::LobsterMachine: AddGroup<LobsterMachine>(station, Sounds::SIZZLE); break;
        case Kind::WaffleMachine: BuildWaffleIrons(station); break;
        case Kind::WhippedCreamMachine: AddGroup<WhippedCreamMachine>(station, Sounds::BLEND); break;
        case Kind::StewchickenMachine: BuildStewPots(station); break;
        case Kind::CroissantMachine: BuildCroissantRow(station); break;
        case Kind::CrabMachineLevelController: BuildCrabPots(station); break;
        case Kind::SashimiMachineController: AddGroup<SashimiMachineController>(station, Sounds::WHOOSH); break;
        case Kind::ApplePieMachineController: BuildPieOven(station); break;
        case Kind::GrillPorkMachine: BuildGrill<GrillPorkMachine>(station); break;
        case Kind::SausageMachine: BuildGrill<SausageMachine>(station); break;
        case Kind::SausageMachineLevel: AddGroup<SausageMachineLevel>(station, Sounds::SIZZLE); break;
        case Kind::ServePlatePizzaController: AddGroup<ServePlatePizzaController>(station, Sounds::SIZZLE); break;
        case Kind::PizzaMachine: BuildFestivalOven(station); break;
        case Kind::PizzaMachineController: BuildPizzaOvens(station); break;
        // A kind without a case above is built as a steamer, so a new cooker kind needs its own
        // case.
        default: BuildSteamers(station); break;
    }
    // Runs for each kind once its builder is done, so a builder need not add the front picture
    // itself.
    station.AddLevelPicture(station.root, "front");
}

}  // namespace sizzlyn
