/*
 * Joins a dish holder to a timed cooker: a dish is taken, its id is remembered, and the timer
 * starts. Each step tries to serve the dish before it lets the cooking go on, and emptying the
 * cooker disposes of the dish and forgets the id.
 */
#include "kitchen/cookers/DishCooker.h"

#include <utility>

#include "foundation/ui/AudioController.h"

namespace sizzlyn {
namespace {

CookerTraits WithFamilyTraits(CookerTraits traits) {
    // These values overwrite whatever a derived class passed for the same traits.
    traits.tapAreaOff = CookerTraits::TapAreaOff::Never;
    traits.pulses = traits.soundsAtFill = traits.pausesAtGameEnd = false;
    traits.burnsWithCompleteSfx = true;
    traits.effectOffset = {0, 0, -1};
    traits.violationOffset = Vec3(0);
    return traits;
}

}  // namespace

DishCooker::DishCooker(CookerTraits traits) : TimedCooker(WithFamilyTraits(std::move(traits))) {}

void DishCooker::SetUp() {
    TimedCooker::SetUp();
    isPlaying = false;
}

bool DishCooker::StoreCookedFood(int dishId) {
    if (!TakeDish(dishId, *foodPos)) return false;
    // The id is set before the cooking starts, so that code run by the fill can already ask which
    // dish is held.
    heldId = dishId;
    BounceDish();
    return FillIngredent();
}

bool DishCooker::FillIngredent() {
    if (IsEmpty() || !TimedCooker::FillIngredent()) return false;
    isPlaying = true;
    return true;
}

void DishCooker::Step() {
    if (!AutoServe()) TimedCooker::Step();
}

bool DishCooker::Deliver() {
    if (!TapDish()) return false;
    PlaySfx(foodServeSfx);
    return true;
}

void DishCooker::Show(Change change) {
    TimedCooker::Show(change);
    if (change != Change::Emptied) return;
    // This comes after the base `Show`, which can still read the held id while it runs.
    DisposeDish();
    heldId = 0;
}

}  // namespace sizzlyn
