/*
 * Lays out a kitchen that opens with steamed food and drinks and adds a second line of cooking at
 * CRAB_LEVEL. Chicken and oysters share STEAMERS and are finished there, and cocktails take their
 * toppings at BAR. Crab is the one food that changes station, going from POTS to PLATTERS, where
 * chilli, lemon and corn are added. The plan is built afresh on each call.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Oysters and chicken served straight from bamboo steamers, cocktails poured one by one, and king crab from the pot.
KitchenPlan HarbourSteamHouse() {
    using enum StationKind;
    // CHICKEN and OYSTERS are both sent to STEAMERS by their own IngredientHauChicken entries, so
    // that station gives no single .makes.
    constexpr int OYSTERS = 18800, CHICKEN = 18900, COCKTAIL = 24000, PINEAPPLE = 24001, PARASOL = 24002;
    // CRAB appears in no recipe by itself; it is always paired with at least one of the three
    // toppings here.
    constexpr int CRAB = 24100, CHILLI = 24104, LEMON = 24108, CORN = 24116;
    // PLATTERS receives from POTS as well as from the crab toppings, so its id is named in four
    // .to lists.
    constexpr int STEAMERS = 24900, BAR = 24901, POTS = 24902, PLATTERS = 24903;
    // Keeps three unlocks in step: CRAB, CHILLI and PLATTERS. CHILLI has to come with CRAB because
    // the next crab topping, LEMON, arrives at 27; without it no crab recipe would be complete
    // from 21 to 26.
    constexpr int CRAB_LEVEL = 21;

    // PLATTERS makes nothing itself, so its level is written out as .unlock. No topping has an
    // .after: PARASOL is ordered without PINEAPPLE, and CORN without CHILLI, so chaining either
    // pair would rule out a listed recipe. The steamer points are 1.44 apart and listed inner pair
    // first, then far left and far right. BAR keeps the same work time, 5, in all three steps,
    // while STEAMERS and POTS drop by one each step.
    return {
        .chapter = 4,
        .scene = "Restaurant18",
        .key = "harbour",
        .levels = 40,
        .keysToOpen = 75,
        .ingredients = {{.id = CHICKEN, .key = "chicken", .unlock = 1, .value = 6},
                        {.id = OYSTERS, .key = "oysters", .unlock = 1, .value = 7},
                        {.id = COCKTAIL, .key = "cocktail", .unlock = 3, .value = 4},
                        {.id = PINEAPPLE, .key = "pineapple", .unlock = 9, .value = 2},
                        {.id = PARASOL, .key = "parasol", .unlock = 15, .value = 2},
                        {.id = CRAB, .key = "crab", .unlock = CRAB_LEVEL, .value = 8},
                        {.id = CHILLI, .key = "chilli", .unlock = CRAB_LEVEL, .value = 2},
                        {.id = LEMON, .key = "lemon", .unlock = 27, .value = 2},
                        {.id = CORN, .key = "corn", .unlock = 33, .value = 3}},
        .recipes = {{CHICKEN},
                    {OYSTERS},
                    {COCKTAIL},
                    {COCKTAIL, PINEAPPLE},
                    {COCKTAIL, PARASOL},
                    {COCKTAIL, PINEAPPLE, PARASOL},
                    {CRAB, CHILLI},
                    {CRAB, LEMON},
                    {CRAB, CORN},
                    {CRAB, CHILLI, CORN}},
        .stations =
            {
                {.kind = HauChickenMachineController,
                 .id = STEAMERS,
                 .key = "steamer",
                 .at = {-2.2f, -2.1f},
                 .slots = Places({{-0.72f, 0.4f}, {0.72f, 0.4f}, {-2.16f, 0.4f}, {2.16f, 0.4f}}, {2, 3, 4}),
                 .workTimes = {6, 5, 4}},
                {.kind = CocktailMachineController,
                 .id = BAR,
                 .key = "bar",
                 .makes = COCKTAIL,
                 .at = {-7.4f, -2},
                 .slots = Row(1.2f, {0, -0.55f}),
                 .workTimes = {5, 5, 5},
                 .workAt = {0, -0.55f},
                 .liquid = Color::Hex(0x3fc8f0)},
                {.kind = CrabMachineLevelController,
                 .id = POTS,
                 .key = "pot",
                 .makes = CRAB,
                 .to = {PLATTERS},
                 .at = {3.3f, -2.1f},
                 .slots = Places({{0, 0.5f}, {-1.42f, 0.5f}, {1.42f, 0.5f}}),
                 .workTimes = {7, 6, 5}},
                {.kind = KingCrabPlateController,
                 .id = PLATTERS,
                 .key = "platter",
                 .at = {7.55f, -2},
                 .slots = {{{{0, 0}}, {{-0.92f, 0}, {0.92f, 0}}, {{-0.92f, 0.75f}, {0.92f, 0.75f}, {0, -0.55f}}}},
                 .unlock = CRAB_LEVEL},
                {.kind = ToppingIngredient, .makes = PINEAPPLE, .to = {BAR}, .at = {-8.4f, -4.45f}},
                {.kind = ToppingIngredient, .makes = PARASOL, .to = {BAR}, .at = {-6.5f, -4.45f}},
                {.kind = IngredientHauChicken, .makes = CHICKEN, .to = {STEAMERS}, .at = {-4.1f, -4.45f}},
                {.kind = IngredientHauChicken, .makes = OYSTERS, .to = {STEAMERS}, .at = {-2, -4.45f}},
                {.kind = IngredientKingCrabController, .makes = CRAB, .to = {POTS}, .at = {2.5f, -4.45f}},
                {.kind = ToppingIngredient, .makes = CHILLI, .to = {PLATTERS}, .at = {4.6f, -4.45f}},
                {.kind = ToppingIngredient, .makes = LEMON, .to = {PLATTERS}, .at = {6.5f, -4.45f}},
                {.kind = ToppingIngredient, .makes = CORN, .to = {PLATTERS}, .at = {8.4f, -4.45f}},
            },
        .trashAt = {0.25f, -4.55f},
    };
}

}  // namespace sizzlyn
