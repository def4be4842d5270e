/*
 * Describes a kitchen in which two baked goods share one set of stands while two other products
 * are finished where they are made. Sponge goes from its holder through OVEN, croissant from its
 * holder through DECK, and both arrive at STANDS, where icing, macarons and chocolate are added.
 * Mousse stays at CHURN and takes raspberries there; coffee stays at ESPRESSO and has no topping.
 * The function only fills in and returns a value, so calling it again gives an equal plan.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Sponges dressed on cake stands, croissants beside them, chocolate mousse by the batch, and coffee.
KitchenPlan Patisserie() {
    using enum StationKind;
    // ICING and MACARONS are numbered just above SPONGE, and CHOCOLATE just above CROISSANT, which
    // matches the recipes: no recipe mixes toppings from the two groups.
    constexpr int SPONGE = 33000, ICING = 33001, MACARONS = 33002, CROISSANT = 33100, CHOCOLATE = 33104;
    // RASPBERRIES belongs with MOUSSE alone, and COFFEE appears in a single one-part recipe.
    constexpr int MOUSSE = 33300, RASPBERRIES = 33308, COFFEE = 33700;
    // OVEN and DECK both name STANDS in `.to`, so a change to that id or station affects both
    // baked goods.
    constexpr int OVEN = 33900, STANDS = 33901, CHURN = 33902, ESPRESSO = 33903, DECK = 33904;

    // MACARONS waits for ICING because its one recipe is sponge, icing, macarons. CHOCOLATE has no
    // `.after`, although it goes to the same stands, because it is used on a croissant, where no
    // icing is ever present. STANDS spells out its slots as three lists holding one, two and three
    // places, so the middle places are not a subset of the last ones: a single place sits at the
    // centre, two sit side by side, and three form a triangle. Moving a place in one list leaves
    // the others as they are.
    return {
        .chapter = 13,
        .scene = "Restaurant6",
        .key = "patisserie",
        .levels = 30,
        .keysToOpen = 395,
        .ingredients = {{.id = SPONGE, .key = "sponge", .unlock = 1, .value = 7},
                        {.id = ICING, .key = "icing", .unlock = 1, .value = 3},
                        {.id = MOUSSE, .key = "mousse", .unlock = 1, .value = 5},
                        {.id = COFFEE, .key = "coffee", .unlock = 3, .value = 5},
                        {.id = CROISSANT, .key = "croissant", .unlock = 6, .value = 7},
                        {.id = RASPBERRIES, .key = "raspberries", .unlock = 10, .value = 3},
                        {.id = CHOCOLATE, .key = "chocolate", .unlock = 15, .value = 3},
                        {.id = MACARONS, .key = "macarons", .unlock = 21, .value = 5}},
        .recipes = {{SPONGE},
                    {SPONGE, ICING},
                    {MOUSSE},
                    {COFFEE},
                    {CROISSANT},
                    {MOUSSE, RASPBERRIES},
                    {CROISSANT, CHOCOLATE},
                    {SPONGE, ICING, MACARONS}},
        .stations =
            {
                {.kind = CakeMachine,
                 .id = OVEN,
                 .key = "oven",
                 .makes = SPONGE,
                 .to = {STANDS},
                 .at = {-7.35f, -2},
                 .slots = Row(1.2f, {0, -0.25f}),
                 .workTimes = {7, 6, 4}},
                {.kind = ServePlateController,
                 .id = STANDS,
                 .key = "stand",
                 .at = {-3.35f, -2},
                 .slots = {{{{0, 0}}, {{-0.92f, 0}, {0.92f, 0}}, {{0, 0.7f}, {-0.92f, -0.7f}, {0.92f, -0.7f}}}}},
                {.kind = IceCreamMachine,
                 .id = CHURN,
                 .key = "churn",
                 .makes = MOUSSE,
                 .at = {4.45f, -2},
                 .slots = Row(1.05f, {0, -0.85f}),
                 .workTimes = {6, 5, 4},
                 .workAt = {0, 0.55f}},
                {.kind = WaterMachine,
                 .id = ESPRESSO,
                 .key = "espresso",
                 .makes = COFFEE,
                 .at = {7.85f, -2},
                 .slots = Row(0.95f, {0, -0.6f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0x7a4526)},
                {.kind = CroissantMachine,
                 .id = DECK,
                 .key = "deck",
                 .makes = CROISSANT,
                 .to = {STANDS},
                 .at = {0.6f, -2},
                 .slots = Places({{-1.2f, -0.1f}, {0, -0.1f}, {1.2f, -0.1f}}),
                 .workTimes = {6, 5, 4}},
                {.kind = IngredientHolder, .makes = SPONGE, .to = {OVEN}, .at = {-8.1f, -4.5f}},
                {.kind = ToppingIngredient, .makes = ICING, .to = {STANDS}, .at = {-5.7f, -4.5f}},
                {.kind = ToppingIngredient, .makes = MACARONS, .to = {STANDS}, .at = {-3.6f, -4.5f}, .after = {ICING}},
                {.kind = ToppingIngredient, .makes = CHOCOLATE, .to = {STANDS}, .at = {-1.5f, -4.5f}},
                {.kind = IngredientHolder, .makes = CROISSANT, .to = {DECK}, .at = {1, -4.5f}},
                {.kind = ToppingIngredient, .makes = RASPBERRIES, .to = {CHURN}, .at = {4.45f, -4.5f}},
            },
        .trashAt = {8.6f, -4.55f},
    };
}

}  // namespace sizzlyn
