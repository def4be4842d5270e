/*
 * Makes two gallery entries for each kitchen, and each one plays that kitchen's last level with
 * its upgrades at 1 or at 3. The entry writes the progress first, opens the level, and then finds
 * the stations by role and taps them in the order in which a dish is made. Game time is advanced
 * between the steps, so food started by early taps can be collected by later ones.
 */
#include <fmt/format.h>

#include "engine/draw/Placement.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "scenes/kitchens/Kitchen.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

constexpr double SECONDS_TO_FIRST_ORDERS = 5, COOKING_SECONDS = 6, BETWEEN_TAPS = 0.6;

// Takes a world position and converts it to the window position that the driver taps; the pause
// keeps successive taps apart in game time.
void TapAt(Driver& game, Vec3 position) {
    game.Tap(Placement::OfWorld().toWindow.Apply(Vec2(position)));
    game.Advance(BETWEEN_TAPS);
}

// Roles are served in the order given, and a repeated role is tapped again: {Bin, Bin} goes round
// the bins twice.
void TapEach(Driver& game, const Kitchen& kitchen, std::initializer_list<StationRole> roles) {
    for (const StationRole role : roles)
        for (const BuiltStation& station : kitchen.stations)
            if (station.plan->Role() == role) TapAt(game, station.TapPosition());
}

void UnloadCookers(Driver& game, const Kitchen& kitchen) {
    for (const StationRole role : {StationRole::Cooker, StationRole::MergingCooker})
        for (const BuiltStation& station : kitchen.stations)
            if (station.plan->Role() == role) TapAt(game, station.SlotsInUse().at(0).position);
}

/// The restaurant's last level, with a dish on a plate and more on the way.
void StageService(Driver& game, const KitchenPlan& plan, int upgrades) {
    using enum StationRole;

    DataController::instance->LoadLocalData();
    RestaurantProgress& progress = ProgressOf(plan.chapter);
    progress.currentChapter = plan.chapter;
    for (const IngredientPlan& ingredient : plan.ingredients) progress.SetIngredientLevel(ingredient.id, upgrades);
    for (const StationPlan& station : plan.stations)
        if (station.IsUpgradable()) progress.SetMachineLevel(station.id, upgrades);
    // The number of levels doubles as the id of the last one, as ids count from 1. Upgrades are
    // set before this call, so the level opens with them.
    OpenLevel(game, {plan.chapter, plan.levels});
    game.Advance(SECONDS_TO_FIRST_ORDERS);

    const Kitchen& kitchen = *Ref<Kitchen>(Find<Kitchen>());
    TapEach(game, kitchen, {Dispenser, TapBatch, Bin, Bin});
    game.Advance(COOKING_SECONDS);
    UnloadCookers(game, kitchen);
    TapEach(game, kitchen, {Topping});
    for (const BuiltStation& station : kitchen.stations)
        if (station.plan->Role() == AssemblyPlates) TapAt(game, station.PlatesInUse().at(0).position);
    TapEach(game, kitchen, {Bin, TapBatch});
}

}  // namespace

GalleryEntries KitchenGallery() {
    GalleryEntries entries;
    for (const KitchenPlan& plan : AllKitchens()) {
        for (const int upgrades : {1, 3}) {
            // The lambda keeps a reference to the plan, so the plans must outlive the entries; the
            // upgrade level is copied.
            entries.push_back({fmt::format("kitchen_{}_{}", plan.key, upgrades),
                               [&plan, upgrades](Driver& game) { StageService(game, plan, upgrades); }});
        }
    }
    return entries;
}

}  // namespace sizzlyn
