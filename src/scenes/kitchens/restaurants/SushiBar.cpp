/*
 * Defines a kitchen with five stations, of which only two are joined. Salmon goes from its holder
 * to STONES and on to BOARDS, where wasabi, maki and roe can be added. Miso and skewers are each
 * fed by a holder and finished at their own station, miso with an optional fish cake, while tea
 * has no holder at all. The plan holds data only, so the order of play comes from the ids in `.to`
 * and from the recipes.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Salmon seared on hot stones and dressed on boards, miso by the pot, skewers by the tray, and green tea.
KitchenPlan SushiBar() {
    using enum StationKind;
    // The three toppings are 1, 2 and 4 above SALMON, so each mix has its own sum: wasabi with
    // maki gives 3, maki with roe gives 6.
    constexpr int SALMON = 25000, WASABI = 25001, MAKI = 25002, ROE = 25004;
    // FISH_CAKE is used with MISO only; TEA and YAKITORI have no topping in any recipe.
    constexpr int TEA = 25100, MISO = 25200, FISH_CAKE = 25208, YAKITORI = 25300;
    // GRILL makes the skewers here and has nothing to do with the salmon, which is cooked on
    // STONES.
    constexpr int STONES = 25900, BOARDS = 25901, KETTLE = 25902, POT = 25903, GRILL = 25904;

    // No topping has an `.after`, and the recipes need it that way: maki comes with wasabi, with
    // roe, or alone, so making it wait for either would rule out a listed dish. A salmon with maki
    // and roe has unlocks 1, 10 and 27, so it is complete at 27 and closes the list, beneath the
    // 35 levels. BOARDS writes out its layouts for one, two and three places, and the three-place
    // one moves the outer pair up to 0.75 to leave room for a place below, so the lists need
    // editing separately.
    return {
        .chapter = 5,
        .scene = "Restaurant7",
        .key = "sushi",
        .levels = 35,
        .keysToOpen = 125,
        .ingredients = {{.id = SALMON, .key = "salmon", .unlock = 1, .value = 6},
                        {.id = WASABI, .key = "wasabi", .unlock = 1, .value = 2},
                        {.id = TEA, .key = "tea", .unlock = 2, .value = 4},
                        {.id = MISO, .key = "miso", .unlock = 5, .value = 5},
                        {.id = MAKI, .key = "maki", .unlock = 10, .value = 4},
                        {.id = YAKITORI, .key = "yakitori", .unlock = 15, .value = 6},
                        {.id = FISH_CAKE, .key = "fish_cake", .unlock = 21, .value = 3},
                        {.id = ROE, .key = "roe", .unlock = 27, .value = 4}},
        .recipes = {{SALMON},
                    {SALMON, WASABI},
                    {TEA},
                    {MISO},
                    {SALMON, MAKI},
                    {SALMON, WASABI, MAKI},
                    {YAKITORI},
                    {MISO, FISH_CAKE},
                    {SALMON, ROE},
                    {SALMON, MAKI, ROE}},
        .stations =
            {
                {.kind = SashimiMachineController,
                 .id = STONES,
                 .key = "stone",
                 .makes = SALMON,
                 .to = {BOARDS},
                 .at = {3.45f, -2.1f},
                 .slots = Row(1.3f, {0, 0.35f}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = BOARDS,
                 .key = "board",
                 .at = {-0.55f, -2},
                 .slots = {{{{0, 0}}, {{-0.9f, 0}, {0.9f, 0}}, {{-0.9f, 0.75f}, {0.9f, 0.75f}, {0, -0.6f}}}}},
                {.kind = GreenTeaMachine,
                 .id = KETTLE,
                 .key = "kettle",
                 .makes = TEA,
                 .at = {7.55f, -2},
                 .slots = Row(1.15f, {0, -0.55f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0x9ccc4a)},
                {.kind = MisoMachineController,
                 .id = POT,
                 .key = "pot",
                 .makes = MISO,
                 .at = {-4.45f, -2},
                 .slots = Row(1.25f, {0, -0.8f}),
                 .workTimes = {6, 5, 4},
                 .workAt = {0, 0.85f}},
                {.kind = YakitoriMachineController,
                 .id = GRILL,
                 .key = "grill",
                 .makes = YAKITORI,
                 .at = {-7.95f, -2},
                 .slots = Row(0.7f, {0, -0.85f}),
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.85f}},
                {.kind = IngredientHolder, .makes = YAKITORI, .to = {GRILL}, .at = {-8.2f, -4.45f}},
                {.kind = IngredientHolder, .makes = MISO, .to = {POT}, .at = {-5.9f, -4.45f}},
                {.kind = ToppingIngredient, .makes = FISH_CAKE, .to = {POT}, .at = {-3.9f, -4.45f}},
                {.kind = ToppingIngredient, .makes = ROE, .to = {BOARDS}, .at = {-1.6f, -4.45f}},
                {.kind = ToppingIngredient, .makes = MAKI, .to = {BOARDS}, .at = {0.4f, -4.45f}},
                {.kind = ToppingIngredient, .makes = WASABI, .to = {BOARDS}, .at = {2.4f, -4.45f}},
                {.kind = IngredientHolder, .makes = SALMON, .to = {STONES}, .at = {4.8f, -4.45f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
