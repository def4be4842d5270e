/*
 * Describes a kitchen built around a taco line, with three further products finished at their own
 * stations. The tortilla goes directly to PLATES; beef first passes from its holder through
 * GRIDDLE and then joins it there, followed by salsa and avocado. Nachos and churros have no
 * holder, but each takes one topping at its station, and the drink has neither holder nor topping.
 * All the links are ids local to the function, and the caller receives a complete value.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Tacos filled from the griddle in the middle, with nachos and churros to either side and a jar of agua fresca.
KitchenPlan Taqueria() {
    using enum StationKind;
    // TORTILLA is the only one of these four that no recipe serves alone.
    constexpr int TORTILLA = 35100, AGUA = 35200, NACHOS = 35300, CHURROS = 35400;
    // BEEF is numbered among the toppings but is cooked: it has a holder and a station, where the
    // others are added directly.
    constexpr int BEEF = 35001, SALSA = 35002, AVOCADO = 35004, JALAPENO = 35008, CHOCOLATE = 35016;
    // GRIDDLE's kind has a plate in its name, yet it sets `.makes`, `.to` and `.workTimes`, so it
    // is the cooking step; PLATES is where the taco is put together.
    constexpr int GRIDDLE = 35500, PLATES = 35510, JAR = 35520, WARMER = 35530, FRYER = 35540;

    // The taco order is a chain: SALSA waits for BEEF and AVOCADO waits for SALSA, which matches
    // the longest recipe, tortilla, beef, salsa, avocado. Its unlocks are 1, 1, 3 and 24, so it is
    // complete at 24, after the plain churros at 18 and before churros with chocolate at 31; the
    // recipe list keeps that order. JALAPENO and CHOCOLATE need no `.after`, being the single
    // topping at WARMER and FRYER. PLATES gives three places and counts {2, 3, 3}, so the last two
    // steps show the same number.
    return {
        .chapter = 15,
        .scene = "Restaurant12",
        .key = "taqueria",
        .levels = 40,
        .keysToOpen = 465,
        .ingredients = {{.id = TORTILLA, .key = "tortilla", .unlock = 1, .value = 3},
                        {.id = BEEF, .key = "beef", .unlock = 1, .value = 6},
                        {.id = AGUA, .key = "agua", .unlock = 1, .value = 5},
                        {.id = SALSA, .key = "salsa", .unlock = 3, .value = 3},
                        {.id = NACHOS, .key = "nachos", .unlock = 5, .value = 7},
                        {.id = JALAPENO, .key = "jalapeno", .unlock = 11, .value = 3},
                        {.id = CHURROS, .key = "churros", .unlock = 18, .value = 8},
                        {.id = AVOCADO, .key = "avocado", .unlock = 24, .value = 4},
                        {.id = CHOCOLATE, .key = "chocolate", .unlock = 31, .value = 4}},
        .recipes = {{TORTILLA, BEEF},
                    {AGUA},
                    {TORTILLA, BEEF, SALSA},
                    {NACHOS},
                    {NACHOS, JALAPENO},
                    {CHURROS},
                    {TORTILLA, BEEF, SALSA, AVOCADO},
                    {CHURROS, CHOCOLATE}},
        .stations =
            {
                {.kind = ServePlatePizzaController,
                 .id = GRIDDLE,
                 .key = "griddle",
                 .makes = BEEF,
                 .to = {PLATES},
                 .at = {3.55f, -2.3f},
                 .slots = Row(1.2f, {0, 0.3f}),
                 .workTimes = {4, 4, 3}},
                {.kind = ServePlateController,
                 .id = PLATES,
                 .key = "plate",
                 .at = {-0.3f, -2.0f},
                 .slots = Places({{-0.85f, 0.6f}, {0.85f, 0.6f}, {0, -0.7f}}, {2, 3, 3})},
                {.kind = SodaMachineController,
                 .id = JAR,
                 .key = "jar",
                 .makes = AGUA,
                 .at = {7.55f, -2.05f},
                 .slots = Row(1.05f, {0, -0.65f}),
                 .workTimes = {5, 5, 4},
                 .liquid = Color::Hex(0xff6f8a)},
                {.kind = OvenMachineController,
                 .id = WARMER,
                 .key = "warmer",
                 .makes = NACHOS,
                 .at = {-3.95f, -1.4f},
                 .slots = Row(1.2f, {0, -1.55f}),
                 .workTimes = {6, 5, 4}},
                {.kind = FrenchFriedMachine,
                 .id = FRYER,
                 .key = "fryer",
                 .makes = CHURROS,
                 .at = {-7.65f, -1.4f},
                 .slots = Row(1.15f, {0, -1.55f}),
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.3f}},
                {.kind = BunMachine, .makes = TORTILLA, .to = {PLATES}, .at = {2.7f, -4.5f}},
                {.kind = IngredientHolder, .makes = BEEF, .to = {GRIDDLE}, .at = {5.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = SALSA, .to = {PLATES}, .at = {0.5f, -4.5f}, .after = {BEEF}},
                {.kind = ToppingIngredient, .makes = AVOCADO, .to = {PLATES}, .at = {-1.6f, -4.5f}, .after = {SALSA}},
                {.kind = ToppingIngredient, .makes = JALAPENO, .to = {WARMER}, .at = {-4.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CHOCOLATE, .to = {FRYER}, .at = {-7.65f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
