/*
 * Takes finished dishes, lets ingredients join them and serves them, by a tap or, with the
 * auto-serve booster, by a check made in each frame. `PlateTraits` decides the plate's picture,
 * its hop and whether its tap area follows its contents.
 */
#include "kitchen/plates/ServePlateController.h"

#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "play/customers/CustomerFactory.h"

namespace sizzlyn {

void ServePlateController::SetUp() {
    FitTapArea();
    if (traits.picture == PlateTraits::Picture::ByLevel) ShowLevel(dish, dishSprites, Equipment::MachineLevel(id));
    if (traits.picture == PlateTraits::Picture::Hidden) dish->SetEnabled(false);
}

void ServePlateController::FitTapArea() const {
    if (traits.switchesTapArea) SetTappable(!IsEmpty());
}

bool ServePlateController::StoreCookedFood(int dishId) {
    if (!TakeDish(dishId, Owner())) return false;
    // Comes after `TakeDish`, since the tap area is set from whether the plate is empty.
    FitTapArea();
    BounceDish();
    PlaySfx(addIngredientSfx);
    return true;
}

bool ServePlateController::AddIngredient(int ingredientId) {
    if (!MergeIntoDish(ingredientId)) return false;
    PlaySfx(addIngredientSfx);
    return true;
}

void ServePlateController::ServeFood() {
    // A tap that the dish does not accept leaves the plate as it was, with no sound.
    if (!TapDish()) return;
    FitTapArea();
    PlaySfx(foodServeSfx);
}

void ServePlateController::Pulse() {
    if (traits.hops) Hop();
}

void ServePlateController::OnUpdate() {
    if (!Equipment::HasBooster(ItemType::AutoServe) || !AutoServe()) return;
    SpawnEffect(autoServeEffect, Position(), EFFECT_SECONDS);
    PlaySfx(foodServeSfx);
}

bool ServePlateController::AutoServe() {
    if (IsEmpty() || !IsWanted(activeFood->FoodId())) return false;
    // The customer is served from the live dish, so disposing of it has to come second.
    CustomerFactory::instance->ServeFood(*activeFood);
    DisposeDish();
    return true;
}

}  // namespace sizzlyn
