/*
 * Lays out a noodle kitchen with three cooking stations and a set of mats for serving. Noodles go
 * from their holder to BOILER and on to MATS, where egg, pork and nori are added in a fixed order.
 * Dumplings go from a holder to PAN and stay there, and soup stays in POT, so chilli and mushrooms
 * are sent to those stations directly.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Noodles from the boiler with three toppings, dumplings from the pan, and a pot of soup that never runs dry.
KitchenPlan NoodleBar() {
    using enum StationKind;
    // These three are the bases: each recipe starts with one of them and never mixes two.
    constexpr int NOODLES = 36100, SOUP = 36200, DUMPLINGS = 36300;
    // The first three go to MATS, MUSHROOMS to POT and CHILLI to PAN.
    constexpr int EGG = 36001, PORK = 36002, NORI = 36004, MUSHROOMS = 36008, CHILLI = 36016;
    // BOILER and PAN reuse kinds named after other dishes, so tell stations apart by id and
    // .makes, not by .kind.
    constexpr int BOILER = 36500, MATS = 36510, POT = 36520, PAN = 36530;

    // The noodle toppings form a chain, PORK after EGG and NORI after PORK, and the recipes only
    // ever extend it: egg, then egg and pork, then all three. Unlocks follow the same order, 1, 5
    // and 23, so a topping is not opened before the one it waits for. The counts given with the
    // slots differ: BOILER has 2, 2, 3 and MATS 2, 3, 3. MATS lists three points, so a count above
    // 3 would need another point.
    return {
        .chapter = 16,
        .scene = "Restaurant13",
        .key = "noodle",
        .levels = 40,
        .keysToOpen = 505,
        .ingredients = {{.id = NOODLES, .key = "noodles", .unlock = 1, .value = 7},
                        {.id = EGG, .key = "egg", .unlock = 1, .value = 3},
                        {.id = SOUP, .key = "soup", .unlock = 1, .value = 6},
                        {.id = PORK, .key = "pork", .unlock = 5, .value = 4},
                        {.id = DUMPLINGS, .key = "dumplings", .unlock = 10, .value = 8},
                        {.id = MUSHROOMS, .key = "mushrooms", .unlock = 16, .value = 4},
                        {.id = NORI, .key = "nori", .unlock = 23, .value = 4},
                        {.id = CHILLI, .key = "chilli", .unlock = 31, .value = 4}},
        .recipes = {{NOODLES},
                    {NOODLES, EGG},
                    {SOUP},
                    {NOODLES, EGG, PORK},
                    {DUMPLINGS},
                    {SOUP, MUSHROOMS},
                    {NOODLES, EGG, PORK, NORI},
                    {DUMPLINGS, CHILLI}},
        .stations =
            {
                {.kind = LobsterMachine,
                 .id = BOILER,
                 .key = "boiler",
                 .makes = NOODLES,
                 .to = {MATS},
                 .at = {-2.3f, -2.3f},
                 .slots = Row(1.35f, {0, 0.45f}, {2, 2, 3}),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController,
                 .id = MATS,
                 .key = "mat",
                 .at = {2.3f, -2.0f},
                 .slots = Places({{-1, 0.6f}, {1, 0.6f}, {0, -0.7f}}, {2, 3, 3})},
                {.kind = SoupMachine,
                 .id = POT,
                 .key = "pot",
                 .makes = SOUP,
                 .at = {7.0f, -2.05f},
                 .slots = Row(1.3f, {0, -0.65f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0xe8b060)},
                {.kind = TakoyakiMachineController,
                 .id = PAN,
                 .key = "pan",
                 .makes = DUMPLINGS,
                 .at = {-7.2f, -1.4f},
                 .slots = Row(1.35f, {0, -1.55f}),
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.2f}},
                {.kind = IngredientHolder, .makes = NOODLES, .to = {BOILER}, .at = {-2.9f, -4.5f}},
                {.kind = ToppingIngredient, .makes = EGG, .to = {MATS}, .at = {-0.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = PORK, .to = {MATS}, .at = {1.9f, -4.5f}, .after = {EGG}},
                {.kind = ToppingIngredient, .makes = NORI, .to = {MATS}, .at = {4.0f, -4.5f}, .after = {PORK}},
                {.kind = ToppingIngredient, .makes = MUSHROOMS, .to = {POT}, .at = {6.5f, -4.5f}},
                {.kind = IngredientHolder, .makes = DUMPLINGS, .to = {PAN}, .at = {-8.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CHILLI, .to = {PAN}, .at = {-6.0f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
