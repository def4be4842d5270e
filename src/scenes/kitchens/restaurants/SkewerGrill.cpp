/*
 * Puts together a kitchen where one dish is stacked from two bases on a plate and two others are
 * finished at their own stations. The bun goes straight to PLATE, while pork must pass from its
 * holder through GRILL before it gets there; later toppings depend on the pork. Matcha and corn
 * have no holder, and corn takes its butter at BRAZIER.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Charcoal-grilled pork on steamed buns, with matcha and corn that each start at a tap.
KitchenPlan SkewerGrill() {
    using enum StationKind;
    // BAO and PORK appear together in every bun recipe, so neither is served without the other.
    constexpr int BAO = 28100, PORK = 28001, MATCHA = 28200, CORN = 28300, CUCUMBER = 28002, SHIITAKE = 28004,
                  BUTTER = 28016, EGG = 28008;
    // The bun source and the holders have no id, since no `.to` points at them; only these four
    // stations are named.
    constexpr int GRILL = 28900, PLATE = 28910, WHISK = 28920, BRAZIER = 28930;
    // Slot points are offsets from the station. With BRAZIER at {7.9, -1.4}, the fourth place
    // lands at 7.9 + 0.7 = 8.6 and -1.4 - 3.1 = -4.5.
    const Slots twoByTwo = Places({{-0.7f, -1.7f}, {0.7f, -1.7f}, {-0.7f, -3.1f}, {0.7f, -3.1f}}, {2, 3, 4});

    // The trash is on the left, at -8.55, because the last brazier place already takes up the spot
    // near {8.6, -4.5}. CUCUMBER and SHIITAKE both wait for PORK and not for each other, as each
    // has a recipe without the other. EGG waits for SHIITAKE, since its one recipe is bun, pork,
    // shiitake, egg, with unlocks 1, 1, 14 and 26, complete at 26. A link from SHIITAKE to
    // CUCUMBER would make that egg recipe impossible.
    return {
        .chapter = 8,
        .scene = "Restaurant10",
        .key = "skewer",
        .levels = 35,
        .keysToOpen = 220,
        .ingredients = {{.id = BAO, .key = "bao", .unlock = 1, .value = 2},
                        {.id = PORK, .key = "pork", .unlock = 1, .value = 5},
                        {.id = MATCHA, .key = "matcha", .unlock = 1, .value = 4},
                        {.id = CORN, .key = "corn", .unlock = 5, .value = 5},
                        {.id = CUCUMBER, .key = "cucumber", .unlock = 9, .value = 3},
                        {.id = SHIITAKE, .key = "shiitake", .unlock = 14, .value = 3},
                        {.id = BUTTER, .key = "butter", .unlock = 20, .value = 3},
                        {.id = EGG, .key = "egg", .unlock = 26, .value = 4}},
        .recipes = {{BAO, PORK},
                    {MATCHA},
                    {CORN},
                    {BAO, PORK, CUCUMBER},
                    {BAO, PORK, SHIITAKE},
                    {BAO, PORK, CUCUMBER, SHIITAKE},
                    {CORN, BUTTER},
                    {BAO, PORK, SHIITAKE, EGG}},
        .stations =
            {
                {.kind = GrillPorkMachine,
                 .id = GRILL,
                 .key = "grill",
                 .makes = PORK,
                 .to = {PLATE},
                 .at = {-6.85f, -1.9f},
                 .slots = Places({{-1.45f, 0.3f}, {0, 0.3f}, {1.45f, 0.3f}}),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController, .id = PLATE, .key = "plate", .at = {-1.25f, -2.1f}, .slots = Row(1.95f)},
                {.kind = CurryMachine,
                 .id = WHISK,
                 .key = "whisk",
                 .makes = MATCHA,
                 .at = {4.1f, -1.45f},
                 .slots = Row(1.3f, {0, -1.55f}, {2, 2, 3}),
                 .workTimes = {5, 4, 3},
                 .workAt = {0.65f, -0.05f}},
                {.kind = OvenMachineController,
                 .id = BRAZIER,
                 .key = "brazier",
                 .makes = CORN,
                 .at = {7.9f, -1.4f},
                 .slots = twoByTwo,
                 .workTimes = {8, 7, 6},
                 .workAt = {0, 0.35f}},
                {.kind = BunMachine, .makes = BAO, .to = {PLATE}, .at = {-4.4f, -4.5f}},
                {.kind = IngredientHolder, .makes = PORK, .to = {GRILL}, .at = {-6.5f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CUCUMBER, .to = {PLATE}, .at = {-2.2f, -4.5f}, .after = {PORK}},
                {.kind = ToppingIngredient, .makes = SHIITAKE, .to = {PLATE}, .at = {-0.2f, -4.5f}, .after = {PORK}},
                {.kind = ToppingIngredient, .makes = EGG, .to = {PLATE}, .at = {1.8f, -4.5f}, .after = {SHIITAKE}},
                {.kind = ToppingIngredient, .makes = BUTTER, .to = {BRAZIER}, .at = {5.2f, -4.5f}},
            },
        .trashAt = {-8.55f, -4.55f},
    };
}

}  // namespace sizzlyn
