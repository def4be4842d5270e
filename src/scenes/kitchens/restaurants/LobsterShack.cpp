/*
 * Describes a kitchen of four cooking or pouring stations around one platter station. Lobster is
 * the food that moves: holder, GRILL, then PLATTERS, where lemon, corn and butter are added.
 * Calamari, chowder and wine are finished where they are made, so the dip is sent to FRYER and the
 * breadsticks to KETTLE. Every link between entries is an id declared at the top of the function.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Lobster from the barrel grill with its trimmings, calamari by the basket, chowder and white wine.
KitchenPlan LobsterShack() {
    using enum StationKind;
    // BUTTER is used in one recipe only, the one that has both LEMON and CORN.
    constexpr int LOBSTER = 31000, LEMON = 31001, CORN = 31002, BUTTER = 31004;
    // No other entry supplies CALAMARI, CHOWDER or WINE; each is named by the .makes of its own
    // station.
    constexpr int CALAMARI = 31100, DIP = 31108, CHOWDER = 31200, BREADSTICKS = 31216, WINE = 31300;
    // PLATTERS is the one station here without .makes or .workTimes, since it receives food and
    // cooks none.
    constexpr int GRILL = 31900, PLATTERS = 31901, FRYER = 31902, KETTLE = 31903, CASK = 31904;

    // BUTTER lists two foods in .after, LEMON and CORN, matching its single recipe; an added
    // recipe with butter but no corn would conflict with that. It unlocks at 26, later than LEMON
    // at 1 and CORN at 7, so nothing it depends on is still locked. CORN does not wait for LEMON,
    // because lobster is also ordered with corn alone. The three-place platter layout has one
    // place at 0.7 and two at -0.7. GRILL times fall unevenly, 7, 6, 4, where the other stations
    // lose one per step.
    return {
        .chapter = 11,
        .scene = "Restaurant4",
        .key = "shack",
        .levels = 35,
        .keysToOpen = 325,
        .ingredients = {{.id = LOBSTER, .key = "lobster", .unlock = 1, .value = 8},
                        {.id = LEMON, .key = "lemon", .unlock = 1, .value = 2},
                        {.id = WINE, .key = "wine", .unlock = 2, .value = 5},
                        {.id = CALAMARI, .key = "calamari", .unlock = 3, .value = 5},
                        {.id = CORN, .key = "corn", .unlock = 7, .value = 3},
                        {.id = CHOWDER, .key = "chowder", .unlock = 11, .value = 6},
                        {.id = DIP, .key = "dip", .unlock = 16, .value = 3},
                        {.id = BREADSTICKS, .key = "breadsticks", .unlock = 21, .value = 3},
                        {.id = BUTTER, .key = "butter", .unlock = 26, .value = 4}},
        .recipes = {{LOBSTER},
                    {LOBSTER, LEMON},
                    {WINE},
                    {CALAMARI},
                    {LOBSTER, CORN},
                    {LOBSTER, LEMON, CORN},
                    {CHOWDER},
                    {CALAMARI, DIP},
                    {CHOWDER, BREADSTICKS},
                    {LOBSTER, LEMON, CORN, BUTTER}},
        .stations =
            {
                {.kind = LobsterMachine,
                 .id = GRILL,
                 .key = "grill",
                 .makes = LOBSTER,
                 .to = {PLATTERS},
                 .at = {-7.25f, -2},
                 .slots = Row(1.25f, {0, 0.2f}),
                 .workTimes = {7, 6, 4}},
                {.kind = ServePlateController,
                 .id = PLATTERS,
                 .key = "platter",
                 .at = {-3.15f, -2},
                 .slots = {{{{0, 0}}, {{-0.92f, 0}, {0.92f, 0}}, {{0, 0.7f}, {-0.92f, -0.7f}, {0.92f, -0.7f}}}}},
                {.kind = FrenchFriedMachine,
                 .id = FRYER,
                 .key = "fryer",
                 .makes = CALAMARI,
                 .at = {0.65f, -2},
                 .slots = Row(1.15f, {0, -0.9f}),
                 .workTimes = {6, 5, 4},
                 .workAt = {0, 0.75f}},
                {.kind = SoupMachine,
                 .id = KETTLE,
                 .key = "kettle",
                 .makes = CHOWDER,
                 .at = {4.4f, -2},
                 .slots = Row(1.15f, {0, -0.9f}),
                 .workTimes = {8, 7, 6},
                 .workAt = {0, 0.75f}},
                {.kind = WineMachine,
                 .id = CASK,
                 .key = "cask",
                 .makes = WINE,
                 .at = {7.85f, -2},
                 .slots = Row(0.85f, {0, -0.75f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0xf5dc73)},
                {.kind = IngredientHolder, .makes = LOBSTER, .to = {GRILL}, .at = {-8, -4.5f}},
                {.kind = ToppingIngredient, .makes = LEMON, .to = {PLATTERS}, .at = {-5.4f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CORN, .to = {PLATTERS}, .at = {-3.3f, -4.5f}},
                {.kind = ToppingIngredient,
                 .makes = BUTTER,
                 .to = {PLATTERS},
                 .at = {-1.2f, -4.5f},
                 .after = {LEMON, CORN}},
                {.kind = ToppingIngredient, .makes = DIP, .to = {FRYER}, .at = {1.4f, -4.5f}},
                {.kind = ToppingIngredient, .makes = BREADSTICKS, .to = {KETTLE}, .at = {4.4f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
