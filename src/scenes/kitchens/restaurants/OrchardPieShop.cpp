/*
 * Builds the plan for a kitchen with three separate product lines and hands it back by value,
 * without reading or keeping any outside state. Pie is the longest line: an ingredient holder
 * feeds RANGE, RANGE passes on to PLATES, and the pie toppings are aimed at PLATES. Cider and ice
 * cream each stay at one station, which names no onward target and takes its toppings directly.
 * The ids tie it all together, since ingredients, recipes, `.makes`, `.to` and `.after` refer to
 * each other only through them.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Apple pies from the range, ice cream from a hand churn, and cider from the press.
KitchenPlan OrchardPieShop() {
    using enum StationKind;
    // These three are the foods that stations make; each opens its recipes, and the toppings below
    // only follow one of them.
    constexpr int PIE = 34100, CIDER = 34200, ICE_CREAM = 34300;
    // Measured from 34000 the toppings are 1, 2, 4, 8, 16 and 32, so different sets of them never
    // add up to the same number: custard with walnuts gives 3, cherry alone gives 4.
    constexpr int CUSTARD = 34001, WALNUTS = 34002, CHERRY = 34004, CARAMEL = 34008, WAFER = 34016, CINNAMON = 34032;
    // Station ids are plain ints like the food ids, so the compiler accepts one in place of the
    // other; `.to` takes these, `.makes` and `.after` take foods.
    constexpr int RANGE = 34500, PLATES = 34510, PRESS = 34520, CHURN = 34530;

    // Recipes are listed by the unlock of their latest part: pie with custard, walnuts and cherry
    // has unlocks 1, 1, 8 and 25, so it is complete at 25 and stands before the wafer recipe at
    // 32. The `.after` links repeat the recipe order, custard then walnuts then cherry, so
    // changing one list means changing the other. PLATES lists three places and counts {2, 3, 3};
    // no count exceeds the places given.
    return {
        .chapter = 14,
        .scene = "Restaurant11",
        .key = "orchard",
        .levels = 40,
        .keysToOpen = 435,
        .ingredients = {{.id = PIE, .key = "pie", .unlock = 1, .value = 7},
                        {.id = CUSTARD, .key = "custard", .unlock = 1, .value = 3},
                        {.id = CIDER, .key = "cider", .unlock = 1, .value = 5},
                        {.id = ICE_CREAM, .key = "ice_cream", .unlock = 3, .value = 6},
                        {.id = WALNUTS, .key = "walnuts", .unlock = 8, .value = 3},
                        {.id = CARAMEL, .key = "caramel", .unlock = 13, .value = 3},
                        {.id = CINNAMON, .key = "cinnamon", .unlock = 19, .value = 3},
                        {.id = CHERRY, .key = "cherry", .unlock = 25, .value = 4},
                        {.id = WAFER, .key = "wafer", .unlock = 32, .value = 4}},
        .recipes = {{PIE},
                    {PIE, CUSTARD},
                    {CIDER},
                    {ICE_CREAM},
                    {PIE, CUSTARD, WALNUTS},
                    {ICE_CREAM, CARAMEL},
                    {CIDER, CINNAMON},
                    {PIE, CUSTARD, WALNUTS, CHERRY},
                    {ICE_CREAM, CARAMEL, WAFER}},
        .stations =
            {
                {.kind = ApplePieMachineController,
                 .id = RANGE,
                 .key = "range",
                 .makes = PIE,
                 .to = {PLATES},
                 .at = {-6.7f, -2.0f},
                 .slots = Row(1.35f, {0, -0.3f}, {2, 2, 3}),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController,
                 .id = PLATES,
                 .key = "plate",
                 .at = {-1.9f, -2.0f},
                 .slots = Places({{-1, 0.6f}, {1, 0.6f}, {0, -0.7f}}, {2, 3, 3})},
                {.kind = JuiceMachineController,
                 .id = PRESS,
                 .key = "press",
                 .makes = CIDER,
                 .at = {7.1f, -2.05f},
                 .slots = Row(1.2f, {0, -0.65f}),
                 .workTimes = {5, 5, 4},
                 .plates = OrangePlate,
                 .liquid = Color::Hex(0xf2a93c)},
                {.kind = IceCreamMachine,
                 .id = CHURN,
                 .key = "churn",
                 .makes = ICE_CREAM,
                 .at = {2.6f, -1.4f},
                 .slots = Row(1.3f, {0, -1.55f}),
                 .workTimes = {6, 5, 4},
                 .workAt = {0, 0.35f}},
                {.kind = IngredientHolder, .makes = PIE, .to = {RANGE}, .at = {-8.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CUSTARD, .to = {PLATES}, .at = {-5.6f, -4.5f}},
                {.kind = ToppingIngredient, .makes = WALNUTS, .to = {PLATES}, .at = {-3.5f, -4.5f}, .after = {CUSTARD}},
                {.kind = ToppingIngredient, .makes = CHERRY, .to = {PLATES}, .at = {-1.4f, -4.5f}, .after = {WALNUTS}},
                {.kind = ToppingIngredient, .makes = CARAMEL, .to = {CHURN}, .at = {1.5f, -4.5f}},
                {.kind = ToppingIngredient, .makes = WAFER, .to = {CHURN}, .at = {3.6f, -4.5f}, .after = {CARAMEL}},
                {.kind = ToppingIngredient, .makes = CINNAMON, .to = {PRESS}, .at = {6.3f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
