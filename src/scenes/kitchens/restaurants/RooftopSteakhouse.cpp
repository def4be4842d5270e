/*
 * Plans a kitchen where two cooked mains meet at one shared serving station. Steak passes from its
 * holder through GRILL and salmon from its holder through SKILLET, and both end at SLATES, where
 * butter, onions and lemon are added. Potato stays in OVEN and takes cream there, and the cocktail
 * is complete at BAR. Because the mains share SLATES, its number of places limits them together,
 * not one by one.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Steak and salmon compete for the same slates, between a potato oven and the cocktail bar.
KitchenPlan RooftopSteakhouse() {
    using enum StationKind;
    // These four are the first entries of their recipes, and each is made by a station of its own.
    constexpr int STEAK = 37100, COCKTAIL = 37200, POTATO = 37300, SALMON = 37400;
    // BUTTER and ONIONS go with STEAK, LEMON with SALMON and CREAM with POTATO; no topping is
    // shared between two mains.
    constexpr int BUTTER = 37001, ONIONS = 37002, LEMON = 37004, CREAM = 37008;
    // GRILL and SKILLET must both keep SLATES as their target, or one of the mains no longer
    // reaches its toppings.
    constexpr int GRILL = 37500, SLATES = 37510, BAR = 37520, OVEN = 37530, SKILLET = 37540;

    // ONIONS waits for BUTTER, as in the recipe steak, butter, onions, whose unlocks 1, 1 and 31
    // make it the last to be complete. LEMON has no `.after`: it goes on salmon, which never
    // carries butter, so a link to BUTTER would block its only recipe. SLATES lists four places
    // with counts {2, 3, 4}, the last count using them all; raising it further needs another place
    // in the list. OVEN has a topping but no holder, unlike GRILL and SKILLET, which are each fed
    // by one.
    return {
        .chapter = 17,
        .scene = "Restaurant14",
        .key = "steakhouse",
        .levels = 40,
        .keysToOpen = 545,
        .ingredients = {{.id = STEAK, .key = "steak", .unlock = 1, .value = 9},
                        {.id = BUTTER, .key = "butter", .unlock = 1, .value = 3},
                        {.id = COCKTAIL, .key = "cocktail", .unlock = 1, .value = 6},
                        {.id = POTATO, .key = "potato", .unlock = 5, .value = 7},
                        {.id = SALMON, .key = "salmon", .unlock = 11, .value = 9},
                        {.id = CREAM, .key = "cream", .unlock = 17, .value = 4},
                        {.id = LEMON, .key = "lemon", .unlock = 24, .value = 4},
                        {.id = ONIONS, .key = "onions", .unlock = 31, .value = 5}},
        .recipes = {{STEAK},
                    {STEAK, BUTTER},
                    {COCKTAIL},
                    {POTATO},
                    {SALMON},
                    {POTATO, CREAM},
                    {SALMON, LEMON},
                    {STEAK, BUTTER, ONIONS}},
        .stations =
            {
                {.kind = BreadMachine,
                 .id = GRILL,
                 .key = "grill",
                 .makes = STEAK,
                 .to = {SLATES},
                 .at = {-3.75f, -2.3f},
                 .slots = Row(1.2f, {0, 0.3f}, {2, 2, 3}),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController,
                 .id = SLATES,
                 .key = "slate",
                 .at = {0.1f, -2.0f},
                 .slots = Places({{-0.85f, 0.6f}, {0.85f, 0.6f}, {-0.85f, -0.7f}, {0.85f, -0.7f}}, {2, 3, 4})},
                {.kind = CocktailMachineController,
                 .id = BAR,
                 .key = "bar",
                 .makes = COCKTAIL,
                 .at = {7.6f, -2.05f},
                 .slots = Row(1.05f, {0, -0.65f}),
                 .workTimes = {5, 5, 5},
                 .workAt = {0, -0.65f},
                 .liquid = Color::Hex(0xff8a4a)},
                {.kind = OvenMachineController,
                 .id = OVEN,
                 .key = "oven",
                 .makes = POTATO,
                 .at = {-7.65f, -1.4f},
                 .slots = Row(1.15f, {0, -1.55f}),
                 .workTimes = {7, 6, 5}},
                {.kind = LobsterMachine,
                 .id = SKILLET,
                 .key = "skillet",
                 .makes = SALMON,
                 .to = {SLATES},
                 .at = {3.85f, -2.3f},
                 .slots = Row(1.15f, {0, 0.3f}),
                 .workTimes = {6, 5, 4}},
                {.kind = IngredientHolder, .makes = STEAK, .to = {GRILL}, .at = {-4.6f, -4.5f}},
                {.kind = ToppingIngredient, .makes = BUTTER, .to = {SLATES}, .at = {-2.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = ONIONS, .to = {SLATES}, .at = {0.1f, -4.5f}, .after = {BUTTER}},
                {.kind = ToppingIngredient, .makes = LEMON, .to = {SLATES}, .at = {2.4f, -4.5f}},
                {.kind = IngredientHolder, .makes = SALMON, .to = {SKILLET}, .at = {4.8f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CREAM, .to = {OVEN}, .at = {-7.65f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
