/*
 * Sets up a short event kitchen with two separate serving stations, one for gingerbread and one
 * for cocoa. Gingerbread goes straight to DOILIES and is decorated there, while cocoa passes from
 * its holder through STOVE to SAUCERS, which takes no topping. Marshmallows are fed to BRAZIER and
 * end there, and punch needs KETTLE alone. The sounds header is included for the one station that
 * sets its own sound.
 */
#include "foundation/ui/Sounds.h"
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// A cabin in the snow: gingerbread to decorate, cocoa with cream, toasted marshmallows and hot punch.
KitchenPlan WinterFair() {
    using enum StationKind;
    // GINGERBREAD is never served plain: both of its recipes include ICING, and CANDY is added
    // only on top of that.
    constexpr int GINGERBREAD = 72100, COCOA = 72200, MARSHMALLOW = 72300, PUNCH = 72400, ICING = 72001, CANDY = 72002;
    // DOILIES and SAUCERS are the same kind of station, so only these ids keep gingerbread and
    // cocoa from being sent to the wrong one.
    constexpr int DOILIES = 72500, STOVE = 72510, SAUCERS = 72520, BRAZIER = 72530, KETTLE = 72540;
    // One layout serves both serving stations because its points are offsets from `.at`: the first
    // place falls at -3.9 - 0.8 = -4.7 for DOILIES and -0.4 - 0.8 = -1.2 for SAUCERS. Editing it
    // changes both.
    const Slots triangle = Places({{-0.8f, 0.6f}, {0.8f, 0.6f}, {0, -0.75f}}, {2, 3, 3});

    // The stations' centres are 3.5 apart and the shared triangle is 1.6 wide, so the two groups
    // do not meet; a wider triangle would narrow that gap from both sides. CANDY waits for ICING,
    // and its recipe, with unlocks 1, 1 and 11, is the last to be complete, within the 15 levels.
    // `.keysToOpen` is left at its default.
    return {
        .chapter = 52,
        .scene = "EventWinterFair",
        .key = "winter",
        .levels = 15,
        .ingredients = {{.id = GINGERBREAD, .key = "gingerbread", .unlock = 1, .value = 2},
                        {.id = ICING, .key = "icing", .unlock = 1, .value = 2},
                        {.id = COCOA, .key = "cocoa", .unlock = 1, .value = 6},
                        {.id = PUNCH, .key = "punch", .unlock = 4, .value = 4},
                        {.id = MARSHMALLOW, .key = "marshmallow", .unlock = 7, .value = 5},
                        {.id = CANDY, .key = "candy", .unlock = 11, .value = 3}},
        .recipes = {{GINGERBREAD, ICING}, {COCOA}, {PUNCH}, {MARSHMALLOW}, {GINGERBREAD, ICING, CANDY}},
        .stations =
            {
                {.kind = ServePlateController, .id = DOILIES, .key = "doily", .at = {-3.9f, -2.0f}, .slots = triangle},
                {.kind = WhippedCreamMachine,
                 .id = STOVE,
                 .key = "stove",
                 .makes = COCOA,
                 .to = {SAUCERS},
                 .at = {3.4f, -2.2f},
                 .slots = Row(1.2f, {0, 0.5f}, {2, 2, 3}),
                 .workTimes = {6, 5, 4},
                 .sound = Sounds::POUR},
                {.kind = ServePlateController, .id = SAUCERS, .key = "saucer", .at = {-0.4f, -2.0f}, .slots = triangle},
                {.kind = WineMachine,
                 .id = KETTLE,
                 .key = "kettle",
                 .makes = PUNCH,
                 .at = {-7.5f, -2.2f},
                 .slots = Row(1.05f, {0, -0.65f}),
                 .workTimes = {5, 4, 3},
                 .liquid = Color::Hex(0xc72c55)},
                {.kind = YakitoriMachineController,
                 .id = BRAZIER,
                 .key = "brazier",
                 .makes = MARSHMALLOW,
                 .at = {7.4f, -1.5f},
                 .slots = Row(0.8f, {0, -1.45f}),
                 .workTimes = {6, 6, 5},
                 .workAt = {0, 0.3f}},
                {.kind = BunMachine, .makes = GINGERBREAD, .to = {DOILIES}, .at = {-2.2f, -4.5f}},
                {.kind = ToppingIngredient, .makes = ICING, .to = {DOILIES}, .at = {-4.4f, -4.5f}},
                {.kind = ToppingIngredient, .makes = CANDY, .to = {DOILIES}, .at = {-6.6f, -4.5f}, .after = {ICING}},
                {.kind = IngredientHolder, .makes = COCOA, .to = {STOVE}, .at = {2.8f, -4.5f}},
                {.kind = IngredientHolder, .makes = MARSHMALLOW, .to = {BRAZIER}, .at = {6.2f, -4.55f}},
            },
        .trashAt = {0.3f, -4.55f},
    };
}

}  // namespace sizzlyn
