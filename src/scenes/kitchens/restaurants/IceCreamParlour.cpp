/*
 * Defines a dessert kitchen in which two cooked foods meet on one set of plates. Waffles go from
 * their holder to IRON and pavlovas from theirs to MIXER, and both stations pass their results to
 * PLATES, where scoops and berries are added. Cones stay at FREEZER and take wafer and cherry
 * there, while shakes come from BLENDER and have no toppings. The plan holds plain values and is
 * returned by value.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Soft serve in cones, waffles and whipped pavlovas that share their plates, and milkshakes.
KitchenPlan IceCreamParlour() {
    using enum StationKind;
    // WAFER and CHERRY belong to cones alone, so both are sent to FREEZER and not to PLATES.
    constexpr int CONE = 3112, WAFER = 30001, CHERRY = 30002, SHAKE = 3000;
    // SCOOP is used with WAFFLE only, but BERRIES go with PAVLOVA and with WAFFLE plus SCOOP.
    constexpr int WAFFLE = 3216, PAVLOVA = 30300, SCOOP = 30004, BERRIES = 30008;
    // IRON and MIXER both list PLATES in .to, so a change to that station affects two foods.
    constexpr int FREEZER = 30900, BLENDER = 30901, IRON = 30902, PLATES = 30903, MIXER = 30904;

    // PLATES unlocks at 5, the level of WAFFLE, which is the earlier of its two foods; PAVLOVA
    // follows at 11. The 5 is written twice, so moving the waffle means changing both. No topping
    // uses .after: making BERRIES wait for SCOOP would rule out PAVLOVA with BERRIES, and making
    // CHERRY wait for WAFER would rule out CONE with CHERRY. The latest unlocks per recipe run 1,
    // 1, 2, 5, 8, 11, 17, 17, 23, 23.
    return {
        .chapter = 10,
        .scene = "Restaurant3",
        .key = "parlour",
        .levels = 35,
        .keysToOpen = 290,
        .ingredients = {{.id = CONE, .key = "cone", .unlock = 1, .value = 5},
                        {.id = WAFER, .key = "wafer", .unlock = 1, .value = 2},
                        {.id = SHAKE, .key = "shake", .unlock = 2, .value = 5},
                        {.id = WAFFLE, .key = "waffle", .unlock = 5, .value = 7},
                        {.id = SCOOP, .key = "scoop", .unlock = 8, .value = 4},
                        {.id = PAVLOVA, .key = "pavlova", .unlock = 11, .value = 8},
                        {.id = BERRIES, .key = "berries", .unlock = 17, .value = 3},
                        {.id = CHERRY, .key = "cherry", .unlock = 23, .value = 3}},
        .recipes = {{CONE},
                    {CONE, WAFER},
                    {SHAKE},
                    {WAFFLE},
                    {WAFFLE, SCOOP},
                    {PAVLOVA},
                    {PAVLOVA, BERRIES},
                    {WAFFLE, SCOOP, BERRIES},
                    {CONE, CHERRY},
                    {CONE, WAFER, CHERRY}},
        .stations =
            {
                {.kind = IceCreamMachine,
                 .id = FREEZER,
                 .key = "freezer",
                 .makes = CONE,
                 .at = {-4.2f, -2},
                 .slots = Row(1.1f, {0, -0.85f}),
                 .workTimes = {5, 4, 3},
                 .workAt = {0, 0.5f}},
                {.kind = JuiceMachineController,
                 .id = BLENDER,
                 .key = "blender",
                 .makes = SHAKE,
                 .at = {-7.75f, -2},
                 .slots = Row(1, {0, -0.7f}),
                 .workTimes = {7, 6, 5},
                 .liquid = Color::Hex(0xb58cf0)},
                {.kind = WaffleMachine,
                 .id = IRON,
                 .key = "iron",
                 .makes = WAFFLE,
                 .to = {PLATES},
                 .at = {3.9f, -2},
                 .slots = Row(1.3f),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController,
                 .id = PLATES,
                 .key = "plate",
                 .at = {-0.25f, -2},
                 .slots = {{{{0, 0}}, {{-0.92f, 0}, {0.92f, 0}}, {{-0.92f, 0.65f}, {0.92f, 0.65f}, {0, -0.75f}}}},
                 .unlock = 5},
                {.kind = WhippedCreamMachine,
                 .id = MIXER,
                 .key = "mixer",
                 .makes = PAVLOVA,
                 .to = {PLATES},
                 .at = {7.75f, -2},
                 .slots = Row(1.4f, {0, -0.3f}, {1, 2, 2}),
                 .workTimes = {7, 6, 4}},
                {.kind = ToppingIngredient, .makes = CHERRY, .to = {FREEZER}, .at = {-6.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = WAFER, .to = {FREEZER}, .at = {-4.1f, -4.5f}},
                {.kind = ToppingIngredient, .makes = SCOOP, .to = {PLATES}, .at = {-1.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = BERRIES, .to = {PLATES}, .at = {0.9f, -4.5f}},
                {.kind = IngredientHolder, .makes = WAFFLE, .to = {IRON}, .at = {3.9f, -4.5f}},
                {.kind = IngredientHolder, .makes = PAVLOVA, .to = {MIXER}, .at = {7.5f, -4.5f}},
            },
        .trashAt = {-8.5f, -4.55f},
    };
}

}  // namespace sizzlyn
