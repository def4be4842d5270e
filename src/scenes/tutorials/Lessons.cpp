/*
 * Defines the lessons, each a list of dish tests with a function that sets up the walk-through.
 * The tests look at the roles and kinds of the stations behind a recipe, so that a lesson is not
 * tied to one restaurant. An attach function counts on dishes[i] having passed test i, and indexes
 * ingredients without checking. It adds the customer and the walk-through by way of Classroom,
 * then points the walk-through's fields at the stations of those dishes.
 */
#include "scenes/tutorials/Lessons.h"

#include <algorithm>
#include <initializer_list>

#include "kitchen/cookers/HauChickenMachineController.h"
#include "play/boosters/IceCreamItem.h"
#include "play/boosters/PuddingItemController.h"
#include "play/customers/CustomerController.h"
#include "play/effects/ComboBarController.h"
#include "play/level/GameController.h"
#include "scenes/tutorials/Classroom.h"
#include "tutorials/walkthroughs/BatchTutorials.h"
#include "tutorials/walkthroughs/BonusTutorials.h"
#include "tutorials/walkthroughs/CookerTutorials.h"
#include "tutorials/walkthroughs/GrillTutorials.h"
#include "tutorials/walkthroughs/OvenTutorials.h"

namespace sizzlyn::Lessons {
namespace {

using Role = StationRole;
using Dishes = std::span<const Recipe>;
using Topping = ToppingBin<ServePlateController>;

/// Below the half at which a customer calls for an ice cream.
constexpr float IMPATIENT = 0.4f;

// Which dishes suit

/// Its ingredients come from stations of these roles, in this order.
template <Role... Roles>
bool IsMadeBy(const KitchenPlan& plan, const Recipe& dish) {
    // Each ingredient is turned into the role of its source before comparing. Lengths must match
    // too: a cooked and topped dish has two ingredients and fails IsMadeBy<Role::Cooker>.
    return std::ranges::equal(dish, std::initializer_list<Role>{Roles...}, {},
                              [&plan](int ingredient) { return plan.SourceOf(ingredient).Role(); });
}

template <StationKind Kind, Role... Roles>
bool IsMadeOn(const KitchenPlan& plan, const Recipe& dish) {
    // The kind is that of the first ingredient's source only, so the dish must not be empty.
    return plan.SourceOf(dish.front()).kind == Kind && IsMadeBy<Roles...>(plan, dish);
}

// Lets IsCooked refuse crab, which has a bin of another type and a lesson of its own.
bool IsCrab(const KitchenPlan& plan, const Recipe& dish) {
    return plan.SourceOf(dish.front()).kind == StationKind::CrabMachineLevelController;
}

/// Bin, cooker, plate. A bun that comes by itself costs no step.
bool IsCooked(const KitchenPlan& plan, const Recipe& dish) {
    return (IsMadeBy<Role::Cooker>(plan, dish) && !IsCrab(plan, dish)) ||
           IsMadeBy<Role::AutoDispenser, Role::MergingCooker>(plan, dish);
}

bool IsCookedAndTopped(const KitchenPlan& plan, const Recipe& dish) {
    // The size is tested first, because `back` needs an ingredient. The rest of the dish then has
    // to pass by itself: a bun that comes by itself, a merged filling and a topping pass, since
    // the first two are a cooked dish. Crab with a topping fails here as well.
    return dish.size() > 1 && plan.SourceOf(dish.back()).Role() == Role::Topping &&
           IsCooked(plan, {dish.begin(), dish.end() - 1});
}

bool IsBasic(const KitchenPlan& plan, const Recipe& dish) {
    return IsCooked(plan, dish) || IsCookedAndTopped(plan, dish);
}

// Dishes of a single ingredient, from a batch started by a tap or from a station that refills.
bool FillsItsPlates(const KitchenPlan& plan, const Recipe& dish) {
    return IsMadeBy<Role::TapBatch>(plan, dish) || IsMadeBy<Role::Refiller>(plan, dish);
}

// Ignores the plan, but takes it so as to fit the same list as the other tests.
template <int Id>
bool IsDish(const KitchenPlan&, const Recipe& dish) {
    return DishId(dish) == Id;
}

// Unlike the second case of IsCooked, the bun here comes from a Dispenser and not an
// AutoDispenser, so the walk-through has to be given its machine too.
constexpr Lesson::DishTest IS_GRILLED = IsMadeBy<Role::Dispenser, Role::MergingCooker>;
constexpr Lesson::DishTest IS_TAP_STARTED = IsMadeBy<Role::TapBatch>;

// Where their stations go

/// The ingredient of a basic dish that goes through the cooker.
int CookedPartOf(const Classroom& room, const Recipe& dish) {
    // For a bun that comes by itself and a filling, this is the filling at index 1. In any other
    // dish the first ingredient is the one cooked.
    return room.scene.kitchen.plan.SourceOf(dish.front()).Role() == Role::AutoDispenser ? dish.at(1) : dish.front();
}

// Common part of the lessons with one bin, one cooker and one plate. It returns the walk-through,
// so that a caller can add fields of its own, as AttachCakeAndMousse does.
template <class T>
T& TeachCooker(const Classroom& room, const Recipe& dish) {
    const int cooked = CookedPartOf(room, dish);
    T& tutorial = room.Teach<T>(dish);
    tutorial.ingredientHolder = room.BinOf<IngredientHolder>(cooked);
    tutorial.machine = room.MachineOf(cooked);
    tutorial.servePlate = room.PlateOf(dish);
    // Decided at compile time, because walk-throughs outside this family need not have the field.
    if constexpr (std::is_base_of_v<MachineTutorialController, T>) {
        // When the cooked part is also the last, as in a bun with a filling, there is no topping
        // to point at.
        if (dish.back() != cooked) tutorial.ingredientTopping = room.BinOf<Topping>(dish.back());
    }
    return tutorial;
}

template <class T>
void AttachCooker(const Classroom& room, Dishes dishes) {
    TeachCooker<T>(room, dishes[0]);
}

void AttachFirstPlay(const Classroom& room, Dishes dishes) {
    const Recipe& dish = dishes[0];
    auto& tutorial = room.Teach<FirstPlayTutorial>(dish);
    // The test of FIRST_PLAY allows exactly a cooked ingredient and a topping, so both indexes
    // exist.
    tutorial.breadHolder = room.BinOf<IngredientHolder>(dish[0]);
    tutorial.breadMachine = room.MachineOf(dish[0]);
    tutorial.jamTopping = room.BinOf<Topping>(dish[1]);
    tutorial.servePlate = room.PlateOf(dish);
}

void AttachCombo(const Classroom& room, Dishes dishes) {
    const Recipe &tea = dishes[0], &bread = dishes[1], &jam = dishes[2];
    // One customer orders all three dishes, hence the form of Teach that takes a customer. This
    // one does not pass through AddEarlyCustomer, so it has to be switched on here.
    CustomerController& customer = AddScriptedCustomer(
        room.scene.level, {.seat = Classroom::FIRST_SEAT, .order = {DishId(tea), DishId(bread), DishId(jam)}});
    customer.Owner().SetActive(true);

    const BuiltStation& plates = room.PlatesOf(bread);
    auto& tutorial = room.Teach<ComboTutorialController>(customer);
    tutorial.TeaPlate = room.PlateOf(tea);
    tutorial.breadPlate = plates.plates.at(0);
    // Bread and jam share the bread's plates. With two or more plates in use the jam takes the
    // second, and with one it has to take the same as the bread.
    tutorial.jamPlate = plates.plates.at(Equipment::MachineCount(plates.plan->id) > 1 ? 1 : 0);
    tutorial.breadDish = DishId(bread);
    tutorial.jamDish = DishId(jam);
    tutorial.comboBar = room.scene.level.game.comboBar;
}

// Also puts the level's ice cream into its tutorial state, so this must not be used for a lesson
// without that booster. The look follows the seat: seat 0 gets 104 and seat 1 gets 105, which
// keeps two such customers apart.
CustomerController& AddImpatientCustomer(const Classroom& room, const Recipe& dish, int seat) {
    constexpr int FIRST_LOOK = 104;
    room.scene.level.iceCream.isTut = true;
    return room.AddEarlyCustomer(
        {.seat = seat, .order = {DishId(dish)}, .waitTimePercent = IMPATIENT, .look = FIRST_LOOK + seat});
}

void AttachIceCreamBooster(const Classroom& room, Dishes dishes) {
    auto& tutorial = room.Teach<IceCreamSelectTutorial>(AddImpatientCustomer(room, dishes[0], Classroom::FIRST_SEAT));
    tutorial.iceCreamItem = room.scene.level.iceCream;
}

void AttachPudding(const Classroom& room, Dishes dishes) {
    // The second dish goes to a customer in seat 0 whom the walk-through is not told about. It
    // follows the one in FIRST_SEAT, who wants the first dish.
    AddImpatientCustomer(room, dishes[1], Classroom::FIRST_SEAT - 1);
    auto& tutorial =
        room.Teach<PuddingTutorialController>(AddImpatientCustomer(room, dishes[0], Classroom::FIRST_SEAT));
    tutorial.puddingItem = room.scene.level.pudding;
    tutorial.iceCreamItem = room.scene.level.iceCream;
}

void AttachKingCrab(const Classroom& room, Dishes dishes) {
    const Recipe& dish = dishes[0];
    auto& tutorial = room.Teach<KingCrabTutController>(dish);
    // The crab's bin has its own type, which is why TeachCooker does not serve here.
    tutorial.ingredientHolder = room.BinOf<IngredientKingCrabController>(dish[0]);
    tutorial.machine = room.MachineOf(dish[0]);
    tutorial.ingredientTopping = room.BinOf<Topping>(dish[1]);
    tutorial.servePlate = room.PlateOf(dish);
}

void AttachBurger(const Classroom& room, Dishes dishes) {
    const Recipe& dish = dishes[0];
    auto& tutorial = room.Teach<BurgerTutorialController>(dish);
    // The bun's station is itself the machine, so it is looked up as a bin is. The steak needs
    // both: a bin to take it from and a machine to cook it in.
    tutorial.bunMachine = room.BinOf<Machine>(dish[0]);
    tutorial.steakHolder = room.BinOf<IngredientHolder>(dish[1]);
    tutorial.steakMachine = room.MachineOf(dish[1]);
    tutorial.servePlate = room.PlateOf(dish);
}

void AttachPizza(const Classroom& room, Dishes dishes) {
    const Recipe& dish = dishes[0];
    const BuiltStation& plates = room.PlatesOf(dish);
    auto& tutorial = room.Teach<PizzaMachineTutorialController>(dish);
    tutorial.pizzaHolder = room.BinOf<IngredientsPizzaHolder>(dish[0]);
    tutorial.ingredientTopping = room.BinOf<ToppingIngredientPizza>(dish[1]);
    tutorial.pizzaPlate = plates.Get<PizzaPlateController>();
    // The pizza is put together first and baked afterwards. The oven is therefore not the source
    // of an ingredient, and is reached through the first station that the plates lead to.
    tutorial.pizzaMachine = room.scene.kitchen.Station(plates.plan->to.at(0)).machines.at(0);
}

// Started by a tap on the machine, so there is no bin to point at.
void AttachTapStarted(const Classroom& room, Dishes dishes) {
    auto& tutorial = room.Teach<OrangeMachineTutorial>(dishes[0]);
    tutorial.machine = room.MachineOf(dishes[0][0]);
    tutorial.servePlate = room.PlateOf(dishes[0]);
}

void AttachIceCream(const Classroom& room, Dishes dishes) {
    auto& tutorial = room.Teach<IceCreamTutorialController>(dishes[0]);
    tutorial.iceCreamMachine = room.MachineOf(dishes[0][0]);
    tutorial.servePlate = room.PlateOf(dishes[0]);
}

void AttachBinFed(const Classroom& room, Dishes dishes) {
    auto& tutorial = room.Teach<YakitoriTutorialController>(dishes[0]);
    // This walk-through takes the machine's id instead of the machine.
    tutorial.machineId = room.MachineOf(dishes[0][0]).id;
    tutorial.ingredientHolder = room.BinOf<IngredientHolder>(dishes[0][0]);
    tutorial.servePlate = room.PlateOf(dishes[0]);
}

void AttachSteamers(const Classroom& room, Dishes dishes) {
    const Recipe &chicken = dishes[0], &hau = dishes[1];
    auto& tutorial = room.Teach<HauChickenTutController>(chicken);
    tutorial.ingredientHolderChicken = room.BinOf<IngredientHauChicken>(chicken[0]);
    tutorial.ingredientHolderHau = room.BinOf<IngredientHauChicken>(hau[0]);
    // The first steamer is free again by the time that the second dish goes in.
    tutorial.machineChicken = tutorial.machineHau = *tutorial.ingredientHolderChicken->machines.at(0);
    // The second customer is added here, but it is for the walk-through to bring them in.
    tutorial.customerController = room.AddSecondCustomer(hau);
}

void AttachGrillAndDrink(const Classroom& room, Dishes dishes) {
    const Recipe &kebab = dishes[0], &matcha = dishes[1];
    auto& tutorial = room.Teach<MachineTutorialRestaurant10>(kebab);
    tutorial.bunMachine = room.BinOf<Machine>(kebab[0]);
    tutorial.GrillporkHolder = room.BinOf<IngredientHolder>(kebab[1]);
    tutorial.grillPorkMachine = room.MachineOf(kebab[1]);
    tutorial.kebabServePlate = room.PlateOf(kebab);
    tutorial.matchaMachine = room.MachineOf(matcha[0]);
    tutorial.matchaServePlate = room.PlateOf(matcha);
    tutorial.customerController = room.AddSecondCustomer(matcha);
}

void AttachCakeAndMousse(const Classroom& room, Dishes dishes) {
    const Recipe& mousse = dishes[1];
    // The cake is set up like any cooked dish, with or without a topping. Only the mousse and its
    // customer are added to that.
    auto& tutorial = TeachCooker<MachineTutorialRestaurant6>(room, dishes[0]);
    tutorial.mousseMachine = room.MachineOf(mousse[0]);
    tutorial.mouseServePlate = room.PlateOf(mousse);
    tutorial.customerController = room.AddSecondCustomer(mousse);
}

void AttachMainAndSide(const Classroom& room, Dishes dishes) {
    const Recipe &main = dishes[0], &side = dishes[1];
    const int cooked = CookedPartOf(room, main);
    // A single customer wants both dishes, with the side first in the order.
    auto& tutorial = room.Teach<AsparagusMachineTutorialController>(
        room.AddEarlyCustomer({.seat = Classroom::FIRST_SEAT, .order = {DishId(side), DishId(main)}}));
    tutorial.ingredientHolder = room.BinOf<IngredientHolder>(cooked);
    tutorial.machine = room.MachineOf(cooked);
    // The topping is last whether or not a bun comes first, so `back` finds it in dishes of two
    // and of three ingredients.
    tutorial.ingredientTopping = room.BinOf<Topping>(main.back());
    tutorial.FoodservePlate = room.PlateOf(main);
    tutorial.asparagusMachine = room.MachineOf(side[0]);
    tutorial.asparagusServePlate = room.PlateOf(side);
}

}  // namespace

const Lesson FIRST_PLAY{{IsMadeBy<Role::Cooker, Role::Topping>}, AttachFirstPlay};
// The order of the tests is the order in which AttachCombo reads its dishes: tea, bread, jam.
const Lesson COMBO{{IsMadeBy<Role::Refiller>, IsCooked, IsCookedAndTopped}, AttachCombo};
const Lesson ICE_CREAM_BOOSTER{{IsCookedAndTopped}, AttachIceCreamBooster};
// The first dish belongs to the customer whom the lesson follows, the second to the neighbour.
const Lesson PUDDING{{IsCookedAndTopped, FillsItsPlates}, AttachPudding};

const Lesson BASIC{{IsBasic}, AttachCooker<MachineTutorialController>};
const Lesson HOT_DOG{{IsCooked}, AttachCooker<MachineTutorialController16>};
const Lesson APPLE_PIE{{IsBasic}, AttachCooker<ApplePieTutController>};
const Lesson FOIE_GRAS{{IsCooked}, AttachCooker<FoieGrasMachineTutorialController>};
// Needs a test by kind, because IsCooked and all that rests on it refuse crab.
const Lesson KING_CRAB{{IsMadeOn<StationKind::CrabMachineLevelController, Role::Cooker, Role::Topping>},
                       AttachKingCrab};
const Lesson BURGER{{IS_GRILLED}, AttachBurger};
const Lesson PIZZA{{IsMadeOn<StationKind::IngredientsPizzaHolder, Role::AutoDispenser, Role::Topping>}, AttachPizza};

// The test is wider than IS_TAP_STARTED, as it also admits a station that refills.
const Lesson TAP_STARTED{{FillsItsPlates}, AttachTapStarted};
// Such a dish passes the test of TAP_STARTED too. The kind of machine is what sets this lesson
// apart.
const Lesson ICE_CREAM{{IsMadeOn<StationKind::IceCreamMachine, Role::TapBatch>}, AttachIceCream};
const Lesson BIN_FED{{IsMadeBy<Role::BinBatch>}, AttachBinFed};
// The only user of AttachCooker whose dish comes from a BinBatch. Having one ingredient, it counts
// as the cooked part and gets no topping.
const Lesson CHEESECAKE{{IsMadeOn<StationKind::CheeseMachineController, Role::BinBatch>},
                        AttachCooker<CheeseCakeTutController>};

// Chosen by dish id and not by role. Chicken must stay first, because AttachSteamers gives it to
// the customer who is there from the start.
const Lesson STEAMERS{{IsDish<HauChickenMachineController::CHICKEN_ID>, IsDish<HauChickenMachineController::HAU_ID>},
                      AttachSteamers};
const Lesson GRILL_AND_DRINK{{IS_GRILLED, IS_TAP_STARTED}, AttachGrillAndDrink};
const Lesson CAKE_AND_MOUSSE{{IsBasic, IS_TAP_STARTED}, AttachCakeAndMousse};
const Lesson MAIN_AND_SIDE{{IsCookedAndTopped, IS_TAP_STARTED}, AttachMainAndSide};

}  // namespace sizzlyn::Lessons
