/*
 * Sets up a kitchen where a hot dog is put together on TRAYS from two sources: buns from the
 * BunMachine16 entry and sausages that pass through GRILL first. Ketchup, mustard and pickles are
 * added on the same trays. Fries and soda do not use the trays, so cheese goes to FRYER and the
 * float to FOUNTAIN. The function takes no input and returns the finished plan by value.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Buns that lay themselves out, sausages from the grill, fries by the basket and a soda fountain.
KitchenPlan HotDogStand() {
    using enum StationKind;
    // BUN and SAUSAGE occur together in every hot dog recipe and never apart, which is why both
    // unlock at level 1.
    constexpr int BUN = 22000, SAUSAGE = 22100, KETCHUP = 22101, MUSTARD = 22102, PICKLES = 22104;
    // SODA lies outside the number range of its neighbours, as FOUNTAIN does among the stations,
    // so an id cannot be worked out from the kitchen it is used in.
    constexpr int FRIES = 22200, CHEESE = 22208, SODA = 16800, FLOAT = 22316;
    // TRAYS is the target of five entries: GRILL, the bun source and three toppings.
    constexpr int GRILL = 22900, TRAYS = 22901, FRYER = 22902, FOUNTAIN = 1670;

    // All three hot dog toppings wait for SAUSAGE and not for each other, because each is ordered
    // without the other two. MUSTARD and PICKLES also appear as a pair, and that recipe works in
    // either order. The latest unlocks per recipe run 1, 1, 3, 5, 9, 14, 19, 19, 24. The last is
    // well inside the 30 levels, and a new ingredient should likewise unlock no later than
    // .levels. CHEESE and FLOAT need no .after, as each is the sole topping sent to its station.
    return {
        .chapter = 2,
        .scene = "Restaurant16",
        .key = "hot_dog",
        .levels = 30,
        .keysToOpen = 15,
        .ingredients = {{.id = BUN, .key = "bun", .unlock = 1, .value = 2},
                        {.id = SAUSAGE, .key = "sausage", .unlock = 1, .value = 4},
                        {.id = SODA, .key = "soda", .unlock = 1, .value = 3},
                        {.id = KETCHUP, .key = "ketchup", .unlock = 3, .value = 2},
                        {.id = FRIES, .key = "fries", .unlock = 5, .value = 4},
                        {.id = MUSTARD, .key = "mustard", .unlock = 9, .value = 2},
                        {.id = CHEESE, .key = "cheese", .unlock = 14, .value = 3},
                        {.id = PICKLES, .key = "pickles", .unlock = 19, .value = 3},
                        {.id = FLOAT, .key = "float", .unlock = 24, .value = 3}},
        .recipes = {{BUN, SAUSAGE},
                    {SODA},
                    {BUN, SAUSAGE, KETCHUP},
                    {FRIES},
                    {BUN, SAUSAGE, MUSTARD},
                    {FRIES, CHEESE},
                    {BUN, SAUSAGE, PICKLES},
                    {BUN, SAUSAGE, MUSTARD, PICKLES},
                    {SODA, FLOAT}},
        .stations =
            {
                {.kind = SausageMachineLevel,
                 .id = GRILL,
                 .key = "grill",
                 .makes = SAUSAGE,
                 .to = {TRAYS},
                 .at = {2.3f, -2.1f},
                 .slots = Row(1.4f, {0, 0.3f}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = TRAYS,
                 .key = "tray",
                 .at = {-2.5f, -2},
                 .slots = {{{{0, 0}}, {{-1, 0}, {1, 0}}, {{-1.1f, 0.7f}, {1.1f, 0.7f}, {0, -0.65f}}}}},
                {.kind = SodaMachineController,
                 .id = FOUNTAIN,
                 .key = "fountain",
                 .makes = SODA,
                 .at = {-7.2f, -2},
                 .slots = Row(1.25f, {0, -0.55f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0x7a3a1c)},
                {.kind = FrenchFriedMachine,
                 .id = FRYER,
                 .key = "fryer",
                 .makes = FRIES,
                 .at = {7.2f, -2},
                 .slots = Row(1.25f, {0, -0.7f}),
                 .workTimes = {6, 5, 4},
                 .workAt = {0, 0.8f}},
                {.kind = ToppingIngredient, .makes = FLOAT, .to = {FOUNTAIN}, .at = {-8.1f, -4.45f}},
                {.kind = ToppingIngredient, .makes = PICKLES, .to = {TRAYS}, .at = {-5.7f, -4.45f}, .after = {SAUSAGE}},
                {.kind = ToppingIngredient, .makes = MUSTARD, .to = {TRAYS}, .at = {-3.8f, -4.45f}, .after = {SAUSAGE}},
                {.kind = ToppingIngredient, .makes = KETCHUP, .to = {TRAYS}, .at = {-1.9f, -4.45f}, .after = {SAUSAGE}},
                {.kind = BunMachine16, .makes = BUN, .to = {TRAYS}, .at = {0.4f, -4.45f}},
                {.kind = IngredientHolder, .makes = SAUSAGE, .to = {GRILL}, .at = {2.9f, -4.45f}},
                {.kind = ToppingIngredient, .makes = CHEESE, .to = {FRYER}, .at = {6.3f, -4.45f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
