/*
 * Describes a kitchen with four cooking stations and one plate station, and returns it as a single
 * value. Chicken is the one food that travels: from its holder to STOVE, then to PLATE, where
 * chilli, lime and papadum join it. Rice stays in CAULDRON, so egg and prawn are sent there
 * instead of to a plate. Ice and naan are finished at their own stations, with no toppings and no
 * .to.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Chicken stewed in pots, curry and rice from a cauldron, naan from the tandoor, and shaved ice to cool down.
KitchenPlan CurryHouse() {
    using enum StationKind;
    // The numbers do not follow unlock order, LIME and PAPADUM for instance, so the level a food
    // appears at comes from .unlock and not from its id.
    constexpr int CHICKEN = 27100, CHILLI = 27001, ICE = 27200, RICE = 27300, LIME = 27002, EGG = 27008,
                  PAPADUM = 27004, PRAWN = 27016, NAAN = 27400;
    // A topping's .to must name the station where its base food ends up: PLATE for chicken,
    // CAULDRON for rice.
    constexpr int STOVE = 27900, PLATE = 27910, SHAVER = 27920, CAULDRON = 27930, TANDOOR = 27940;
    // Shared by CAULDRON and TANDOOR, so an edit here moves the slots of both. The points form a
    // square with sides of 1.4. Taken as offsets from .at, the first one lands at (-8.6, -3.1) for
    // CAULDRON and (7.2, -3.1) for TANDOOR. The lower pair comes to y = -4.5, level with the
    // ingredients, which is why the ingredient row has to stay clear of both columns.
    const Slots twoByTwo = Places({{-0.7f, -1.7f}, {0.7f, -1.7f}, {-0.7f, -3.1f}, {0.7f, -3.1f}}, {2, 3, 4});

    // The latest unlock in each recipe never falls down the list: 1, 1, 3, 8, 12, 12, 16, 21, 21,
    // 25, 30. PAPADUM waits for LIME and PRAWN for EGG, and the recipes agree, as neither is used
    // without the other. CHILLI has no .after because chicken is ordered with chilli alone, with
    // lime alone and with both. SHAVER has its .workAt on its first slot, (-1.3, -0.75), so the
    // two should be moved together.
    return {
        .chapter = 7,
        .scene = "Restaurant9",
        .key = "curry",
        .levels = 35,
        .keysToOpen = 185,
        .ingredients = {{.id = CHICKEN, .key = "chicken", .unlock = 1, .value = 5},
                        {.id = CHILLI, .key = "chilli", .unlock = 1, .value = 2},
                        {.id = ICE, .key = "ice", .unlock = 3, .value = 4},
                        {.id = RICE, .key = "rice", .unlock = 8, .value = 6},
                        {.id = LIME, .key = "lime", .unlock = 12, .value = 3},
                        {.id = EGG, .key = "egg", .unlock = 16, .value = 3},
                        {.id = PAPADUM, .key = "papadum", .unlock = 21, .value = 3},
                        {.id = PRAWN, .key = "prawn", .unlock = 25, .value = 4},
                        {.id = NAAN, .key = "naan", .unlock = 30, .value = 6}},
        .recipes = {{CHICKEN},
                    {CHICKEN, CHILLI},
                    {ICE},
                    {RICE},
                    {CHICKEN, LIME},
                    {CHICKEN, CHILLI, LIME},
                    {RICE, EGG},
                    {CHICKEN, LIME, PAPADUM},
                    {CHICKEN, CHILLI, LIME, PAPADUM},
                    {RICE, EGG, PRAWN},
                    {NAAN}},
        .stations =
            {
                {.kind = StewchickenMachine,
                 .id = STOVE,
                 .key = "stove",
                 .makes = CHICKEN,
                 .to = {PLATE},
                 .at = {4.15f, -1.95f},
                 .slots = Row(1.4f, {0, 0.35f}),
                 .workTimes = {6, 5, 4}},
                {.kind = ServePlateController,
                 .id = PLATE,
                 .key = "plate",
                 .at = {-0.1f, -2.05f},
                 .slots = {{{{0, 0}}, {{-0.95f, 0}, {0.95f, 0}}, {{-0.95f, 0.65f}, {0.95f, 0.65f}, {0, -0.7f}}}}},
                {.kind = KachangMachine,
                 .id = SHAVER,
                 .key = "shaver",
                 .makes = ICE,
                 .at = {-4.25f, -2.0f},
                 .slots = Places({{-1.3f, -0.75f}, {0, -0.75f}, {1.3f, -0.75f}}),
                 .workTimes = {6, 5, 4},
                 .workAt = {-1.3f, -0.75f}},
                {.kind = CurryMachine,
                 .id = CAULDRON,
                 .key = "cauldron",
                 .makes = RICE,
                 .at = {-7.9f, -1.4f},
                 .slots = twoByTwo,
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.4f}},
                {.kind = OvenMachineController,
                 .id = TANDOOR,
                 .key = "tandoor",
                 .makes = NAAN,
                 .at = {7.9f, -1.4f},
                 .slots = twoByTwo,
                 .workTimes = {7, 6, 5},
                 .workAt = {0, -0.1f}},
                {.kind = IngredientHolder, .makes = CHICKEN, .to = {STOVE}, .at = {3.55f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CHILLI, .to = {PLATE}, .at = {1.75f, -4.5f}},
                {.kind = ToppingIngredient, .makes = LIME, .to = {PLATE}, .at = {-0.05f, -4.5f}},
                {.kind = ToppingIngredient, .makes = PAPADUM, .to = {PLATE}, .at = {-1.85f, -4.5f}, .after = {LIME}},
                {.kind = ToppingIngredient, .makes = EGG, .to = {CAULDRON}, .at = {-5.5f, -4.5f}},
                {.kind = ToppingIngredient, .makes = PRAWN, .to = {CAULDRON}, .at = {-3.7f, -4.5f}, .after = {EGG}},
            },
        .trashAt = {5.45f, -4.55f},
    };
}

}  // namespace sizzlyn
