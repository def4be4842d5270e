/*
 * Sets up a short event kitchen in which only one product is assembled from parts. Bread runs from
 * its holder through GRILL to BOARDS and is built up there with toppings, while pizza is fed to
 * OVEN and goes no further. Lemonade has neither a holder nor a topping, so FOUNTAIN is its whole
 * line. The result is a plain value built from constants.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// A stall on the town square: pizza straight from the fire, bruschetta built up on a board, and lemonade on tap.
KitchenPlan PizzaFestival() {
    using enum StationKind;
    // BREAD is a cooked food but no recipe asks for it alone; it is always paired with at least
    // TOMATO.
    constexpr int PIZZA = 71100, BREAD = 71200, LEMONADE = 71300, TOMATO = 71001, MOZZARELLA = 71002, OLIVES = 71004;
    // Only GRILL passes its product on, so BOARDS is the one id here used as a target by both a
    // cooking station and toppings.
    constexpr int OVEN = 71500, GRILL = 71510, BOARDS = 71520, FOUNTAIN = 71530;

    // BOARDS carries `.unlock = 3` to match BREAD and TOMATO, whose first shared recipe needs both
    // at 3; shift one of these and the others should move with it. The toppings form a chain,
    // tomato, mozzarella, olives, and every longer recipe extends the shorter one, so the chain
    // fits all of them. The full bruschetta has unlocks 3, 3, 7 and 11 and is complete at 11,
    // within the 15 levels. `.keysToOpen` and `.trashAt` are not given, so both keep the defaults
    // of KitchenPlan.
    return {
        .chapter = 51,
        .scene = "EventPizzaFestival",
        .key = "festival",
        .levels = 15,
        .ingredients = {{.id = PIZZA, .key = "pizza", .unlock = 1, .value = 7},
                        {.id = LEMONADE, .key = "lemonade", .unlock = 1, .value = 3},
                        {.id = BREAD, .key = "bread", .unlock = 3, .value = 3},
                        {.id = TOMATO, .key = "tomato", .unlock = 3, .value = 2},
                        {.id = MOZZARELLA, .key = "mozzarella", .unlock = 7, .value = 3},
                        {.id = OLIVES, .key = "olives", .unlock = 11, .value = 3}},
        .recipes =
            {{PIZZA}, {LEMONADE}, {BREAD, TOMATO}, {BREAD, TOMATO, MOZZARELLA}, {BREAD, TOMATO, MOZZARELLA, OLIVES}},
        .stations =
            {
                {.kind = PizzaMachine,
                 .id = OVEN,
                 .key = "oven",
                 .makes = PIZZA,
                 .at = {6.7f, -2.0f},
                 .slots = Row(1.35f, {0, -0.3f}, {2, 2, 3}),
                 .workTimes = {6, 5, 4}},
                {.kind = BreadMachine,
                 .id = GRILL,
                 .key = "grill",
                 .makes = BREAD,
                 .to = {BOARDS},
                 .at = {1.8f, -2.3f},
                 .slots = Row(1.3f, {0, 0.3f}, {2, 2, 3}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = BOARDS,
                 .key = "board",
                 .at = {-2.7f, -2.0f},
                 .slots = Places({{-1, 0.55f}, {1, 0.55f}, {0, -0.75f}}, {2, 3, 3}),
                 .unlock = 3},
                {.kind = WaterMachine,
                 .id = FOUNTAIN,
                 .key = "fountain",
                 .makes = LEMONADE,
                 .at = {-7.2f, -2.2f},
                 .slots = Row(1.1f, {0, -0.65f}),
                 .workTimes = {4, 4, 3},
                 .liquid = Color::Hex(0xffe25c)},
                {.kind = IngredientHolder, .makes = PIZZA, .to = {OVEN}, .at = {6.1f, -4.5f}},
                {.kind = IngredientHolder, .makes = BREAD, .to = {GRILL}, .at = {2.4f, -4.5f}},
                {.kind = ToppingIngredient, .makes = TOMATO, .to = {BOARDS}, .at = {-0.5f, -4.5f}},
                {.kind = ToppingIngredient,
                 .makes = MOZZARELLA,
                 .to = {BOARDS},
                 .at = {-2.7f, -4.5f},
                 .after = {TOMATO}},
                {.kind = ToppingIngredient,
                 .makes = OLIVES,
                 .to = {BOARDS},
                 .at = {-4.9f, -4.5f},
                 .after = {MOZZARELLA}},
            },
    };
}

}  // namespace sizzlyn
