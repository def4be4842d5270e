/*
 * Checks kitchen plans in two ways. The parameterized tests open each sample and each restaurant
 * as a real scene, then follow the steps that MethodOf gives for a recipe, or count the places
 * that were built. The rule tests read the restaurants' plans without opening a kitchen and look
 * for clashing ids, stations that unlock too late, and missing pictures or names. The last test
 * pins down how half-made dishes are derived from recipes.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/text/Localization.h"
#include "scenes/kitchens/KitchenArt.h"
#include "scenes/kitchens/Method.h"
#include "tests/kitchen/KitchenTest.h"

namespace sizzlyn {
namespace {

using Spot = BuiltStation::Spot;
using Verb = MethodStep::Verb;

class PlanTest : public KitchenTest, public testing::WithParamInterface<KitchenPlan> {
protected:
    /// Waits until one of the spots has that dish ready.
    std::optional<Vec3> Await(const std::function<std::vector<Spot>()>& spots, int dish) {
        // The first match is kept, even if several spots are ready at once. It stays empty when
        // AdvanceUntil gives up, which is how the caller learns of the failure.
        std::optional<Vec3> found;
        AdvanceUntil([&] {
            for (const Spot& spot : spots())
                if (!found && spot.status == MachineStates::Completed && spot.dish == dish) found = spot.position;
            return found.has_value();
        });
        return found;
    }

    void Follow(const MethodStep& step) {
        const BuiltStation& station = Station(step.station);
        // A plain tap waits for nothing; the other verbs first wait for a dish to be ready.
        if (step.verb == Verb::Tap) return TapStation(step.station);

        // Collecting takes food from a machine's slot, even at a station that also has plates.
        // Other steps look at the plates, and fall back to the slots where no plates are in use.
        const bool isInSlot = step.verb == Verb::Collect || station.PlatesInUse().empty();
        const auto spots = [&] { return isInSlot ? station.SlotsInUse() : station.PlatesInUse(); };
        // A slot being collected from is matched by what its station makes, other spots by the
        // dish that the step names.
        const auto ready = Await(spots, step.verb == Verb::Collect ? station.plan->makes : step.dish);
        ASSERT_TRUE(ready) << "station " << step.station << " never has " << step.dish;
        // An Await step ends once the dish is ready and leaves it where it is for a later step.
        if (step.verb != Verb::Await) TapAt(*ready);
    }
};

TEST_P(PlanTest, EveryRecipeIsMadeAndServedByTapsAtEveryUpgradeLevel) {
    for (const int upgrades : {1, 2, 3}) {
        for (const Recipe& recipe : GetParam().recipes) {
            SCOPED_TRACE(testing::Message() << "dish " << DishId(recipe) << " at upgrade level " << upgrades);
            // A fresh kitchen for each recipe and level empties the tally, so exactly one served
            // dish is expected below.
            Open(GetParam(), {.upgrades = upgrades});
            Order({DishId(recipe)});
            // A failed ASSERT inside Follow returns from Follow alone. This wrapper stops the test
            // as well, so later steps don't run on a kitchen in the wrong state.
            for (const MethodStep& step : MethodOf(GetParam(), recipe)) ASSERT_NO_FATAL_FAILURE(Follow(step));
            EXPECT_EQ(Tally().servedFoods, std::vector{DishId(recipe)});
        }
    }
}

TEST_P(PlanTest, EachStationHasAsManyPlacesAsItsLevelGives) {
    for (const int upgrades : {1, 2, 3}) {
        Open(GetParam(), {.upgrades = upgrades});
        for (const BuiltStation& station : scene->kitchen.stations) {
            if (!station.plan->IsUpgradable()) continue;
            // A station with plates is measured by its plates, any other by its slots.
            const auto spots = station.PlatesInUse().empty() ? station.SlotsInUse() : station.PlatesInUse();
            EXPECT_EQ(std::ssize(spots), station.plan->Count(upgrades)) << station.plan->key << " at " << upgrades;
        }
    }
}

const auto NAME = [](const testing::TestParamInfo<KitchenPlan>& info) { return NameOf(info.param); };
INSTANTIATE_TEST_SUITE_P(Samples, PlanTest, testing::ValuesIn(AllSampleKitchens()), NAME);
INSTANTIATE_TEST_SUITE_P(Restaurants, PlanTest, testing::ValuesIn(AllKitchens().begin(), AllKitchens().end()), NAME);

using RestaurantRules = EngineTest;

TEST_F(RestaurantRules, IdsAreUniqueAcrossRestaurantsAndSumsWithinEach) {
    std::map<int, std::string_view> owners;
    const auto claim = [&](int id, const KitchenPlan& plan) {
        // emplace leaves an existing entry alone, so on a clash the owner is still the plan that
        // claimed the id first, and the message can name both.
        const auto [owner, isNew] = owners.emplace(id, plan.scene);
        EXPECT_TRUE(isNew) << id << " is in both " << owner->second << " and " << plan.scene;
    };

    for (const KitchenPlan& plan : AllKitchens()) {
        for (const IngredientPlan& ingredient : plan.ingredients) claim(ingredient.id, plan);
        for (const StationPlan& station : plan.stations)
            if (station.IsUpgradable()) claim(station.id, plan);

        std::set<int> sums;
        // Half-made dishes count too: they share the ids' number space with finished ones, so a
        // clash with a dish on the menu also fails.
        for (const Recipe& dish : plan.Dishes()) {
            EXPECT_TRUE(sums.insert(DishId(dish)).second) << plan.scene << " has two dishes " << DishId(dish);
            EXPECT_LE(dish.size(), 4u) << plan.scene;
        }
    }
}

TEST_F(RestaurantRules, NoStationIsADeadEnd) {
    using enum StationKind;
    const std::set byLevel{ServePlatePizzaController, MisoMachineController, YakitoriMachineController,
                           CocktailMachineController, WaterMachine,          WineMachine};

    for (const KitchenPlan& plan : AllKitchens()) {
        for (const StationPlan& station : plan.stations) {
            SCOPED_TRACE(testing::Message() << plan.scene << ", station " << station.Id());
            // Reads as "if the kind is in the set, its counts must follow the level"; other kinds
            // pass.
            EXPECT_TRUE(!byLevel.contains(station.kind) || station.CountsFollowLevel());
            EXPECT_TRUE(station.Count(1) <= station.Count(2) && station.Count(2) <= station.Count(3));
            // What a station feeds must unlock no later than the station itself. A feeder that
            // unlocks at level 4 may have a target from level 4 or 3, but not from level 5.
            for (const int target : station.to)
                EXPECT_LE(plan.UnlockLevel(plan.Station(target)), plan.UnlockLevel(station));

            // The range test relies on the order of the StationRole enumerators: a role placed
            // between these two counts as a cooker.
            const bool isCooker = station.Role() >= StationRole::Cooker && station.Role() <= StationRole::ServingCooker;
            EXPECT_FALSE(isCooker && station.kind != ApplePieMachineController && plan.Has(ApplePieMachineController))
                << "only the pie oven can throw into the pie kitchen's bin";
        }
    }
}

TEST_F(RestaurantRules, EverythingHasItsPictureAndItsName) {
    for (const KitchenPlan& plan : AllKitchens()) {
        SCOPED_TRACE(plan.scene);
        const KitchenArt art(plan);
        EXPECT_NE(art.Named("room"), "");
        EXPECT_NE(art.Named("counter"), "");
        Tr(plan.NameKey());  // A missing text is logged, which fails the test.
        for (const IngredientPlan& ingredient : plan.ingredients) {
            EXPECT_NE(art.Of(ingredient.id, {}, 1), "") << ingredient.key;
            Tr(plan.NameKey(ingredient.id));
        }
        for (const StationPlan& station : plan.stations) {
            EXPECT_NE(art.Of(station.Id(), station.IsUpgradable() ? "" : "bin", 1), "") << plan.KeyOf(station.Id());
            Tr(plan.NameKey(station.Id()));
        }
    }
}

TEST(Plan, HalfMadeDishesFollowFromTheRecipesAndTheOrderOfToppings) {
    using namespace Sample;
    KitchenPlan plan = SampleKitchen(StationKind::BreadMachine);
    plan.recipes = {{BASE, TOPPING, SECOND_TOPPING}};
    // Both the contents and the order are compared: the recipe comes first, then what can lie on
    // the plate on the way to it. With no order between the toppings, either may go on first.
    EXPECT_EQ(plan.Dishes(), (std::vector<Recipe>{plan.recipes[0], {BASE}, {BASE, TOPPING}, {BASE, SECOND_TOPPING}}));

    // The last station is the second topping's bin. Once it has to come after the first topping,
    // the base with the second topping alone can no longer arise.
    plan.stations.back().after = {TOPPING};
    EXPECT_EQ(plan.Dishes(), (std::vector<Recipe>{plan.recipes[0], {BASE}, {BASE, TOPPING}}));
}

}  // namespace

}  // namespace sizzlyn
