/*
 * Builds the plan for the chapter 1 kitchen and returns it by value, so a call reads and changes
 * no shared state. Local ids tie the parts together: the IngredientHolder sends TOAST to OVEN,
 * OVEN sends it on to PLATES, and the three toppings go straight to PLATES. Tea stands apart,
 * since its station names no target and no other entry feeds it.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Toast from the oven, built up with jam, berries and cream, and tea that pours itself.
KitchenPlan BreakfastCafe() {
    using enum StationKind;
    // Recipes, .makes and .after know food by these numbers alone, so two foods must not share
    // one.
    constexpr int TOAST = 1100, JAM = 5, BERRIES = 10, CREAM = 15, TEA = 1000;
    constexpr int OVEN = 1500, PLATES = 1505, TEA_MAKER = 1510;

    // Recipes are listed by the latest unlock among their ingredients: 1, 1, 2, 6 and 14. Toppings
    // form a chain through .after, BERRIES on JAM and CREAM on BERRIES, and every recipe with the
    // later topping also has the earlier one. A recipe such as TOAST with CREAM alone would
    // contradict that chain.
    return {
        .chapter = 1,
        .scene = "Restaurant19",
        .key = "cafe",
        .levels = 20,
        .keysToOpen = 0,
        .ingredients = {{.id = TOAST, .key = "toast", .unlock = 1, .value = 3},
                        {.id = JAM, .key = "jam", .unlock = 1, .value = 2},
                        {.id = TEA, .key = "tea", .unlock = 2, .value = 3},
                        {.id = BERRIES, .key = "berries", .unlock = 6, .value = 2},
                        {.id = CREAM, .key = "cream", .unlock = 14, .value = 3}},
        .recipes = {{TOAST}, {TOAST, JAM}, {TEA}, {TOAST, JAM, BERRIES}, {TOAST, JAM, BERRIES, CREAM}},
        .stations =
            {
                {.kind = ApplePieMachineController,
                 .id = OVEN,
                 .key = "oven",
                 .makes = TOAST,
                 .to = {PLATES},
                 .at = {5.3f, -1.95f},
                 .slots = Row(1.3f, {-0.35f, -0.1f}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = PLATES,
                 .key = "plate",
                 .at = {-0.9f, -1.6f},
                 .slots =
                     {{{{0, -0.4f}}, {{-1.15f, -0.4f}, {1.15f, -0.4f}}, {{-1.5f, 0.1f}, {1.5f, 0.1f}, {0, -1.1f}}}}},
                {.kind = KouchaMachineController,
                 .id = TEA_MAKER,
                 .key = "tea_maker",
                 .makes = TEA,
                 .at = {-6.9f, -2.2f},
                 .slots = Row(1.3f, {0, -0.6f}),
                 .workTimes = {5, 5, 5},
                 .workAt = {0, -0.6f},
                 .liquid = Color::Hex(0xc9742e)},
                {.kind = IngredientHolder, .makes = TOAST, .to = {OVEN}, .at = {5.0f, -4.4f}},
                {.kind = ToppingIngredient, .makes = JAM, .to = {PLATES}, .at = {1.5f, -4.4f}},
                {.kind = ToppingIngredient, .makes = BERRIES, .to = {PLATES}, .at = {-0.9f, -4.4f}, .after = {JAM}},
                {.kind = ToppingIngredient, .makes = CREAM, .to = {PLATES}, .at = {-3.3f, -4.4f}, .after = {BERRIES}},
            },
    };
}

}  // namespace sizzlyn
