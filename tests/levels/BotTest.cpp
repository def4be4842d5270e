/*
 * Lets the bot play four invented restaurants that between them mix many kinds of station.
 * Improvise turns a short list of stations into a full plan, and the fixture drafts the chapter's
 * tables from it, registers its scene and rehearses levels in it. One test checks that the bot can
 * win under each condition and serve the whole menu; the other checks that a tuned last level
 * beats weak players but not the default one.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "scenes/kitchens/KitchenScene.h"
#include "tools/dev/levels/Tuner.h"

namespace sizzlyn {
namespace {

using enum StationKind;

/// Lays stations out in rows, in the first restaurant's pictures, and gives every ingredient that they make a value.
KitchenPlan Improvise(std::string_view scene, std::vector<Recipe> recipes, std::vector<StationPlan> stations) {
    // The station lists give kinds, ids, foods and targets; places, slots, work times and pictures
    // are filled in here. Three upgrade levels of work time, 6, 5 and 4, make upgrades matter to
    // the tuned level.
    KitchenPlan plan{.chapter = 2, .scene = scene, .key = "cafe", .levels = 20, .recipes = std::move(recipes)};
    int machines = 0, bins = 0;
    for (StationPlan& station : stations) {
        if (station.IsUpgradable()) {
            station.key = "plate";
            // Three machines stand in a row, then the next row starts lower. The fourth has
            // machines at 3, so it goes to x = -6 + 6 * 0 = -6 and y = -0.6 - 2.1 = -2.7. The
            // division is between integers, which keeps a row level.
            station.at = Vec2(-6 + 6 * (machines % 3), -0.6f - 2.1f * float(machines / 3));
            station.slots = Places({{-1.3f, -0.9f}, {0, -0.9f}, {1.3f, -0.9f}});
            station.workTimes = {6, 5, 4};
            ++machines;
        } else {
            // Bins stand in a single row, 2.2 apart: the third is at x = -8 + 4.4 = -3.6.
            station.at = Vec2(-8 + 2.2f * float(bins++), -4.9f);
        }
        // Plates and machines with no fixed food have a makes of 0 and add nothing. A cooker and
        // its bin often name the same id, as 10 in the Diner, and the count keeps the second from
        // adding it again.
        if (station.makes && std::ranges::count(plan.ingredients, station.makes, &IngredientPlan::id) == 0)
            plan.ingredients.push_back({.id = station.makes, .key = "toast", .value = 4});
    }
    plan.stations = std::move(stations);
    return plan;
}

// One line of buns, meat and toppings meets on the plates of 901, beside three machines, 903 to
// 905, that no bin feeds.
KitchenPlan Diner() {
    return Improvise("Diner", {{100, 10}, {100, 10, 1}, {100, 10, 2}, {100, 10, 1, 2}, {200}, {300}, {400}},
                     {{.kind = ServePlateController, .id = 901},
                      {.kind = GrillPorkMachine, .id = 902, .makes = 10, .to = {901}},
                      {.kind = FrenchFriedMachine, .id = 903, .makes = 200},
                      {.kind = JuiceMachineController, .id = 904, .makes = 300},
                      {.kind = WaterMachine, .id = 905, .makes = 400},
                      {.kind = BunMachine, .makes = 100, .to = {901}},
                      {.kind = IngredientHolder, .makes = 10, .to = {902}},
                      {.kind = ToppingIngredient, .makes = 1, .to = {901}},
                      {.kind = ToppingIngredient, .makes = 2, .to = {901}}});
}

// Two cookers share the plates of 901, so the same base 100 becomes a different dish with 10 or
// with 20. Topping 2 goes with either, topping 1 with 10 alone.
KitchenPlan Stand() {
    return Improvise("Stand", {{100, 10}, {100, 20}, {100, 10, 1}, {100, 20, 2}, {100, 10, 1, 2}, {200}, {300}},
                     {{.kind = ServePlateController, .id = 901},
                      {.kind = SausageMachineLevel, .id = 902, .makes = 10, .to = {901}},
                      {.kind = ServePlatePizzaController, .id = 903, .makes = 20, .to = {901}},
                      {.kind = YakitoriMachineController, .id = 904, .makes = 200},
                      {.kind = WineMachine, .id = 905, .makes = 300},
                      {.kind = BunMachine16, .makes = 100, .to = {901}},
                      {.kind = IngredientHolder, .makes = 10, .to = {902}},
                      {.kind = IngredientHolder, .makes = 20, .to = {903}},
                      {.kind = IngredientHolder, .makes = 200, .to = {904}},
                      {.kind = ToppingIngredient, .makes = 1, .to = {901}},
                      {.kind = ToppingIngredient, .makes = 2, .to = {901}}});
}

// The plates of 901 feed the oven 902 instead of taking food from it, so a pizza is complete
// before it is baked. Topping 8 goes straight onto machine 903, which has no plates.
KitchenPlan Pizzeria() {
    return Improvise("Pizzeria", {{17000, 1}, {17000, 2}, {17000, 1, 4}, {17000, 1, 2, 4}, {200}, {200, 8}, {300}},
                     {{.kind = PizzaPlateController, .id = 901, .to = {902}},
                      {.kind = PizzaMachineController, .id = 902},
                      {.kind = CheeseMachineController, .id = 903, .makes = 200},
                      {.kind = CocktailMachineController, .id = 904, .makes = 300},
                      {.kind = IngredientsPizzaHolder, .makes = 17000, .to = {901}},
                      {.kind = ToppingIngredientPizza, .makes = 1, .to = {901}},
                      {.kind = ToppingIngredientPizza, .makes = 2, .to = {901}},
                      {.kind = ToppingIngredientPizza, .makes = 4, .to = {901}},
                      {.kind = IngredientHolder, .makes = 200, .to = {903}},
                      {.kind = ToppingIngredient, .makes = 8, .to = {903}}});
}

// Machine 901 takes two foods, each with its own bin. Cookers 903 and 904 share the plates of 902,
// and 200 is on the menu only with a topping, so its plate cannot be served bare.
KitchenPlan SteamHouse() {
    return Improvise("SteamHouse", {{18800}, {18900}, {100}, {100, 1}, {200, 1}, {200, 1, 2}, {300}},
                     {{.kind = HauChickenMachineController, .id = 901},
                      {.kind = ServePlateController, .id = 902},
                      {.kind = CrabMachineLevelController, .id = 903, .makes = 100, .to = {902}},
                      {.kind = LobsterMachine, .id = 904, .makes = 200, .to = {902}},
                      {.kind = PizzaMachine, .id = 905, .makes = 300},
                      {.kind = IngredientHauChicken, .makes = 18800, .to = {901}},
                      {.kind = IngredientHauChicken, .makes = 18900, .to = {901}},
                      {.kind = IngredientKingCrabController, .makes = 100, .to = {903}},
                      {.kind = IngredientHolder, .makes = 200, .to = {904}},
                      {.kind = IngredientHolder, .makes = 300, .to = {905}},
                      {.kind = ToppingIngredient, .makes = 1, .to = {902}},
                      {.kind = ToppingIngredient, .makes = 2, .to = {902}}});
}

// Members are initialized in the order they are declared, and that order matters: the draft is
// made from the course, and the rehearsal needs both. The constructor's body runs after them, so
// the scene is registered before a test can play it.
class BotTest : public testing::TestWithParam<KitchenPlan> {
protected:
    BotTest() {
        // The builder reads the plan through the fixture, so the scene can be loaded only while
        // the fixture lives.
        Scenes().Register(course.plan.scene, [this](Object& root) { BuildKitchen(root, course.plan); });
    }

    const Course course{GetParam()};
    const ChapterTables draft = ChapterTables::Draft(course);
    Rehearsal rehearsal{course, draft.restaurant};
};

TEST_P(BotTest, KeepsEachConditionAndServesTheWholeMenu) {
    LevelData level = draft.levels.back();
    // Changes go into column 0, the one played below. A low objective and a long wait leave the
    // condition as the main thing that could lose the level.
    level.objective[0] = 1;
    level.customerWaitTime[0] = 60;
    std::set<int> served;
    for (int condition = 1; condition <= 3; ++condition) {
        level.conditionType[0] = ConditionKind(condition);
        // Each condition gets its own seed, so the three runs can bring different orders and
        // together cover more of the menu.
        const Outcome outcome = rehearsal.Play(level, 0, {.seed = std::uint64_t(condition)});
        EXPECT_TRUE(outcome.IsWon()) << "condition " << condition;
        // The bot may not win by tapping faster than its usual rate allows over the time played.
        EXPECT_LE(outcome.taps, outcome.seconds * Bot::USUAL_TAPS_PER_SECOND);
        served.insert(outcome.run.servedFoods.begin(), outcome.run.servedFoods.end());
    }
    // The set gathers dishes from all three runs, so a dish may be missing from one run as long as
    // another serves it.
    EXPECT_EQ(served.size(), course.plan.recipes.size());
}

TEST_P(BotTest, ATunedFinaleTakesUpgradesAndSpeed) {
    const LevelData level = Tune(rehearsal, draft.levels.back());
    EXPECT_TRUE(rehearsal.Play(level, 2, {}).IsWon());
    // A player who makes no taps is among the weak ones, so a level that could be won by waiting
    // fails here. The result must be Lost, not merely something other than a win.
    for (const Player& weak : {MISER, DAWDLER, Player{.tapsPerSecond = 0}})
        EXPECT_EQ(rehearsal.Play(level, 2, weak).result, Outcome::Result::Lost);
}

// The scene's name becomes part of the test's name, so it must be unique and made of characters
// that are valid there.
INSTANTIATE_TEST_SUITE_P(, BotTest, testing::Values(Diner(), Stand(), Pizzeria(), SteamHouse()),
                         [](const auto& test) { return std::string(test.param.scene); });

}  // namespace
}  // namespace sizzlyn
