/*
 * Puts together a kitchen of four cooking or juicing stations and one plate station. Crepes go
 * from their holder to GRIDDLE and on to PLATE, where fruit and chocolate are added. Takoyaki also
 * start at a holder but stay in TAKOYAKI_PAN, so bonito is sent to the pan. Juice and potatoes
 * have neither a holder nor toppings. The result is returned by value and keeps no link to the
 * local constants.
 */
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Crepes with fruit, octopus balls by the batch, sweet potatoes from a barrel oven, and melon juice.
KitchenPlan NightMarket() {
    using enum StationKind;
    // Listed neither by number nor by unlock level; what matters is that each food has an id of
    // its own.
    constexpr int CREPE = 26100, STRAWBERRY = 26001, JUICE = 26200, TAKOYAKI = 26300, BANANA = 26002, POTATO = 26400,
                  BONITO = 26008, CHOCOLATE = 26004;
    // TAKOYAKI_PAN is the target of both a holder and a topping, as the food is cooked and dressed
    // in one place.
    constexpr int GRIDDLE = 26900, PLATE = 26910, JUICER = 26920, TAKOYAKI_PAN = 26930, BARREL = 26940;
    // One layout for TAKOYAKI_PAN and BARREL, so changing it shifts both. Read as offsets from
    // .at, the lower points fall at y = -1.4 - 3.1 = -4.5, the height of the ingredient row. For
    // the pan that means x = 4.2 and 5.6, so the row ends at 2.45 with the takoyaki holder.
    const Slots twoByTwo = Places({{-0.7f, -1.7f}, {0.7f, -1.7f}, {-0.7f, -3.1f}, {0.7f, -3.1f}}, {2, 3, 4});

    // CHOCOLATE waits for BANANA, which is in both chocolate recipes. Waiting for STRAWBERRY would
    // not work, since one of the two leaves it out. BANANA itself has no .after because crepes are
    // ordered with banana alone. Taking the latest unlock in each recipe gives 1, 1, 3, 5, 10, 10,
    // 15, 20, 26, 26, so a recipe added to the list fits where its own number falls in that run.
    return {
        .chapter = 6,
        .scene = "Restaurant8",
        .key = "market",
        .levels = 35,
        .keysToOpen = 150,
        .ingredients = {{.id = CREPE, .key = "crepe", .unlock = 1, .value = 4},
                        {.id = STRAWBERRY, .key = "strawberry", .unlock = 1, .value = 2},
                        {.id = JUICE, .key = "juice", .unlock = 3, .value = 4},
                        {.id = TAKOYAKI, .key = "takoyaki", .unlock = 5, .value = 6},
                        {.id = BANANA, .key = "banana", .unlock = 10, .value = 3},
                        {.id = POTATO, .key = "potato", .unlock = 15, .value = 6},
                        {.id = BONITO, .key = "bonito", .unlock = 20, .value = 3},
                        {.id = CHOCOLATE, .key = "chocolate", .unlock = 26, .value = 4}},
        .recipes = {{CREPE},
                    {CREPE, STRAWBERRY},
                    {JUICE},
                    {TAKOYAKI},
                    {CREPE, BANANA},
                    {CREPE, STRAWBERRY, BANANA},
                    {POTATO},
                    {TAKOYAKI, BONITO},
                    {CREPE, BANANA, CHOCOLATE},
                    {CREPE, STRAWBERRY, BANANA, CHOCOLATE}},
        .stations =
            {
                {.kind = BreadMachine,
                 .id = GRIDDLE,
                 .key = "griddle",
                 .makes = CREPE,
                 .to = {PLATE},
                 .at = {-7.1f, -1.9f},
                 .slots = Row(1.4f, {0, 0.25f}),
                 .workTimes = {5, 4, 3}},
                {.kind = ServePlateController,
                 .id = PLATE,
                 .key = "plate",
                 .at = {-2.9f, -2.05f},
                 .slots = {{{{0, 0}}, {{-0.95f, 0}, {0.95f, 0}}, {{-0.95f, 0.65f}, {0.95f, 0.65f}, {0, -0.7f}}}}},
                {.kind = JuiceMachineController,
                 .id = JUICER,
                 .key = "juicer",
                 .makes = JUICE,
                 .at = {1.2f, -2.0f},
                 .slots = Row(1.25f, {0, -0.7f}),
                 .workTimes = {6, 5, 4},
                 .liquid = Color::Hex(0xff6478)},
                {.kind = TakoyakiMachineController,
                 .id = TAKOYAKI_PAN,
                 .key = "takoyaki_pan",
                 .makes = TAKOYAKI,
                 .at = {4.9f, -1.4f},
                 .slots = twoByTwo,
                 .workTimes = {7, 6, 5},
                 .workAt = {0, 0.2f}},
                {.kind = OvenMachineController,
                 .id = BARREL,
                 .key = "barrel",
                 .makes = POTATO,
                 .at = {7.9f, -1.4f},
                 .slots = twoByTwo,
                 .workTimes = {8, 7, 6},
                 .workAt = {0, 0.05f}},
                {.kind = IngredientHolder, .makes = CREPE, .to = {GRIDDLE}, .at = {-6.7f, -4.5f}},
                {.kind = ToppingIngredient, .makes = STRAWBERRY, .to = {PLATE}, .at = {-4.9f, -4.5f}},
                {.kind = ToppingIngredient, .makes = BANANA, .to = {PLATE}, .at = {-3.1f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CHOCOLATE, .to = {PLATE}, .at = {-1.3f, -4.5f}, .after = {BANANA}},
                {.kind = ToppingIngredient, .makes = BONITO, .to = {TAKOYAKI_PAN}, .at = {0.65f, -4.5f}},
                {.kind = IngredientHolder, .makes = TAKOYAKI, .to = {TAKOYAKI_PAN}, .at = {2.45f, -4.5f}},
            },
        .trashAt = {-8.55f, -4.55f},
    };
}

}  // namespace sizzlyn
