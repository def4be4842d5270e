/*
 * Lays out one restaurant as a single value in which ids tie the parts together: recipes name
 * ingredients, bins name the station that they feed, and machines name what they make and where it
 * goes. Nothing is checked here; a wrong id shows up as `std::out_of_range` once a lookup such as
 * `Station` asks for it.
 */
#include "foundation/ui/Sounds.h"
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Foie gras from copper pans and chicken from the range share their plates; asparagus and red wine go with them.
KitchenPlan Bistro() {
    using enum StationKind;
    // Dish ids are sums of these, so a new id must not make two dishes add up alike: foie gras
    // with fig is 64001, with rosemary 64104.
    constexpr int FOIE_GRAS = 32000, FIG = 32001, CHICKEN = 32100, POTATOES = 32102, ROSEMARY = 32104;
    constexpr int ASPARAGUS = 32300, EGG = 32308, WINE = 32700;
    // These must differ from the ingredient ids, because `Station` and `KeyOf` look up both kinds
    // by the same number.
    constexpr int PANS = 32900, PLATES = 32901, RANGE = 32902, GRIDDLE = 32903, RACK = 32904;

    // No station sets `unlock`, so each opens with what it makes, the range at level 5 and the
    // griddle at 8, and the plates at level 1. Rosemary has no `after`, so it can go on before the
    // fig or the potatoes; `Dishes` therefore adds two half-made dishes to the nine recipes. The
    // egg goes to the griddle rather than to the shared plates, as the griddle fills plates of its
    // own. The plates' slots are written out because their third level is not a row, but they
    // still number 1, 2 and 3.
    return {
        .chapter = 12,
        .scene = "Restaurant5",
        .key = "bistro",
        .levels = 35,
        .keysToOpen = 360,
        .ingredients = {{.id = FOIE_GRAS, .key = "foie_gras", .unlock = 1, .value = 8},
                        {.id = WINE, .key = "wine", .unlock = 1, .value = 5},
                        {.id = FIG, .key = "fig", .unlock = 3, .value = 3},
                        {.id = CHICKEN, .key = "chicken", .unlock = 5, .value = 8},
                        {.id = POTATOES, .key = "potatoes", .unlock = 7, .value = 3},
                        {.id = ASPARAGUS, .key = "asparagus", .unlock = 8, .value = 5},
                        {.id = EGG, .key = "egg", .unlock = 15, .value = 4},
                        {.id = ROSEMARY, .key = "rosemary", .unlock = 22, .value = 3}},
        .recipes = {{FOIE_GRAS},
                    {WINE},
                    {FOIE_GRAS, FIG},
                    {CHICKEN},
                    {CHICKEN, POTATOES},
                    {ASPARAGUS},
                    {ASPARAGUS, EGG},
                    {CHICKEN, POTATOES, ROSEMARY},
                    {FOIE_GRAS, FIG, ROSEMARY}},
        .stations =
            {
                {.kind = BreadMachine,
                 .id = PANS,
                 .key = "pans",
                 .makes = FOIE_GRAS,
                 .to = {PLATES},
                 .at = {-4.3f, -2},
                 .slots = Row(1.25f, {0, 0.2f}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = PLATES,
                 .key = "plate",
                 .at = {-0.35f, -2},
                 .slots = {{{{0, 0}}, {{-0.92f, 0}, {0.92f, 0}}, {{-0.92f, 0.65f}, {0.92f, 0.65f}, {0, -0.75f}}}}},
                {.kind = CakeMachine,
                 .id = RANGE,
                 .key = "range",
                 .makes = CHICKEN,
                 .to = {PLATES},
                 .at = {3.65f, -2},
                 .slots = Row(1.22f, {0, -0.2f}),
                 .workTimes = {8, 7, 5}},
                {.kind = OvenMachineController,
                 .id = GRIDDLE,
                 .key = "griddle",
                 .makes = ASPARAGUS,
                 .at = {7.6f, -2},
                 .slots = Row(1.15f, {0, -0.9f}),
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.75f},
                 .sound = Sounds::SIZZLE},
                {.kind = WineMachine,
                 .id = RACK,
                 .key = "rack",
                 .makes = WINE,
                 .at = {-7.95f, -2},
                 .slots = Row(0.85f, {0, -0.75f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0xa3203f)},
                {.kind = IngredientHolder, .makes = FOIE_GRAS, .to = {PANS}, .at = {-5.3f, -4.5f}},
                {.kind = ToppingIngredient, .makes = FIG, .to = {PLATES}, .at = {-2.7f, -4.5f}},
                {.kind = ToppingIngredient, .makes = ROSEMARY, .to = {PLATES}, .at = {-0.6f, -4.5f}},
                {.kind = ToppingIngredient, .makes = POTATOES, .to = {PLATES}, .at = {1.5f, -4.5f}},
                {.kind = IngredientHolder, .makes = CHICKEN, .to = {RANGE}, .at = {4.1f, -4.5f}},
                {.kind = AsparagusIngredientPlate, .makes = EGG, .to = {GRIDDLE}, .at = {7.6f, -4.5f}},
            },
        .trashAt = {-8.5f, -4.55f},
    };
}

}  // namespace sizzlyn
