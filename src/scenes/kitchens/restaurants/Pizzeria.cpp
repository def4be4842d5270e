/*
 * Lays out a kitchen whose main dish is dressed before it is cooked, the reverse of a
 * cook-then-plate line. The base and its toppings are aimed at BOARDS, BOARDS passes on to OVEN,
 * and OVEN names no further target, so the pizza's path ends there. Lemonade and cheesecake run
 * beside it, each with its own station and its own topping. Everything is linked by integer ids
 * inside one returned value.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Pizzas topped on the board and served straight from the brick oven, with lemonade and baked cheesecake.
KitchenPlan Pizzeria() {
    using enum StationKind;
    // BASE lies outside the 23000 range used by its toppings, so its id cannot be worked out from
    // theirs.
    constexpr int BASE = 17000, SALAMI = 23001, MUSHROOMS = 23002, PEPPERS = 23004, BASIL = 23008;
    // BERRIES and CHERRIES are numbered 16 and 32 above the products they go on, LEMONADE and
    // CHEESECAKE.
    constexpr int LEMONADE = 23100, BERRIES = 23116, CHEESECAKE = 23200, CHERRIES = 23232;
    // OVEN is 1700 and BASE is 17000: one digit apart, both plain ints, so a slip between them
    // would still compile.
    constexpr int OVEN = 1700, BOARDS = 23900, LEMON_PRESS = 23901, CAKE_OVEN = 23902;

    // OVEN has no `.makes`, because what it bakes is whatever BOARDS sends, not one fixed food.
    // The pizza toppings have no `.after` either: the recipes combine them freely, for instance
    // basil alone on a base and basil with salami, so a fixed order would shut out a listed
    // recipe. Recipes follow the unlock of their latest part; base, mushrooms and peppers have 1,
    // 4 and 22, so the recipe waits for 22 and sits next to the plain peppers one. BOARDS gives a
    // separate layout for one, two and three places.
    return {
        .chapter = 3,
        .scene = "Restaurant17",
        .key = "pizzeria",
        .levels = 35,
        .keysToOpen = 40,
        .ingredients = {{.id = BASE, .key = "base", .unlock = 1, .value = 5},
                        {.id = SALAMI, .key = "salami", .unlock = 1, .value = 3},
                        {.id = LEMONADE, .key = "lemonade", .unlock = 1, .value = 3},
                        {.id = MUSHROOMS, .key = "mushrooms", .unlock = 4, .value = 3},
                        {.id = BASIL, .key = "basil", .unlock = 8, .value = 2},
                        {.id = BERRIES, .key = "berries", .unlock = 12, .value = 2},
                        {.id = CHEESECAKE, .key = "cheesecake", .unlock = 16, .value = 6},
                        {.id = PEPPERS, .key = "peppers", .unlock = 22, .value = 3},
                        {.id = CHERRIES, .key = "cherries", .unlock = 28, .value = 3}},
        .recipes = {{BASE, SALAMI},
                    {LEMONADE},
                    {BASE, MUSHROOMS},
                    {BASE, BASIL},
                    {BASE, SALAMI, BASIL},
                    {LEMONADE, BERRIES},
                    {CHEESECAKE},
                    {BASE, PEPPERS},
                    {BASE, MUSHROOMS, PEPPERS},
                    {CHEESECAKE, CHERRIES}},
        .stations =
            {
                {.kind = PizzaMachineController,
                 .id = OVEN,
                 .key = "oven",
                 .at = {-2.2f, -2},
                 .slots = Places({{0, -0.3f}, {-1.45f, -0.3f}, {1.45f, -0.3f}}),
                 .workTimes = {6, 5, 4}},
                {.kind = PizzaPlateController,
                 .id = BOARDS,
                 .key = "board",
                 .to = {OVEN},
                 .at = {-7.2f, -2},
                 .slots = {{{{0, 0}}, {{-0.95f, 0}, {0.95f, 0}}, {{-1, 0.72f}, {1, 0.72f}, {0, -0.72f}}}}},
                {.kind = PizzaCocktailMachineController,
                 .id = LEMON_PRESS,
                 .key = "lemon_press",
                 .makes = LEMONADE,
                 .at = {2.8f, -2},
                 .slots = Row(1.2f, {0, -0.55f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0xffe15a)},
                {.kind = CheeseMachineController,
                 .id = CAKE_OVEN,
                 .key = "cake_oven",
                 .makes = CHEESECAKE,
                 .at = {7.2f, -2},
                 .slots = Row(1.35f, {0, -0.8f}),
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.7f}},
                {.kind = IngredientsPizzaHolder, .makes = BASE, .to = {BOARDS}, .at = {-8.3f, -4.45f}},
                {.kind = ToppingIngredientPizza, .makes = SALAMI, .to = {BOARDS}, .at = {-6.2f, -4.45f}},
                {.kind = ToppingIngredientPizza, .makes = MUSHROOMS, .to = {BOARDS}, .at = {-4.2f, -4.45f}},
                {.kind = ToppingIngredientPizza, .makes = BASIL, .to = {BOARDS}, .at = {-2.2f, -4.45f}},
                {.kind = ToppingIngredientPizza, .makes = PEPPERS, .to = {BOARDS}, .at = {-0.2f, -4.45f}},
                {.kind = ToppingIngredient, .makes = BERRIES, .to = {LEMON_PRESS}, .at = {2.3f, -4.45f}},
                {.kind = IngredientHolder, .makes = CHEESECAKE, .to = {CAKE_OVEN}, .at = {4.7f, -4.45f}},
                {.kind = ToppingIngredient, .makes = CHERRIES, .to = {CAKE_OVEN}, .at = {6.7f, -4.45f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
